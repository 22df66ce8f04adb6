// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "amortization_report.h"

#include "new_mortgage_report.h"
#include "report_fonts.h"
#include "schedule_rows.h"

namespace reports {

void WriteAmortizationReport(ReportWriter& out, const core::Loan& loan,
                             schedules::ScheduleGlobals& schedule) {
    const ReportFonts& fonts = AmortizationFonts();
    WriteLoanSummary(out, fonts, loan);
    // The summary ends in the publisher's italic font; the columns line up only in the fixed one.
    out.SetFont(fonts.fixed.font);
    for (int line = 28; line <= 31; ++line) {
        out.WriteLine();
    }
    out.WriteLine({"                 Beginning      Principal     Interest      Ending"});
    out.WriteLine({"        Month     Balance        Payment       Payment      Balance"});
    out.WriteLine();
    WriteScheduleRows(out, loan.Amount, loan.Rate, 12, loan.Payment, schedule);
}

} // namespace reports
