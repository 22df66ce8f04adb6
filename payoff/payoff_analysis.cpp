// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "payoff_analysis.h"

#include "core/arithmetic.h"
#include "core/fault.h"
#include "core/figures_guard.h"
#include "core/text_to_number.h"

namespace payoff {

namespace {

using core::Extended;
using core::Real48;

const char* MessageFor(short code) {
    switch (code) {
    case 2:
        return "Interest cannot be greater than 100%";
    case 3:
        return "Tax rate cannot be greater than 100%";
    case 4:
        return "Capital Gains Tax Rate cannot be greater than 99.9%";
    default:
        return "All active boxes must have values";
    }
}

// Converts one box and stores its value at once, whether the conversion succeeded or not.
// Returns false when the text is not a number.
bool ReadBox(const PayoffView& view, int box, Real48& global, core::WorkCells& cells) {
    const core::Conversion converted = core::TextToNumber(view.BoxText(box));
    cells.ValCode = converted.code;
    global = converted.value;
    return cells.ValCode == 0;
}

// The first failed check ends the reading; the boxes after it are not read.
short ReadInputs(const PayoffView& view, core::Loan& loan, core::WorkCells& cells,
                 PayoffFigures& f) {
    if (!ReadBox(view, 3, loan.Rate, cells)) {
        return 1;
    }
    if (loan.Rate > 100) {
        return 2;
    }
    if (!ReadBox(view, 5, f.MarginalTaxRate, cells)) {
        return 1;
    }
    if (f.MarginalTaxRate > 100) {
        return 3;
    }
    if (!ReadBox(view, 6, f.CapitalGainsTaxRate, cells)) {
        return 1;
    }
    // The limit is taken at the stored precision, so a typed 99.9 is accepted.
    if (f.CapitalGainsTaxRate > Extended(Real48(99.9L))) {
        return 4;
    }
    return 0;
}

} // namespace

PayoffResult ComputePayoff(PayoffView& view, core::Loan& loan, core::WorkCells& cells,
                           PayoffFigures& figures) {
    core::FiguresGuard<core::Loan, PayoffFigures> guard(loan, figures);
    cells.ErrorCode = 0;
    cells.ErrorCode = ReadInputs(view, loan, cells, figures);
    if (cells.ErrorCode != 0) {
        guard.Restore();
        view.ShowError(MessageFor(cells.ErrorCode));
        return PayoffResult::Rejected;
    }
    view.SetBoxText(3, core::ToBox(cells, loan.Rate));
    view.SetBoxText(5, core::ToBox(cells, figures.MarginalTaxRate));
    view.SetBoxText(6, core::ToBox(cells, figures.CapitalGainsTaxRate));
    // Only the quotient is stored; the divisions are by 100, not multiplications by 0.01.
    const Extended p = (1 - figures.MarginalTaxRate / 100) * loan.Rate;
    const Extended d = 1 - figures.CapitalGainsTaxRate / 100;
    figures.BreakevenRate = core::Div(p, d);
    view.SetBoxText(7, core::ToBox(cells, figures.BreakevenRate));
    view.EnablePrint();
    guard.Completed();
    return PayoffResult::Computed;
}

} // namespace payoff
