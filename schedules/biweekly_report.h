// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "reports/report_writer.h"
#include "schedule_globals.h"

namespace schedules {

// The bi-weekly window's report: the monthly loan, the bi-weekly results and the table of
// bi-weekly payments computed again for PeriodCount payments. The schedule globals end
// holding the last row.
void WriteBiWeeklyReport(reports::ReportWriter& out, const core::Loan& loan,
                         const BiWeeklyGlobals& biWeekly, ScheduleGlobals& schedule);

} // namespace schedules
