// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/colours.h"
#include "core/new_mortgage_solver.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace core_test {

// A new-mortgage window without widgets: it holds the five box texts and records every
// operation the solver performs on it, in order, as one line each:
//   "read 2", "colour 3 clWindow", "text 1 '    768.91'", "enable 5", "error <message>".
class RecordingNewMortgageView final : public core::NewMortgageView {
public:
    explicit RecordingNewMortgageView(std::array<std::string, 5> texts) : boxes(std::move(texts)) {}

    std::string BoxText(int box) const override {
        log.push_back("read " + std::to_string(box));
        return boxes.at(static_cast<std::size_t>(box - 1));
    }
    void SetBoxText(int box, const std::string& text) override {
        log.push_back("text " + std::to_string(box) + " '" + text + "'");
        boxes.at(static_cast<std::size_t>(box - 1)) = text;
    }
    void SetBoxColour(int box, core::TColor colour) override {
        log.push_back("colour " + std::to_string(box) + " " + ColourName(colour));
    }
    void EnableButton(int button) override { log.push_back("enable " + std::to_string(button)); }
    void ShowError(const std::string& message) override { log.push_back("error " + message); }

    static const char* ColourName(core::TColor colour) {
        switch (colour) {
        case core::TColor::clRed:
            return "clRed";
        case core::TColor::clWindow:
            return "clWindow";
        case core::TColor::clBtnFace:
            return "clBtnFace";
        }
        return "?";
    }

    std::array<std::string, 5> boxes; // Edit1..Edit5 as they read now
    mutable std::vector<std::string> log;
};

} // namespace core_test
