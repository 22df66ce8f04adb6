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

// How far the payments plot reaches up and down: each payment's parts stacked from 0. A few
// payments carrying an extra so large that the regular payments would shrink to a thin band
// (taller than `kLumpFactor` times the middle payment) are lumps: the plot leaves them out of
// its height, draws them to its top and marks them with their extra.
struct PaymentsReach {
    core::Extended least = 0;       // at most 0
    core::Extended most = 0;        // at least 0
    std::vector<std::size_t> lumps; // rows, in order
};
inline constexpr int kLumpFactor = 3;
inline constexpr std::size_t kMostLumps = 6;
PaymentsReach PaymentsReachOf(const BalanceSeries& series);

} // namespace schedules
