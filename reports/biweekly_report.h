// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "report_writer.h"
#include "schedules/schedule_globals.h"

namespace reports {

// The bi-weekly window's report: the monthly loan, the bi-weekly results and the table of
// bi-weekly payments computed again for PeriodCount payments. The schedule globals end
// holding the last row.
void WriteBiWeeklyReport(ReportWriter& out, const core::Loan& loan,
                         const schedules::BiWeeklyGlobals& biWeekly,
                         schedules::ScheduleGlobals& schedule);

} // namespace reports
