// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "refinance/refinance_figures.h"
#include "report_writer.h"

namespace reports {

// The refinance window's report: both loans side by side, the three results and the notes.
// MonthlySavings is set again, from Payment and ProposedPayment as they stand, just before
// its line is printed.
void WriteRefinanceReport(ReportWriter& out, const core::Loan& loan,
                          refinance::RefinanceFigures& figures);

} // namespace reports
