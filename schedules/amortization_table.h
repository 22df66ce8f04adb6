// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "schedule_globals.h"
#include "schedule_sink.h"

namespace schedules {

// The table's count of months: Life * 12, a fraction of a month of 0.01 or more counted whole,
// cut toward zero; beyond 32 bits the invalid-operation fault.
core::Real48 TableMonths(const core::Loan& loan);

// The month-by-month table of the loan as it stands: PeriodCount months (Life * 12, a fraction
// of a month of 0.01 or more counted whole), each listed in `list`, which is emptied first.
// The loop runs every month, so months after the payoff list zeros. The schedule globals end
// holding the last month. A count beyond 16 bits stops the build before the list is touched.
void BuildAmortizationTable(const core::Loan& loan, ScheduleGlobals& schedule, ScheduleSink& list);

} // namespace schedules
