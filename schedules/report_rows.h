// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/real48.h"
#include "reports/report_writer.h"
#include "schedule_globals.h"

namespace schedules {

// The printed table of a schedule, computed again row by row from the loan: PeriodCount rows,
// each left in the schedule globals as it is printed. `periodsPerYear` divides the annual
// rate (12 for months, PeriodsPerYear for bi-weekly payments).
void WriteScheduleRows(reports::ReportWriter& out, core::Real48 amount, core::Real48 rate,
                       core::Real48 periodsPerYear, core::Real48 payment,
                       ScheduleGlobals& schedule);

} // namespace schedules
