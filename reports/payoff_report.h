// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "payoff/payoff_figures.h"
#include "report_writer.h"

namespace reports {

// The pay-off window's report: the question, the three rates, the breakeven rate and the rule
// for reading it.
void WritePayoffReport(ReportWriter& out, const core::Loan& loan,
                       const payoff::PayoffFigures& figures);

} // namespace reports
