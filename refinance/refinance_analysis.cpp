// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "refinance_analysis.h"

#include "break_even.h"
#include "core/arithmetic.h"
#include "core/fault.h"
#include "core/figures_guard.h"
#include "core/text_to_number.h"

namespace refinance {

namespace {

using core::Extended;
using core::Real48;
using core::TColor;

// One input box: where its value is stored and when its value fails the box's check.
struct InputBox {
    int box;
    Real48& (*global)(core::Loan&, RefinanceFigures&);
    short code;
    bool (*fails)(Extended value, const core::Loan& loan);
};

// Reading order. Every limit is inclusive; only the payment has a lower bound, and the cash
// outlay is held against the balance just read from Edit3.
const InputBox kInputs[] = {
    {1, [](core::Loan& l, RefinanceFigures&) -> Real48& { return l.Rate; }, 2,
     [](Extended v, const core::Loan&) { return v > 100; }},
    {2, [](core::Loan&, RefinanceFigures& f) -> Real48& { return f.ProposedRate; }, 3,
     [](Extended v, const core::Loan&) { return v > 100; }},
    {3, [](core::Loan& l, RefinanceFigures&) -> Real48& { return l.Amount; }, 4,
     [](Extended v, const core::Loan&) { return v > 100000000; }},
    {4, [](core::Loan& l, RefinanceFigures&) -> Real48& { return l.Payment; }, 5,
     [](Extended v, const core::Loan&) { return v < 0; }},
    {5, [](core::Loan&, RefinanceFigures& f) -> Real48& { return f.NewBalance; }, 6,
     [](Extended v, const core::Loan&) { return v > 100000000; }},
    {6, [](core::Loan&, RefinanceFigures& f) -> Real48& { return f.CashOutlay; }, 7,
     [](Extended v, const core::Loan& l) { return v > l.Amount; }},
    {7, [](core::Loan&, RefinanceFigures& f) -> Real48& { return f.ProposedLife; }, 8,
     [](Extended v, const core::Loan&) { return v > 50; }},
    {13, [](core::Loan&, RefinanceFigures& f) -> Real48& { return f.DiscountRate; }, 9,
     [](Extended v, const core::Loan&) { return v > 100; }},
};

const char* MessageFor(short code) {
    switch (code) {
    case 2:
        return "Current Interest cannot be greater than 100%";
    case 3:
        return "Proposed Interest cannot be greater than 100%";
    case 4:
        return "Current Balance cannot be greater than $100,000,000";
    case 5:
        return "Current Payment cannot be negative";
    case 6:
        return "Proposed Loan Amount cannot be greater than $100,000,000";
    case 7:
        return "Cash Outlay cannot be greater than Current Balance";
    case 8:
        return "Proposed Loan Life cannot be greater than 50 years";
    case 9:
        return "Discount Rate must be less than 100%, use Proposed Interest Rate";
    default:
        return "All active boxes must have entries";
    }
}

// Each value is stored before it is checked; the first failure stops the reading.
void ReadInputs(const RefinanceView& view, core::Loan& loan, core::WorkCells& cells,
                RefinanceFigures& figures) {
    cells.ErrorCode = 0;
    for (const InputBox& input : kInputs) {
        const core::Conversion converted = core::TextToNumber(view.BoxText(input.box));
        cells.ValCode = converted.code;
        Real48& global = input.global(loan, figures);
        global = converted.value;
        if (cells.ValCode != 0) {
            cells.ErrorCode = 1;
            return;
        }
        if (input.fails(global, loan)) {
            cells.ErrorCode = input.code;
            return;
        }
    }
}

// The payment that pays off NewBalance at ProposedRate in ProposedLife years, cut (not
// rounded) to whole cents of its stored value.
void ProposedPaymentOf(RefinanceFigures& f) {
    const Real48 base = f.ProposedRate / 12 / 100 + 1;
    const Real48 months = f.ProposedLife * 12;
    const Real48 p = core::Power(base, months);
    const Extended i = f.ProposedRate / 12 / 100;
    const Extended annuity = core::Div(1 - core::Div(1, p), i);
    f.ProposedPayment = core::Div(f.NewBalance, annuity);
    f.ProposedPayment = core::Trunc(f.ProposedPayment * 100) / Extended(100);
}

// The months in which Payment pays off Amount at Rate, in years cut to hundredths.
void RemainingLifeOf(core::Loan& loan) {
    const Extended interest = loan.Rate * loan.Amount / 12 / 100;
    loan.Life = core::Div(core::Ln(core::Div(loan.Payment, loan.Payment - interest)),
                          core::Ln(1 + loan.Rate / 12 / 100)) /
                12;
    loan.Life = core::Trunc(loan.Life * 100) / Extended(100);
}

// The monthly differences discounted to the end of each month, less the outlay paid at the
// start. The sum is stored, and so rounded, every month; a fault leaves the months done.
void NetPresentValueOf(const core::Loan& loan, RefinanceFigures& f) {
    f.NetPresentValue = 0;
    ForEachNpvMonth(loan, f,
                    [&f](const NpvMonth& month) { f.NetPresentValue = month.discountedSum; });
    f.NetPresentValue = f.NetPresentValue - f.CashOutlay;
}

void ShowResults(RefinanceView& view, core::Loan& loan, core::WorkCells& cells,
                 RefinanceFigures& f) {
    for (int box : {8, 9, 10}) {
        view.SetBoxColour(box, TColor::clWindow);
    }
    ProposedPaymentOf(f);
    view.SetBoxText(12, "$ " + core::ToBox(cells, f.ProposedPayment));
    RemainingLifeOf(loan);
    view.SetBoxText(11, core::ToBox(cells, loan.Life));
    // Rewriting Edit2 copies its text into Edit13, which is written after it and so ends up
    // showing the discount rate.
    for (const InputBox& input : kInputs) {
        view.SetBoxText(input.box, core::ToBox(cells, input.global(loan, f)));
    }
    f.MonthlySavings = loan.Payment - f.ProposedPayment;
    view.SetBoxText(9, core::ToBox(cells, f.MonthlySavings));
    loan.SumOfPayments = loan.Payment * (loan.Life * 12);
    f.ProposedTotal = f.CashOutlay + f.ProposedPayment * (f.ProposedLife * 12);
    f.TotalSavings = loan.SumOfPayments - f.ProposedTotal;
    view.SetBoxText(10, core::ToBox(cells, f.TotalSavings));
    NetPresentValueOf(loan, f);
    view.SetBoxText(8, core::ToBox(cells, f.NetPresentValue));
    view.EnablePrint();
}

} // namespace

void ProposedRateChanged(RefinanceView& view) {
    view.SetBoxText(13, view.BoxText(2));
}

RefinanceResult ComputeRefinance(RefinanceView& view, core::Loan& loan, core::WorkCells& cells,
                                 RefinanceFigures& figures) {
    core::FiguresGuard<core::Loan, RefinanceFigures> guard(loan, figures);
    ReadInputs(view, loan, cells, figures);
    if (cells.ErrorCode != 0) {
        guard.Restore();
        view.ShowError(MessageFor(cells.ErrorCode));
        return RefinanceResult::Rejected;
    }
    ShowResults(view, loan, cells, figures);
    guard.Completed();
    return RefinanceResult::Computed;
}

} // namespace refinance
