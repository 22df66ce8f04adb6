// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "colours.h"
#include "designer_box.h"
#include "loan.h"
#include "real48.h"

#include <string>

namespace core {

// The quantity to find, chosen by RadioButton1 to RadioButton4 of the new-mortgage window.
enum class Unknown { None, Payment, Amount, Rate, Life };

// The new-mortgage window's edit boxes, each valued as its designer number (Edit1 to Edit5).
enum class NewMortgageBox {
    Payment = 1,
    Amount = 2,
    Rate = 3,
    Life = 4,
    SumOfPayments = 5,
};

// What the solver needs of the new-mortgage window.
class NewMortgageView {
public:
    virtual ~NewMortgageView() = default;
    virtual std::string BoxText(NewMortgageBox box) const = 0;
    virtual void SetBoxText(NewMortgageBox box, const std::string& text) = 0;
    virtual void SetBoxColour(NewMortgageBox box, TColor colour) = 0;
    // Bi-Weekly Payments, Payment Table and Print (Button1, Button5 and Button6), which need
    // a solved loan.
    virtual void EnableResultButtons() = 0;
    virtual void ShowError(const std::string& message) = 0;
};

// The rate search's own cells; they keep their last values between runs.
struct RateSearchCells {
    Real48 PrevRate; // the previous trial monthly rate, a plain fraction
    Real48 GapUp;    // the search function at PrevRate + 0.001
    Real48 GapDown;  // the search function at PrevRate - 0.001
};

enum class SolveResult { NothingSelected, Rejected, Solved, RateNotFound };

struct SolveOutcome {
    SolveResult result = SolveResult::NothingSelected;
    int iterations = 0; // iterations of the rate search, when the rate was the unknown
};

// The most iterations the rate search runs before it gives up; a loan settles in 2 to 12.
inline constexpr int kRateSearchLimit = 1000;

inline constexpr const char* kRateNotFoundMessage =
    "The interest rate could not be found for these figures.";

// Validates the three known boxes, solves for the unknown and writes the loan and all five
// boxes back. A Fault from the arithmetic propagates to the caller's guard; a Compute that is
// rejected, faults or finds no rate leaves `loan` as it was before it began.
SolveOutcome SolveNewMortgage(Unknown unknown, NewMortgageView& view, Loan& loan, WorkCells& cells,
                              RateSearchCells& search);

} // namespace core
