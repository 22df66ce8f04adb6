// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/extended.h"
#include "schedule_row.h"

#include <vector>

namespace schedules {

// The figures a balance chart draws for a schedule of `periodsPerYear` payments a year.
struct BalanceSeries {
    // The balance over time: at 0 years the first row's beginning balance, then after each
    // payment its ending balance, so one more point than rows.
    std::vector<core::Extended> years;
    std::vector<core::Extended> balance;
    // Each payment's parts, a row each, at the time of its ending balance (years[i + 1]).
    std::vector<int> number;
    std::vector<core::Extended> principal;
    std::vector<core::Extended> interest;
    // The extra paid with each row, for a schedule with extras; empty otherwise.
    std::vector<core::Extended> extra;
};

BalanceSeries SeriesOf(const std::vector<ScheduleRow>& rows, int periodsPerYear);

} // namespace schedules
