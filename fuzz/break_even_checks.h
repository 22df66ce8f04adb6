// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "refinance/break_even.h"

#include <cstdlib>
#include <optional>
#include <vector>

// Aborts unless `breakEven` holds what its months mean for `months` months: a running sum for
// each, and each month the first that reaches the cash outlay (0 for an outlay of nothing).
inline void CheckBreakEven(const refinance::BreakEven& breakEven,
                           const refinance::RefinanceFigures& f, std::size_t months) {
    if (breakEven.plain.size() != months || breakEven.discounted.size() != months) {
        std::abort();
    }
    const auto firstReaching = [&](const auto& reaches) -> std::optional<int> {
        if (f.CashOutlay <= 0) {
            return 0;
        }
        for (std::size_t k = 1; k <= months; ++k) {
            if (reaches(k)) {
                return static_cast<int>(k);
            }
        }
        return std::nullopt;
    };
    const auto simple = firstReaching([&](std::size_t k) {
        return static_cast<core::Extended>(k) * f.MonthlySavings >= f.CashOutlay;
    });
    const auto discounted =
        firstReaching([&](std::size_t k) { return breakEven.discounted[k - 1] >= f.CashOutlay; });
    if (breakEven.simpleMonth != simple || breakEven.discountedMonth != discounted ||
        breakEven.cashOutlay != f.CashOutlay) {
        std::abort();
    }
}
