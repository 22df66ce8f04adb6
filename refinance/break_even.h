// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/extended.h"
#include "core/loan.h"
#include "core/real48.h"
#include "refinance_figures.h"

#include <functional>
#include <optional>
#include <vector>

namespace refinance {

// One month k of the net present value's loop: the month's difference between the two loans,
// its discount factor and the running sum of the discounted differences after it (stored, so
// rounded, every month; the cash outlay not yet subtracted).
struct NpvMonth {
    int month;
    core::Extended cashFlow;
    core::Real48 factor;
    core::Real48 discountedSum;
};

// The net present value's loop over the months 1 .. n, n the longer of the two lives in
// months; `each` sees every month as soon as its sum is stored. A Fault stops it where the
// arithmetic does (n beyond 16 bits, a factor beyond the store, a factor of 0).
void ForEachNpvMonth(const core::Loan& loan, const RefinanceFigures& figures,
                     const std::function<void(const NpvMonth&)>& each);

// When a refinance pays for itself, month by month, from the figures of a completed Compute.
struct BreakEven {
    // The first month m >= 1 with m x MonthlySavings >= CashOutlay; empty when no month of
    // the net present value's reaches it; 0 when there is nothing to recover.
    std::optional<int> simpleMonth;
    // The first month whose running discounted sum reaches CashOutlay, likewise.
    std::optional<int> discountedMonth;
    core::Extended cashOutlay = 0;
    // After each month k (index k - 1): the differences so far, plain and discounted.
    std::vector<core::Extended> plain;
    std::vector<core::Extended> discounted;
};

BreakEven BreakEvenOf(const core::Loan& loan, const RefinanceFigures& figures);

} // namespace refinance
