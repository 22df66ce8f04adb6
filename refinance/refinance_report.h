// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "refinance_figures.h"
#include "reports/report_writer.h"

namespace refinance {

// The refinance window's report: both loans side by side, the three results and the notes.
// MonthlySavings is set again, from Payment and ProposedPayment as they stand, just before
// its line is printed.
void WriteRefinanceReport(reports::ReportWriter& out, const core::Loan& loan,
                          RefinanceFigures& figures);

} // namespace refinance
