// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "schedule_globals.h"

#include <string>

namespace schedules {

// One line of a schedule: the payment's number and the running row's four figures as they
// stood when the line was listed.
struct ScheduleRow {
    int number = 0;
    core::Real48 Balance;
    core::Real48 PrincipalPaid;
    core::Real48 InterestPaid;
    core::Real48 EndBalance;
};

// The running row of the schedule globals, numbered.
ScheduleRow RowOf(int number, const ScheduleGlobals& schedule);

// The list's text of a row: the number right-aligned in 3 characters, then the four figures
// right-aligned in 11 with 2 decimals; a figure that needs more characters widens its field.
std::string ScheduleLine(const ScheduleRow& row);

} // namespace schedules
