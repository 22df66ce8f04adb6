// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/colours.h"
#include "core/designer_box.h"
#include "core/loan.h"
#include "refinance_figures.h"

#include <string>

namespace refinance {

// The refinance window's edit boxes, each valued as its designer number (Edit1 to Edit13).
enum class RefinanceBox {
    CurrentRate = 1,
    ProposedRate = 2,
    Balance = 3,
    Payment = 4,
    NewBalance = 5,
    CashOutlay = 6,
    ProposedLife = 7,
    NetPresentValue = 8,
    MonthlySavings = 9,
    TotalSavings = 10,
    RemainingLife = 11,
    ProposedPayment = 12,
    DiscountRate = 13,
};

// The three results, red until a Compute completes.
inline constexpr RefinanceBox kResultBoxes[] = {
    RefinanceBox::NetPresentValue, RefinanceBox::MonthlySavings, RefinanceBox::TotalSavings};

// What the refinance Compute needs of its window. Writing a box only writes it: the copy of
// the proposed rate into the discount rate is ProposedRateChanged, which the window runs on
// the user's edits of Edit2 and the Compute runs after it writes Edit2.
class RefinanceView {
public:
    virtual ~RefinanceView() = default;
    virtual std::string BoxText(RefinanceBox box) const = 0;
    virtual void SetBoxText(RefinanceBox box, const std::string& text) = 0;
    virtual void SetBoxColour(RefinanceBox box, core::TColor colour) = 0;
    // Button3, the Print button.
    virtual void EnablePrint() = 0;
    // An error box with one OK button that waits until it is dismissed.
    virtual void ShowError(const std::string& message) = 0;
};

// Edit2Change: every text of the proposed rate, typed or written by Compute, is copied
// unchecked into the discount rate's box.
void ProposedRateChanged(RefinanceView& view);

enum class RefinanceResult { Rejected, Computed };

// Button1Click: reads the eight input boxes in order (the first failed check shows its message
// and ends the run), then derives the proposed payment, the remaining life, the savings and
// the net present value and writes every box. A Fault from the arithmetic propagates to the
// caller's guard. A rejected or stopped Compute leaves `loan` and `figures` as they were
// before it began; the boxes, colours and message keep what the run showed.
RefinanceResult ComputeRefinance(RefinanceView& view, core::Loan& loan, core::WorkCells& cells,
                                 RefinanceFigures& figures);

} // namespace refinance
