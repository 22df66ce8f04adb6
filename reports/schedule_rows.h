// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/real48.h"
#include "report_writer.h"
#include "schedules/schedule_globals.h"

namespace reports {

// The printed table of a schedule, computed again row by row from the loan: PeriodCount rows,
// each left in the schedule globals as it is printed. `periodsPerYear` divides the annual
// rate (12 for months, PeriodsPerYear for bi-weekly payments).
void WriteScheduleRows(ReportWriter& out, core::Real48 amount, core::Real48 rate,
                       core::Real48 periodsPerYear, core::Real48 payment,
                       schedules::ScheduleGlobals& schedule);

} // namespace reports
