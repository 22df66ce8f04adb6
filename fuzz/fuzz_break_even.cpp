// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The break-even months from arbitrary stored figures (the bytes as doubles: the current loan's
// Life and Payment, then the proposed life, payment, monthly savings, cash outlay and discount
// rate): the months end with a running sum for every month of the longer life, each month the
// first that reaches the outlay, or at a fault of the net present value's loop.
#include "break_even_checks.h"
#include "core/fault.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    core::Loan loan;
    refinance::RefinanceFigures f;
    if (!StoreFigures(data, size,
                      {&loan.Life, &loan.Payment, &f.ProposedLife, &f.ProposedPayment,
                       &f.MonthlySavings, &f.CashOutlay, &f.DiscountRate})) {
        return 0;
    }
    std::size_t months = 0;
    try {
        refinance::ForEachNpvMonth(loan, f, [&](const refinance::NpvMonth&) { ++months; });
    } catch (const core::Fault&) {
        // The months stop at the same fault.
        try {
            refinance::BreakEvenOf(loan, f);
        } catch (const core::Fault&) {
            return 0;
        }
        std::abort();
    }
    CheckBreakEven(refinance::BreakEvenOf(loan, f), f, months);
    return 0;
}
