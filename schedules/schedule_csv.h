// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "schedule_row.h"

#include <string>
#include <vector>

namespace schedules {

// A schedule as comma-separated values for a spreadsheet: a heading row (`numberHeading`,
// then Beginning Balance, Principal, Interest, Ending Balance) and a row a line, the figures
// with 2 decimals, "." as the point and no separators or blanks, each row ending in "\n".
std::string ScheduleCsv(const std::string& numberHeading, const std::vector<ScheduleRow>& rows);

} // namespace schedules
