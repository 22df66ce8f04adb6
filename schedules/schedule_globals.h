// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/real48.h"

namespace schedules {

// The running row of the schedule last built or printed, shared by both schedule windows and
// their reports.
struct ScheduleGlobals {
    core::Real48 Balance;       // balance at the start of the row; then the row's ending balance
    core::Real48 EndBalance;    // balance at the end of the row
    core::Real48 PrincipalPaid; // principal part of the row's payment
    core::Real48 InterestPaid;  // interest part of the row's payment
    core::Real48 PeriodCount;   // rows of the schedule last built, a whole number
};

// The bi-weekly results, written by the bi-weekly window's build and read by its report.
struct BiWeeklyGlobals {
    core::Real48 PeriodsPerYear;  // always 26
    core::Real48 BiWeeklyPayment; // Payment / 2
    core::Real48 BiWeeklySum;     // the sum of all bi-weekly payments
    core::Real48 BiWeeklyLife;    // the life in years when paid bi-weekly
};

} // namespace schedules
