// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "schedule_row.h"

#include <string>
#include <vector>

namespace schedules {

// How a CSV file separates its fields and writes a number's decimals: the plain style, or the
// one a spreadsheet under a decimal-comma locale reads its numbers from.
struct CsvStyle {
    char separator;
    char decimal;
};
inline constexpr CsvStyle kCsvPoint{',', '.'};
inline constexpr CsvStyle kCsvDecimalComma{';', ','};

// One field of a record: a number (digits with an optional sign, point and exponent, after
// blanks that are dropped) with the style's decimal mark; any other text as it is, in double
// quotes when it holds the separator, a quote or a line end.
std::string CsvField(const std::string& text, CsvStyle style);

// A schedule as values for a spreadsheet: a heading row (`numberHeading`, then Beginning
// Balance, Principal, Interest, Ending Balance) and a row a line, the figures with 2 decimals
// and no thousands separators or blanks, each row ending in "\n".
std::string ScheduleCsv(const std::string& numberHeading, const std::vector<ScheduleRow>& rows,
                        CsvStyle style = kCsvPoint);

} // namespace schedules
