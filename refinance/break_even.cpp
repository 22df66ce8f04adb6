// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "break_even.h"

#include "core/arithmetic.h"

#include <cstdint>

namespace refinance {

using core::Extended;
using core::Real48;

void ForEachNpvMonth(const core::Loan& loan, const RefinanceFigures& f,
                     const std::function<void(const NpvMonth&)>& each) {
    const std::int32_t mc = core::Trunc(loan.Life * 12);
    const std::int32_t mp = core::Trunc(f.ProposedLife * 12);
    const std::int16_t n = core::ToInt16(loan.Life > f.ProposedLife ? mc : mp);
    Real48 sum = 0;
    Extended cashFlow = f.MonthlySavings;
    for (int k = 1; k <= n; ++k) {
        // n is the longer life, so at most one of the two tails applies.
        if (k > mc) {
            cashFlow = -f.ProposedPayment;
        }
        if (k > mp) {
            cashFlow = loan.Payment;
        }
        const Real48 factor = core::Power(Real48(1 + f.DiscountRate / 12 / 100), Extended(k));
        sum = sum + core::Div(cashFlow, factor);
        each({k, cashFlow, factor, sum});
    }
}

BreakEven BreakEvenOf(const core::Loan& loan, const RefinanceFigures& f) {
    BreakEven breakEven;
    breakEven.cashOutlay = f.CashOutlay;
    // An outlay of nothing, or one that brings money in, is recovered before the first month.
    if (f.CashOutlay <= 0) {
        breakEven.simpleMonth = 0;
        breakEven.discountedMonth = 0;
    }
    Extended plain = 0;
    ForEachNpvMonth(loan, f, [&](const NpvMonth& month) {
        plain += month.cashFlow;
        breakEven.plain.push_back(plain);
        breakEven.discounted.push_back(month.discountedSum);
        if (!breakEven.simpleMonth &&
            static_cast<Extended>(month.month) * f.MonthlySavings >= f.CashOutlay) {
            breakEven.simpleMonth = month.month;
        }
        if (!breakEven.discountedMonth && month.discountedSum >= f.CashOutlay) {
            breakEven.discountedMonth = month.month;
        }
    });
    return breakEven;
}

} // namespace refinance
