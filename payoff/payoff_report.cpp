// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "payoff_report.h"

#include "reports/report_frame.h"

namespace payoff {

namespace {

// A rate: width 10 and 2 decimals behind its 49-character caption, then " %".
void WriteRateLine(reports::ReportWriter& out, std::string_view caption, core::Extended rate) {
    // A caption of 49 characters, a figure of 10 and the 2 of the suffix make 61. A rate of 7.25
    // takes 4 characters and gets 6 blanks in front, which keeps the decimals of all rows in one
    // column.
    out.WriteLine({caption, reports::Figure(rate, 10), " %"});
}

} // namespace

void WritePayoffReport(reports::ReportWriter& out, const core::Loan& loan,
                       const PayoffFigures& figures) {
    const reports::ReportFonts& fonts = reports::PayoffFonts();
    reports::WriteLeadingLines(out);
    reports::WriteTitleLine(out, fonts, reports::TitleForm::B);
    // The blanks inside the captions line up only in a fixed-width font, so this comes before the
    // rows.
    out.SetFont(fonts.fixed.font);
    for (int line = 6; line <= 8; ++line) {
        out.WriteLine();
    }
    out.WriteLine({"        Should you pay off your existing mortgage?"});
    out.WriteLine();
    WriteRateLine(out, "                    Current Interest rate:       ", loan.Rate);
    out.WriteLine();
    WriteRateLine(out,
                  "                    Marginal Tax Rate:           ", figures.MarginalTaxRate);
    out.WriteLine();
    WriteRateLine(out,
                  "                    Capital Gains Tax Rate:      ", figures.CapitalGainsTaxRate);
    out.WriteLine();
    out.WriteLine();
    WriteRateLine(out, "                    Breakeven Interest Rate:     ", figures.BreakevenRate);
    out.WriteLine();
    out.WriteLine();
    out.SetFont(fonts.note.font);
    out.WriteLine({"                   If you can earn more pretax interest",
                   " than the Breakeven Rate, Then it is NOT economical to"});
    out.WriteLine({"                   pay off your mortgage."});
    // The question to the end of the note takes 14 lines, 9 to 22. A line added above shifts these
    // bounds and the publisher line.
    for (int line = 23; line <= 25; ++line) {
        out.WriteLine();
    }
    reports::WritePublisherLine(out, fonts, reports::TitleForm::B);
}

} // namespace payoff
