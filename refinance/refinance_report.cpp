// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "refinance_report.h"

#include "reports/report_frame.h"

namespace refinance {

using reports::Blanks;
using reports::Figure;

void WriteRefinanceReport(reports::ReportWriter& out, const core::Loan& loan,
                          RefinanceFigures& figures) {
    const reports::ReportFonts& fonts = reports::RefinanceFonts();
    reports::WriteLeadingLines(out);
    reports::WriteTitleLine(out, fonts, reports::TitleForm::B);
    out.SetFont(fonts.fixed.font);
    for (int line = 6; line <= 8; ++line) {
        out.WriteLine();
    }
    out.WriteLine({"                                            CURRENT", "        PROPOSED"});
    out.WriteLine();
    out.WriteLine({"           Interest rate per year       ", Figure(loan.Rate, 12), " %  ",
                   Figure(figures.ProposedRate, 12), " %"});
    out.WriteLine();
    out.WriteLine({"           Loan balance                $", Figure(loan.Amount, 12)});
    out.WriteLine();
    out.WriteLine({"           Monthly payment             $", Figure(loan.Payment, 12), "   $",
                   Figure(figures.ProposedPayment, 12)});
    out.WriteLine();
    out.WriteLine({"           New loan balance             ", "               $",
                   Figure(figures.NewBalance, 12)});
    out.WriteLine();
    out.WriteLine({"           New cash outlay              ", "               $",
                   Figure(figures.CashOutlay, 12)});
    out.WriteLine();
    out.WriteLine(
        {"           Life of loan in years        ", Blanks(9), Figure(figures.ProposedLife, 12)});
    out.WriteLine();
    out.WriteLine({"           Cost of Capital --or-- Discount Rate  ",
                   Figure(figures.DiscountRate, 12), " %"});
    out.WriteLine();
    out.WriteLine({"          --------------------------------", "---------------------------"});
    out.WriteLine();
    out.WriteLine({"            >>>   Net present value           $",
                   Figure(figures.NetPresentValue, 12), "   <<<"});
    out.WriteLine();
    figures.MonthlySavings = loan.Payment - figures.ProposedPayment;
    out.WriteLine({"            >>>   Savings in monthly payment  $",
                   Figure(figures.MonthlySavings, 12), "   <<<"});
    out.WriteLine();
    out.WriteLine({"            >>>   Savings in total payments   $",
                   Figure(figures.TotalSavings, 12), "   <<<"});
    for (int line = 32; line <= 34; ++line) {
        out.WriteLine();
    }
    out.SetFont(fonts.note.font);
    out.WriteLine({"      * Payment is Principal and Interest (PI) only--",
                   "this does not include escrow payments (taxes and insurance)."});
    out.WriteLine({"        Savings in monthly payments and total payments",
                   " may be misleading.  They ignore the time-value of money."});
    out.WriteLine({"        Positive values indicate a savings, while ",
                   "negative values indicate additional cost--i.e., no savings."});
    for (int line = 38; line <= 40; ++line) {
        out.WriteLine();
    }
    reports::WritePublisherLine(out, fonts, reports::TitleForm::B);
}

} // namespace refinance
