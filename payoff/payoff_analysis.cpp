// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "payoff_analysis.h"

#include "core/arithmetic.h"
#include "core/fault.h"
#include "core/figures_guard.h"
#include "core/input_rows.h"

namespace payoff {

namespace {

using core::Extended;
using core::Real48;

// Where the inputs are stored: the current rate in the shared loan, the tax rates in the
// figures.
struct Stores {
    core::Loan& loan;
    PayoffFigures& figures;
};
using Row = core::InputRow<PayoffBox, Stores>;
using Box = PayoffBox;

const char* const kNotANumber = "All active boxes must have values";

const Row kInputs[] = {
    {Box::Rate, 1, 2, "Interest cannot be greater than 100%",
     [](Stores& s) -> Real48& { return s.loan.Rate; },
     [](Extended v, const Stores&) { return v > 100; }},
    {Box::MarginalTaxRate, 1, 3, "Tax rate cannot be greater than 100%",
     [](Stores& s) -> Real48& { return s.figures.MarginalTaxRate; },
     [](Extended v, const Stores&) { return v > 100; }},
    // The limit is taken at the stored precision, so a typed 99.9 is accepted.
    {Box::CapitalGainsTaxRate, 1, 4, "Capital Gains Tax Rate cannot be greater than 99.9%",
     [](Stores& s) -> Real48& { return s.figures.CapitalGainsTaxRate; },
     [](Extended v, const Stores&) { return v > Extended(Real48(99.9L)); }},
};

} // namespace

PayoffResult ComputePayoff(PayoffView& view, core::Loan& loan, core::WorkCells& cells,
                           PayoffFigures& figures) {
    core::FiguresGuard<core::Loan, PayoffFigures> guard(loan, figures);
    Stores stores{loan, figures};
    const char* failure =
        core::ReadInputRows(kInputs, view, stores, cells, core::OnFailure::Stop, kNotANumber);
    if (failure != nullptr) {
        guard.Restore();
        view.ShowError(failure);
        return PayoffResult::Rejected;
    }
    view.SetBoxText(Box::Rate, core::ToBox(cells, loan.Rate));
    view.SetBoxText(Box::MarginalTaxRate, core::ToBox(cells, figures.MarginalTaxRate));
    view.SetBoxText(Box::CapitalGainsTaxRate, core::ToBox(cells, figures.CapitalGainsTaxRate));
    // Only the quotient is stored; the divisions are by 100, not multiplications by 0.01.
    const Extended p = (1 - figures.MarginalTaxRate / 100) * loan.Rate;
    const Extended d = 1 - figures.CapitalGainsTaxRate / 100;
    figures.BreakevenRate = core::Div(p, d);
    view.SetBoxText(Box::BreakevenRate, core::ToBox(cells, figures.BreakevenRate));
    view.EnablePrint();
    guard.Completed();
    return PayoffResult::Computed;
}

} // namespace payoff
