// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "schedule_globals.h"
#include "schedule_sink.h"

namespace schedules {

// The loan paid by half its monthly payment every two weeks. A first pass over Life * 26
// payments counts those after which a balance remains and sums them all; the boxes then show
// the bi-weekly payment, the life in years of the payments needed and their sum; a second pass
// lists the payments needed, one more than the first pass looked at when the loan is never
// cleared. The schedule globals end holding the last listed payment and PeriodCount the number
// listed.
void BuildBiWeeklySchedule(const core::Loan& loan, ScheduleGlobals& schedule,
                           BiWeeklyGlobals& biWeekly, core::WorkCells& cells, BiWeeklyView& view);

} // namespace schedules
