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
// with each box by its designer number:
//   "read 2", "colour 3 clWindow", "text 1 '    768.91'", "enable results", "error <message>".
class RecordingNewMortgageView final : public core::NewMortgageView {
public:
    explicit RecordingNewMortgageView(std::array<std::string, 5> texts) : boxes(std::move(texts)) {}

    std::string BoxText(core::NewMortgageBox box) const override {
        log.push_back("read " + Number(box));
        return boxes.at(Index(box));
    }
    void SetBoxText(core::NewMortgageBox box, const std::string& text) override {
        log.push_back("text " + Number(box) + " '" + text + "'");
        boxes.at(Index(box)) = text;
    }
    void SetBoxColour(core::NewMortgageBox box, core::TColor colour) override {
        log.push_back("colour " + Number(box) + " " + ColourName(colour));
    }
    void EnableResultButtons() override { log.push_back("enable results"); }
    void ShowError(const std::string& message) override { log.push_back("error " + message); }

    static std::string Number(core::NewMortgageBox box) {
        return std::to_string(core::BoxNumber(box));
    }
    static std::size_t Index(core::NewMortgageBox box) {
        return static_cast<std::size_t>(core::BoxNumber(box) - 1);
    }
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
