// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "refinance_analysis.h"

#include "break_even.h"
#include "core/arithmetic.h"
#include "core/fault.h"
#include "core/figures_guard.h"
#include "core/input_rows.h"

namespace refinance {

namespace {

using core::Extended;
using core::Real48;
using core::TColor;

// Where the inputs are stored: the current loan in the shared loan, the rest in the figures.
struct Stores {
    core::Loan& loan;
    RefinanceFigures& figures;
};
using Row = core::InputRow<RefinanceBox, Stores>;
using Box = RefinanceBox;

const char* const kNotANumber = "All active boxes must have entries";

// Reading order. Every limit is inclusive; only the payment has a lower bound, and the cash
// outlay is held against the balance just read from Edit3.
const Row kInputs[] = {
    {Box::CurrentRate, 1, 2, "Current Interest cannot be greater than 100%",
     [](Stores& s) -> Real48& { return s.loan.Rate; },
     [](Extended v, const Stores&) { return v > 100; }},
    {Box::ProposedRate, 1, 3, "Proposed Interest cannot be greater than 100%",
     [](Stores& s) -> Real48& { return s.figures.ProposedRate; },
     [](Extended v, const Stores&) { return v > 100; }},
    {Box::Balance, 1, 4, "Current Balance cannot be greater than $100,000,000",
     [](Stores& s) -> Real48& { return s.loan.Amount; },
     [](Extended v, const Stores&) { return v > 100000000; }},
    {Box::Payment, 1, 5, "Current Payment cannot be negative",
     [](Stores& s) -> Real48& { return s.loan.Payment; },
     [](Extended v, const Stores&) { return v < 0; }},
    {Box::NewBalance, 1, 6, "Proposed Loan Amount cannot be greater than $100,000,000",
     [](Stores& s) -> Real48& { return s.figures.NewBalance; },
     [](Extended v, const Stores&) { return v > 100000000; }},
    {Box::CashOutlay, 1, 7, "Cash Outlay cannot be greater than Current Balance",
     [](Stores& s) -> Real48& { return s.figures.CashOutlay; },
     [](Extended v, const Stores& s) { return v > s.loan.Amount; }},
    {Box::ProposedLife, 1, 8, "Proposed Loan Life cannot be greater than 50 years",
     [](Stores& s) -> Real48& { return s.figures.ProposedLife; },
     [](Extended v, const Stores&) { return v > 50; }},
    {Box::DiscountRate, 1, 9, "Discount Rate must be less than 100%, use Proposed Interest Rate",
     [](Stores& s) -> Real48& { return s.figures.DiscountRate; },
     [](Extended v, const Stores&) { return v > 100; }},
};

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
    for (Box box : kResultBoxes) {
        view.SetBoxColour(box, TColor::clWindow);
    }
    ProposedPaymentOf(f);
    view.SetBoxText(Box::ProposedPayment, "$ " + core::ToBox(cells, f.ProposedPayment));
    RemainingLifeOf(loan);
    view.SetBoxText(Box::RemainingLife, core::ToBox(cells, loan.Life));
    Stores stores{loan, f};
    for (const Row& input : kInputs) {
        view.SetBoxText(input.box, core::ToBox(cells, input.stored(stores)));
        // The new Edit2 is copied into Edit13, which is written after it and so ends up
        // showing the discount rate.
        if (input.box == Box::ProposedRate) {
            ProposedRateChanged(view);
        }
    }
    f.MonthlySavings = loan.Payment - f.ProposedPayment;
    view.SetBoxText(Box::MonthlySavings, core::ToBox(cells, f.MonthlySavings));
    loan.SumOfPayments = core::SumOfPaymentsOf(loan);
    f.ProposedTotal = f.CashOutlay + f.ProposedPayment * (f.ProposedLife * 12);
    f.TotalSavings = loan.SumOfPayments - f.ProposedTotal;
    view.SetBoxText(Box::TotalSavings, core::ToBox(cells, f.TotalSavings));
    NetPresentValueOf(loan, f);
    view.SetBoxText(Box::NetPresentValue, core::ToBox(cells, f.NetPresentValue));
    view.EnablePrint();
}

} // namespace

void ProposedRateChanged(RefinanceView& view) {
    view.SetBoxText(Box::DiscountRate, view.BoxText(Box::ProposedRate));
}

RefinanceResult ComputeRefinance(RefinanceView& view, core::Loan& loan, core::WorkCells& cells,
                                 RefinanceFigures& figures) {
    core::FiguresGuard<core::Loan, RefinanceFigures> guard(loan, figures);
    Stores stores{loan, figures};
    const char* failure =
        core::ReadInputRows(kInputs, view, stores, cells, core::OnFailure::Stop, kNotANumber);
    if (failure != nullptr) {
        guard.Restore();
        view.ShowError(failure);
        return RefinanceResult::Rejected;
    }
    ShowResults(view, loan, cells, figures);
    guard.Completed();
    return RefinanceResult::Computed;
}

} // namespace refinance
