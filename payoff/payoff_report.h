// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "payoff_figures.h"
#include "reports/report_writer.h"

namespace payoff {

// The pay-off window's report: the question, the three rates, the breakeven rate and the rule
// for reading it.
void WritePayoffReport(reports::ReportWriter& out, const core::Loan& loan,
                       const PayoffFigures& figures);

} // namespace payoff
