// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "new_mortgage_report.h"

#include "report_frame.h"

namespace reports {

void WriteLoanSummary(ReportWriter& out, const ReportFonts& fonts, const core::Loan& loan) {
    WriteLoanHead(out, fonts, "                  Payment per Period*             $", loan);
    out.WriteLine();
    out.WriteLine({kLifeOfMortgage, Figure(loan.Life, 12)});
    out.WriteLine();
    out.WriteLine();
    out.WriteLine({kSumOfAllPayments, Figure(loan.SumOfPayments, 12)});
    for (int line = 20; line <= 22; ++line) {
        out.WriteLine();
    }
    out.SetFont(fonts.note.font);
    // Two pieces in one statement, printed as a single line.
    out.WriteLine({"      * Payment is Principal and Interest (PI) only--",
                   "this does not include escrow payments (taxes and insurance)"});
    for (int line = 24; line <= 26; ++line) {
        out.WriteLine();
    }
    WritePublisherLine(out, fonts, TitleForm::A);
}

void WriteNewMortgageReport(ReportWriter& out, const core::Loan& loan) {
    WriteLoanSummary(out, NewMortgageFonts(), loan);
}

} // namespace reports
