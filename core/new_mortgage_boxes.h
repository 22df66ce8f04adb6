// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "new_mortgage_solver.h"

#include <array>
#include <string>

namespace core {

// The new-mortgage window's five boxes and three result buttons as plain values, for a Compute
// without widgets (the scripting front end, the fuzzers).
class NewMortgageBoxes : public NewMortgageView {
public:
    std::array<std::string, 5> texts; // Edit1..Edit5
    // The colours of the window's boxes after a radio button click: all open for typing.
    std::array<TColor, 5> colours{TColor::clWindow, TColor::clWindow, TColor::clWindow,
                                  TColor::clWindow, TColor::clBtnFace};
    bool resultButtonsEnabled = false; // Button1, Button5 and Button6
    std::string message;               // the last error box's text

    std::string BoxText(NewMortgageBox box) const override { return texts.at(Index(box)); }
    void SetBoxText(NewMortgageBox box, const std::string& text) override {
        texts.at(Index(box)) = text;
    }
    void SetBoxColour(NewMortgageBox box, TColor colour) override {
        colours.at(Index(box)) = colour;
    }
    void EnableResultButtons() override { resultButtonsEnabled = true; }
    void ShowError(const std::string& text) override { message = text; }

private:
    static std::size_t Index(NewMortgageBox box) { return BoxNumber(box) - 1; }
};

} // namespace core
