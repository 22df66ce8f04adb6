// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace loan_costs {

// A calendar date of the proleptic Gregorian calendar.
struct CivilDate {
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to the month's length

    friend constexpr auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// "YYYY-MM-DD" exactly (four-digit year from 1900 to 9999, leading blanks skipped as in every
// box); anything else, or a day the month does not have, is no date.
std::optional<CivilDate> ParseDate(std::string_view text);
std::string DateText(const CivilDate& date);

int DaysInMonth(int year, int month);
// `months` (of either sign) added to the date; a day the target month does not have becomes
// that month's last day (January 31 plus one month is February 28 or 29).
CivilDate AddMonths(const CivilDate& date, int months);
CivilDate AddDays(const CivilDate& date, int days);
// Days from `from` to `to` (negative when `to` comes first).
int DaysBetween(const CivilDate& from, const CivilDate& to);

} // namespace loan_costs
