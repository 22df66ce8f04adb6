// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "new_mortgage_solver.h"

#include "arithmetic.h"
#include "figures_guard.h"
#include "input_rows.h"

#include <cmath>

namespace core {

namespace {

using Box = NewMortgageBox;
using Row = InputRow<NewMortgageBox, Loan>;

const char* const kNotANumber = "All three missing values must have entries";

// The four boxes that can be known, in reading order; each text that is not a number has a
// code of its own.
const Row kKnownBoxes[] = {
    {Box::Payment, 1, 2, "Payment must be greater than $0",
     [](Loan& l) -> Real48& { return l.Payment; },
     [](Extended v, const Loan&) { return !(v > 0); }},
    {Box::Amount, 3, 4, "Loan Amount must be less than $10,000,000",
     [](Loan& l) -> Real48& { return l.Amount; },
     [](Extended v, const Loan&) { return v > 10000000; }},
    {Box::Rate, 5, 6, "Interest Rate must NOT be greater than 100%",
     [](Loan& l) -> Real48& { return l.Rate; }, [](Extended v, const Loan&) { return v > 100; }},
    {Box::Life, 7, 8, "Life of Loan must NOT be greater than 50 years",
     [](Loan& l) -> Real48& { return l.Life; }, [](Extended v, const Loan&) { return v > 50; }},
};

// The box of the quantity to find (never Unknown::None).
NewMortgageBox BoxOf(Unknown unknown) {
    switch (unknown) {
    case Unknown::Payment:
        return Box::Payment;
    case Unknown::Amount:
        return Box::Amount;
    case Unknown::Rate:
        return Box::Rate;
    case Unknown::Life:
    case Unknown::None:
        break;
    }
    return Box::Life;
}

// (1 + i)^n as the payment and amount formulas need it: x, n and p are Real48 values, while
// the monthly rate i stays in extended (it can differ from x - 1 in its last bits).
struct Annuity {
    Extended paidShare;   // 1 - 1 / p: the share of the amount that n payments pay off
    Extended monthlyRate; // i
};

Annuity AnnuityOf(const Loan& loan) {
    const Real48 x = loan.Rate / 12 / 100 + 1;
    const Real48 n = loan.Life * 12;
    const Real48 p = Power(x, n);
    return Annuity{1 - Div(1, p), loan.Rate / 12 / 100};
}

// The rate search's function of a trial monthly rate j (with b = 1 + j stored as a Real48):
// (1 - 1 / b^n) / j - Amount / Payment, in extended precision; it is 0 at the loan's rate.
Extended AnnuityGap(Extended j, Real48 b, Real48 n, const Loan& loan) {
    const Real48 p = Power(b, n);
    return Div(1 - Div(1, p), j) - Div(loan.Amount, loan.Payment);
}

// Newton's method with a central difference quotient on the monthly rate, held in Rate.
// Returns the iterations run, or -1 when the limit was reached without settling.
int SearchRate(Loan& loan, RateSearchCells& search) {
    const Real48 n = loan.Life * 12;
    loan.Rate = 0.01L;
    search.PrevRate = 0;
    int iterations = 0;
    while (std::fabs(loan.Rate - search.PrevRate) > 1e-05L) {
        if (iterations == kRateSearchLimit) {
            return -1;
        }
        ++iterations;
        search.PrevRate = loan.Rate;
        search.GapUp =
            AnnuityGap(search.PrevRate + 0.001L, Real48((search.PrevRate + 1) + 0.001L), n, loan);
        search.GapDown =
            AnnuityGap(search.PrevRate - 0.001L, Real48((search.PrevRate + 1) - 0.001L), n, loan);
        const Extended gap = AnnuityGap(search.PrevRate, Real48(search.PrevRate + 1), n, loan);
        loan.Rate = search.PrevRate - Div(gap, Div(search.GapUp - search.GapDown, 0.002L));
    }
    loan.Rate = (loan.Rate * 100) * 12;
    return iterations;
}

void SolveLife(Loan& loan) {
    const Extended t = Div(loan.Payment, loan.Payment - ((loan.Rate * loan.Amount) / 12 / 100));
    const Extended l1 = Ln(t);
    const Extended l2 = Ln((loan.Rate / 12 / 100) + 1);
    loan.Life = Div(l1, l2) / 12;
}

void ShowResults(NewMortgageView& view, Loan& loan, WorkCells& cells) {
    view.SetBoxText(Box::Payment, ToBox(cells, loan.Payment));
    view.SetBoxText(Box::Amount, ToBox(cells, loan.Amount));
    view.SetBoxText(Box::Rate, ToBox(cells, loan.Rate));
    view.SetBoxText(Box::Life, ToBox(cells, loan.Life));
    loan.SumOfPayments = SumOfPaymentsOf(loan);
    view.SetBoxText(Box::SumOfPayments, ToBox(cells, loan.SumOfPayments));
    view.EnableResultButtons();
}

} // namespace

SolveOutcome SolveNewMortgage(Unknown unknown, NewMortgageView& view, Loan& loan, WorkCells& cells,
                              RateSearchCells& search) {
    SolveOutcome outcome;
    if (unknown == Unknown::None) {
        return outcome;
    }
    FiguresGuard<Loan> guard(loan);
    // Unlike the other windows, every known box is read and the last failure is shown.
    const char* failure =
        ReadInputRows(kKnownBoxes, view, loan, cells, OnFailure::ReadEveryBoxAndShowTheLast,
                      kNotANumber, std::optional<Box>(BoxOf(unknown)));
    if (failure != nullptr) {
        guard.Restore();
        view.ShowError(failure);
        outcome.result = SolveResult::Rejected;
        return outcome;
    }
    view.SetBoxColour(BoxOf(unknown), TColor::clWindow);
    switch (unknown) {
    case Unknown::Payment: {
        const Annuity a = AnnuityOf(loan);
        loan.Payment = Div(loan.Amount, Div(a.paidShare, a.monthlyRate));
        break;
    }
    case Unknown::Amount: {
        const Annuity a = AnnuityOf(loan);
        loan.Amount = Div(a.paidShare, a.monthlyRate) * loan.Payment;
        break;
    }
    case Unknown::Rate:
        outcome.iterations = SearchRate(loan, search);
        if (outcome.iterations < 0) {
            guard.Restore();
            outcome.iterations = kRateSearchLimit;
            view.ShowError(kRateNotFoundMessage);
            outcome.result = SolveResult::RateNotFound;
            return outcome;
        }
        break;
    case Unknown::Life:
        SolveLife(loan);
        break;
    case Unknown::None:
        break;
    }
    ShowResults(view, loan, cells);
    guard.Completed();
    outcome.result = SolveResult::Solved;
    return outcome;
}

} // namespace core
