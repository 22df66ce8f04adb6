// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "payoff_figures.h"

#include <string>

namespace payoff {

// What the pay-off Compute needs of its window. Boxes are numbered as the window's edit
// boxes: 3 is Edit3 (current rate), 5 Edit5 (marginal tax), 6 Edit6 (capital gains tax),
// 7 Edit7 (breakeven rate).
class PayoffView {
public:
    virtual ~PayoffView() = default;
    virtual std::string BoxText(int box) const = 0;
    virtual void SetBoxText(int box, const std::string& text) = 0;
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
