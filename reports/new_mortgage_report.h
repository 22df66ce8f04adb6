// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "report_fonts.h"
#include "report_writer.h"

namespace reports {

// The new-mortgage window's report: the loan's five figures as they stand and the note on
// what the payment includes, ending with the publisher line.
void WriteNewMortgageReport(ReportWriter& out, const core::Loan& loan);

// The same 27 lines in another window's fonts; the amortization report begins with them.
void WriteLoanSummary(ReportWriter& out, const ReportFonts& fonts, const core::Loan& loan);

} // namespace reports
