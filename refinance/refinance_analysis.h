// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/colours.h"
#include "core/loan.h"
#include "refinance_figures.h"

#include <string>

namespace refinance {

// What the refinance Compute needs of its window. Boxes are numbered as the window's edit
// boxes: box 1 is Edit1, ..., box 13 is Edit13.
class RefinanceView {
public:
    virtual ~RefinanceView() = default;
    virtual std::string BoxText(int box) const = 0;
    // Setting box 2 to a new text raises the proposed-rate change (ProposedRateChanged) before
    // it returns, as the window's change event does, so box 13 receives the copy first.
    virtual void SetBoxText(int box, const std::string& text) = 0;
    virtual void SetBoxColour(int box, core::TColor colour) = 0;
    // Button3, the Print button.
    virtual void EnablePrint() = 0;
    // An error box with one OK button that waits until it is dismissed.
    virtual void ShowError(const std::string& message) = 0;
};

// Edit2Change: every text of the proposed rate, typed or set, is copied unchecked into the
// discount rate's box.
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
