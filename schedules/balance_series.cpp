// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "balance_series.h"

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

} // namespace schedules
