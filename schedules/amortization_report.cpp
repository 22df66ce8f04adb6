// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "amortization_report.h"

#include "report_rows.h"
#include "reports/new_mortgage_report.h"
#include "reports/report_fonts.h"

namespace schedules {

// Prints a loan summary and a two-line column heading, then leaves the rows to WriteScheduleRows,
// which works from the loan's amount, rate and payment and is handed the shared schedule globals.
void WriteAmortizationReport(reports::ReportWriter& out, const core::Loan& loan,
                             ScheduleGlobals& schedule) {
    const reports::ReportFonts& fonts = reports::AmortizationFonts();
    reports::WriteLoanSummary(out, fonts, loan);
    out.SetFont(fonts.fixed.font);
    // The range gives four blank lines; the counter's value is not used.
    for (int line = 28; line <= 31; ++line) {
        out.WriteLine();
    }
    out.WriteLine({"                 Beginning      Principal     Interest      Ending"});
    out.WriteLine({"        Month     Balance        Payment       Payment      Balance"});
    out.WriteLine();
    WriteScheduleRows(out, loan.Amount, loan.Rate, 12, loan.Payment, schedule);
}

} // namespace schedules
