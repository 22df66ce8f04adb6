// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "schedule_csv.h"

#include "core/number_to_text.h"

namespace schedules {

std::string ScheduleCsv(const std::string& numberHeading, const std::vector<ScheduleRow>& rows) {
    std::string csv = numberHeading + ",Beginning Balance,Principal,Interest,Ending Balance\n";
    for (const ScheduleRow& row : rows) {
        // Width 0: the figure as the list shows it, without the blanks in front.
        csv += std::to_string(row.number) + ',' + core::NumberToText(row.Balance, 0, 2) + ',' +
               core::NumberToText(row.PrincipalPaid, 0, 2) + ',' +
               core::NumberToText(row.InterestPaid, 0, 2) + ',' +
               core::NumberToText(row.EndBalance, 0, 2) + '\n';
    }
    return csv;
}

} // namespace schedules
