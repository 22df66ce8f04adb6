// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "reports/report_writer.h"
#include "schedule_globals.h"

namespace schedules {

// The amortization window's report: the loan summary, then the month-by-month table computed
// again from the loan for PeriodCount months. The schedule globals end holding the last row.
void WriteAmortizationReport(reports::ReportWriter& out, const core::Loan& loan,
                             ScheduleGlobals& schedule);

} // namespace schedules
