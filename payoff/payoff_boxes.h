// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "payoff_analysis.h"

#include <map>
#include <string>

namespace payoff {

// The pay-off window's boxes Edit3, Edit5, Edit6 and Edit7 as plain texts, for a Compute
// without widgets.
class PayoffBoxes : public PayoffView {
public:
    std::map<PayoffBox, std::string> texts{{PayoffBox::Rate, ""},
                                           {PayoffBox::MarginalTaxRate, ""},
                                           {PayoffBox::CapitalGainsTaxRate, ""},
                                           {PayoffBox::BreakevenRate, ""}};
    bool printEnabled = false; // Button2
    std::string message;       // the last error box's text

    std::string BoxText(PayoffBox box) const override { return texts.at(box); }
    void SetBoxText(PayoffBox box, const std::string& text) override { texts.at(box) = text; }
    void EnablePrint() override { printEnabled = true; }
    void ShowError(const std::string& text) override { message = text; }
};

} // namespace payoff
