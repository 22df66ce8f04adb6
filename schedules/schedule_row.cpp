// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "schedule_row.h"

#include "core/number_to_text.h"

namespace schedules {

ScheduleRow RowOf(int number, const ScheduleGlobals& schedule) {
    return {number, schedule.Balance, schedule.PrincipalPaid, schedule.InterestPaid,
            schedule.EndBalance};
}

std::string ScheduleLine(const ScheduleRow& row) {
    return core::NumberToText(row.number, 3, 0) + core::NumberToText(row.Balance, 11, 2) +
           core::NumberToText(row.PrincipalPaid, 11, 2) +
           core::NumberToText(row.InterestPaid, 11, 2) + core::NumberToText(row.EndBalance, 11, 2);
}

} // namespace schedules
