// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/designer_box.h"
#include "core/loan.h"
#include "payoff_figures.h"

#include <string>

namespace payoff {

// The pay-off window's edit boxes, each valued as its designer number.
enum class PayoffBox {
    Rate = 3,                // Edit3, the current interest rate
    MarginalTaxRate = 5,     // Edit5
    CapitalGainsTaxRate = 6, // Edit6
    BreakevenRate = 7,       // Edit7, the result
};

inline constexpr PayoffBox kPayoffBoxes[] = {PayoffBox::Rate, PayoffBox::MarginalTaxRate,
                                             PayoffBox::CapitalGainsTaxRate,
                                             PayoffBox::BreakevenRate};

// What the pay-off Compute needs of its window.
class PayoffView {
public:
    virtual ~PayoffView() = default;
    virtual std::string BoxText(PayoffBox box) const = 0;
    virtual void SetBoxText(PayoffBox box, const std::string& text) = 0;
    // Button2, the Print button.
    virtual void EnablePrint() = 0;
    // An error box with one OK button that waits until it is dismissed.
    virtual void ShowError(const std::string& message) = 0;
};

enum class PayoffResult { Rejected, Computed };

// Button3Click: reads the three rates in order (the first failed check shows its message and
// ends the run), rewrites them, and shows the breakeven rate. Print is enabled once the
// breakeven rate is shown. A Fault propagates to the caller's guard. A rejected or stopped
// Compute leaves `loan` and `figures` as they were before it began.
PayoffResult ComputePayoff(PayoffView& view, core::Loan& loan, core::WorkCells& cells,
                           PayoffFigures& figures);

} // namespace payoff
