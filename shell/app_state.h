// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "core/new_mortgage_solver.h"
#include "payoff/payoff_figures.h"
#include "refinance/refinance_figures.h"
#include "schedules/schedule_globals.h"

namespace shell {

// Every figure of a run, all zero at start-up. Each window receives references to exactly the
// parts it reads and writes; a test creates a fresh state of its own.
struct AppState {
    core::Loan loan;
    core::WorkCells cells;
    core::RateSearchCells rateSearch;
    schedules::ScheduleGlobals schedule;
    schedules::BiWeeklyGlobals biWeekly;
    refinance::RefinanceFigures refinance;
    payoff::PayoffFigures payoff;
};

} // namespace shell
