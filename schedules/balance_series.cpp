// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "balance_series.h"

#include <algorithm>

namespace schedules {

BalanceSeries SeriesOf(const std::vector<ScheduleRow>& rows, int periodsPerYear) {
    BalanceSeries series;
    if (rows.empty()) {
        return series;
    }
    series.years.push_back(0);
    series.balance.push_back(rows.front().Balance);
    for (const ScheduleRow& row : rows) {
        series.years.push_back(core::Extended(row.number) / periodsPerYear);
        series.balance.push_back(row.EndBalance);
        series.number.push_back(row.number);
        series.principal.push_back(row.PrincipalPaid);
        series.interest.push_back(row.InterestPaid);
    }
    return series;
}

PaymentsReach PaymentsReachOf(const BalanceSeries& series) {
    PaymentsReach reach;
    const std::size_t rows = series.principal.size();
    std::vector<core::Extended> heights(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        core::Extended up = 0;
        core::Extended down = 0;
        const core::Extended extra = i < series.extra.size() ? series.extra[i] : 0;
        for (const core::Extended part : {series.principal[i], extra, series.interest[i]}) {
            (part >= 0 ? up : down) += part;
        }
        heights[i] = up;
        reach.least = std::min(reach.least, down);
    }
    if (rows == 0) {
        return reach;
    }
    std::vector<core::Extended> sorted = heights;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rows / 2),
                     sorted.end());
    const core::Extended middle = sorted[rows / 2];
    for (std::size_t i = 0; i < rows; ++i) {
        const bool extra = i < series.extra.size() && series.extra[i] > 0;
        if (extra && middle > 0 && heights[i] > kLumpFactor * middle) {
            reach.lumps.push_back(i);
        }
    }
    // Many tall payments are the schedule's own shape (a yearly extra), not a few lumps.
    if (reach.lumps.size() > kMostLumps) {
        reach.lumps.clear();
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        if (next < reach.lumps.size() && reach.lumps[next] == i) {
            ++next;
            continue;
        }
        reach.most = std::max(reach.most, heights[i]);
    }
    return reach;
}

} // namespace schedules
