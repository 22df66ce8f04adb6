// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "refinance_analysis.h"

#include <array>
#include <string>

namespace refinance {

// The refinance window's thirteen boxes as plain texts, for a Compute without widgets.
class RefinanceBoxes : public RefinanceView {
public:
    std::array<std::string, 13> texts; // Edit1..Edit13
    // The colours of the window at creation: the results red, Edit11 and Edit12 button face.
    std::array<core::TColor, 13> colours{W, W, W, W, W, W, W, R, R, R, B, B, W};
    bool printEnabled = false; // Button3
    std::string message;       // the last error box's text

    // What a user's typing does: the text, and for the proposed rate its copy into Edit13.
    void Type(RefinanceBox box, const std::string& text);

    std::string BoxText(RefinanceBox box) const override { return texts.at(Index(box)); }
    void SetBoxText(RefinanceBox box, const std::string& text) override {
        texts.at(Index(box)) = text;
    }
    void SetBoxColour(RefinanceBox box, core::TColor colour) override {
        colours.at(Index(box)) = colour;
    }
    void EnablePrint() override { printEnabled = true; }
    void ShowError(const std::string& text) override { message = text; }

private:
    static std::size_t Index(RefinanceBox box) { return core::BoxNumber(box) - 1; }
    static constexpr core::TColor W = core::TColor::clWindow;
    static constexpr core::TColor R = core::TColor::clRed;
    static constexpr core::TColor B = core::TColor::clBtnFace;
};

} // namespace refinance
