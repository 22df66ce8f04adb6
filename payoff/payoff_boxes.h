// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "payoff_analysis.h"

#include <array>
#include <string>

namespace payoff {

// The pay-off window's boxes Edit3, Edit5, Edit6 and Edit7 as plain texts, for a Compute
// without widgets.
class PayoffBoxes : public PayoffView {
public:
    std::array<std::string, 8> texts; // indexed by box number; 3, 5, 6 and 7 are used
    bool printEnabled = false;        // Button2
    std::string message;              // the last error box's text

    std::string BoxText(int box) const override { return texts.at(box); }
    void SetBoxText(int box, const std::string& text) override { texts.at(box) = text; }
    void EnablePrint() override { printEnabled = true; }
    void ShowError(const std::string& text) override { message = text; }
};

} // namespace payoff
