// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "biweekly_report.h"

#include "report_rows.h"
#include "reports/report_frame.h"

namespace schedules {

using reports::Figure;

// Prints the figures that BuildBiWeeklySchedule left in `biWeekly`, so that build has to run
// first; only the table is worked out here. `schedule` is passed writable because the rows are
// computed in it, and its PeriodCount must still be the count from that build.
void WriteBiWeeklyReport(reports::ReportWriter& out, const core::Loan& loan,
                         const BiWeeklyGlobals& biWeekly, ScheduleGlobals& schedule) {
    const reports::ReportFonts& fonts = reports::BiWeeklyFonts();
    reports::WriteLoanHead(out, fonts, "                  Payment per Month (PI)          $", loan);
    out.WriteLine();
    out.WriteLine();
    // The label is 51 characters long, so a width-12 figure behind it ends in the 63rd.
    out.WriteLine({"                  Bi-Weekly Payment*              $",
                   Figure(biWeekly.BiWeeklyPayment, 12)});
    out.WriteLine();
    out.WriteLine({reports::kLifeOfMortgage, Figure(biWeekly.BiWeeklyLife, 12)});
    out.WriteLine();
    out.WriteLine();
    out.WriteLine({reports::kSumOfAllPayments, Figure(biWeekly.BiWeeklySum, 12)});
    // The counter only repeats the call: 23 to 25 gives three blank lines.
    for (int line = 23; line <= 25; ++line) {
        out.WriteLine();
    }
    out.SetFont(fonts.note.font);
    out.WriteLine({"      * Payment is one-half the Monthly Principal and ", "Interest (PI) only--",
                   "this does not include escrow payments"});
    for (int line = 27; line <= 29; ++line) {
        out.WriteLine();
    }
    reports::WritePublisherLine(out, fonts, reports::TitleForm::A);
    // The columns line up by blanks alone, so the headings and rows need the fixed font back after
    // the note.
    out.SetFont(fonts.fixed.font);
    for (int line = 31; line <= 34; ++line) {
        out.WriteLine();
    }
    out.WriteLine({"        Payment  Beginning      Principal     Interest      Ending"});
    out.WriteLine({"        Number    Balance        Payment       Payment      Balance"});
    out.WriteLine();
    WriteScheduleRows(out, loan.Amount, loan.Rate, biWeekly.PeriodsPerYear,
                      biWeekly.BiWeeklyPayment, schedule);
}

} // namespace schedules
