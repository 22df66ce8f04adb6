// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "new_mortgage_solver.h"

#include "arithmetic.h"
#include "figures_guard.h"
#include "text_to_number.h"

#include <cmath>

namespace core {

namespace {

// One known box: where its value is stored, its two codes and its limit check.
struct KnownBox {
    int box;
    Real48 Loan::*global;
    short conversionCode;
    short limitCode;
    bool (*fails)(Extended value);
};

constexpr KnownBox kPaymentBox{1, &Loan::Payment, 1, 2, [](Extended v) { return !(v > 0); }};
constexpr KnownBox kAmountBox{2, &Loan::Amount, 3, 4, [](Extended v) { return v > 10000000; }};
constexpr KnownBox kRateBox{3, &Loan::Rate, 5, 6, [](Extended v) { return v > 100; }};
constexpr KnownBox kLifeBox{4, &Loan::Life, 7, 8, [](Extended v) { return v > 50; }};

const char* MessageFor(short code) {
    switch (code) {
    case 2:
        return "Payment must be greater than $0";
    case 4:
        return "Loan Amount must be less than $10,000,000";
    case 6:
        return "Interest Rate must NOT be greater than 100%";
    case 8:
        return "Life of Loan must NOT be greater than 50 years";
    default:
        return "All three missing values must have entries";
    }
}

int UnknownBox(Unknown unknown) {
    switch (unknown) {
    case Unknown::Payment:
        return 1;
    case Unknown::Amount:
        return 2;
    case Unknown::Rate:
        return 3;
    case Unknown::Life:
        return 4;
    case Unknown::None:
        break;
    }
    return 0;
}

// Every known box is read and stored, even after a failure; the last failure's code wins.
void ReadKnownBoxes(Unknown unknown, NewMortgageView& view, Loan& loan, WorkCells& cells) {
    cells.ErrorCode = 0;
    for (const KnownBox& known : {kPaymentBox, kAmountBox, kRateBox, kLifeBox}) {
        if (known.box == UnknownBox(unknown)) {
            continue;
        }
        const Conversion converted = TextToNumber(view.BoxText(known.box));
        cells.ValCode = converted.code;
        loan.*known.global = converted.value;
        if (cells.ValCode != 0) {
            cells.ErrorCode = known.conversionCode;
        } else if (known.fails(loan.*known.global)) {
            cells.ErrorCode = known.limitCode;
        }
    }
}

// (1 + i)^n as the payment and amount formulas need it: x, n and p are Real48 values, while
// the monthly rate i stays in extended (it can differ from x - 1 in its last bits).
struct Annuity {
    Extended D; // 1 - 1 / p
    Extended i; // the monthly rate
};

Annuity AnnuityOf(const Loan& loan) {
    const Real48 x = loan.Rate / 12 / 100 + 1;
    const Real48 n = loan.Life * 12;
    const Real48 p = Power(x, n);
    return Annuity{1 - Div(1, p), loan.Rate / 12 / 100};
}

// The search function: (1 - 1 / b^n) / j - Amount / Payment, in extended precision.
Extended G(Extended j, Real48 b, Real48 n, const Loan& loan) {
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
        search.GapUp = G(search.PrevRate + 0.001L, Real48((search.PrevRate + 1) + 0.001L), n, loan);
        search.GapDown =
            G(search.PrevRate - 0.001L, Real48((search.PrevRate + 1) - 0.001L), n, loan);
        const Extended g0 = G(search.PrevRate, Real48(search.PrevRate + 1), n, loan);
        loan.Rate = search.PrevRate - Div(g0, Div(search.GapUp - search.GapDown, 0.002L));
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
    view.SetBoxText(1, ToBox(cells, loan.Payment));
    view.SetBoxText(2, ToBox(cells, loan.Amount));
    view.SetBoxText(3, ToBox(cells, loan.Rate));
    view.SetBoxText(4, ToBox(cells, loan.Life));
    loan.SumOfPayments = loan.Payment * (loan.Life * 12);
    view.SetBoxText(5, ToBox(cells, loan.SumOfPayments));
    view.EnableButton(1);
    view.EnableButton(5);
    view.EnableButton(6);
}

} // namespace

SolveOutcome SolveNewMortgage(Unknown unknown, NewMortgageView& view, Loan& loan, WorkCells& cells,
                              RateSearchCells& search) {
    SolveOutcome outcome;
    if (unknown == Unknown::None) {
        return outcome;
    }
    FiguresGuard<Loan> guard(loan);
    ReadKnownBoxes(unknown, view, loan, cells);
    if (cells.ErrorCode != 0) {
        guard.Restore();
        view.ShowError(MessageFor(cells.ErrorCode));
        outcome.result = SolveResult::Rejected;
        return outcome;
    }
    view.SetBoxColour(UnknownBox(unknown), TColor::clWindow);
    switch (unknown) {
    case Unknown::Payment: {
        const Annuity a = AnnuityOf(loan);
        loan.Payment = Div(loan.Amount, Div(a.D, a.i));
        break;
    }
    case Unknown::Amount: {
        const Annuity a = AnnuityOf(loan);
        loan.Amount = Div(a.D, a.i) * loan.Payment;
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
