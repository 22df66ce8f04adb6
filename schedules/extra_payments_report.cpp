// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "extra_payments_report.h"

#include "core/number_to_text.h"
#include "reports/new_mortgage_report.h"
#include "reports/report_fonts.h"
#include "reports/report_frame.h"

#include <algorithm>
#include <string_view>

namespace schedules {

namespace {

using reports::Blanks;
using reports::Figure;

// A label of the summary, 51 characters as every label of the loan summary, so that a
// width-12 figure behind it ends in the 63rd character: 18 blanks, the text, then "$" at the
// end for an amount.
std::string Label(std::string_view text, bool dollars) {
    std::string label = Blanks(18) + std::string(text);
    label.resize(50, ' ');
    return label + (dollars ? '$' : ' ');
}

std::string Count(int value) {
    return core::NumberToText(value, 12, 0);
}

// "Page N" ending in the 72nd character, where the table's last column ends.
std::string PageLine(int page) {
    const std::string text = "Page " + std::to_string(page);
    return Blanks(72 - static_cast<int>(text.size())) + text;
}

// The table's heading: two lines of column names and an empty line.
void WriteColumnHeading(reports::ReportWriter& out) {
    out.WriteLine({"               Beginning   Principal       Extra    Interest      Ending"});
    out.WriteLine({"       Month     Balance     Payment     Payment     Payment     Balance"});
    out.WriteLine();
}

// A page's heading stands with at least this many rows under it.
constexpr int kRowsUnderHeading = 3;

} // namespace

void WriteExtraPaymentsReport(reports::ReportWriter& out, const core::Loan& loan,
                              const ExtraPaymentPlan& plan, ExtraPaymentGlobals& globals) {
    // The figures come before the rows, so the whole schedule is computed first.
    ExtraPaymentRowList list;
    const ExtraPaymentSummary summary = BuildExtraPaymentSummary(loan, plan, globals, list);

    const reports::ReportFonts& fonts = reports::AmortizationFonts();
    // Every page begins with its number, and every page of the table with the column heading
    // under it as well.
    out.SetFont(fonts.fixed.font);
    out.WriteLine({PageLine(1)});
    out.SetPageHeading([&](reports::ReportWriter& page, int number) {
        page.SetFont(fonts.fixed.font);
        page.WriteLine({PageLine(number)});
    });
    reports::WriteLoanSummary(out, fonts, loan);
    out.SetFont(fonts.fixed.font);
    out.WriteLine();
    out.WriteLine();
    out.WriteLine({Label("Monthly Extra", true), Figure(plan.MonthlyExtra, 12)});
    out.WriteLine();
    // The month goes into the label, so that no line runs past the 80 characters of a page.
    const std::string yearly = plan.YearlyMonth >= 1
                                   ? "Yearly Extra in Month " + std::to_string(plan.YearlyMonth)
                                   : std::string("Yearly Extra");
    out.WriteLine({Label(yearly, true), Figure(plan.YearlyExtra, 12)});
    for (const ExtraPaymentPlan::OneTime& payment : plan.OneTimePayments) {
        out.WriteLine();
        out.WriteLine({Label("One-Time Payment in Month " + std::to_string(payment.month), true),
                       Figure(payment.amount, 12)});
    }
    out.WriteLine();
    out.WriteLine();
    out.WriteLine({Label("Months to Pay Off", false), Count(summary.withExtras.months)});
    // The period ends where the figures end, in the 63rd character.
    const std::string period = PayOffPeriod(summary.withExtras);
    const std::string timeLabel = Blanks(18) + "Time to Pay Off";
    out.WriteLine({timeLabel,
                   Blanks(std::max(1, 63 - static_cast<int>(timeLabel.size() + period.size()))),
                   period});
    out.WriteLine();
    out.WriteLine({Label("Months Saved", false), Count(summary.monthsSaved)});
    out.WriteLine();
    out.WriteLine(
        {Label("Total Interest Paid", true), Figure(summary.withExtras.totalInterest, 12)});
    out.WriteLine();
    out.WriteLine({Label("Interest Saved", true), Figure(summary.interestSaved, 12)});
    out.WriteLine();
    out.WriteLine({Label("Total of Extras", true), Figure(summary.withExtras.totalExtra, 12)});
    for (int line = 0; line < 4; ++line) {
        out.WriteLine();
    }
    out.SetPageHeading([&](reports::ReportWriter& page, int number) {
        page.SetFont(fonts.fixed.font);
        page.WriteLine({PageLine(number)});
        WriteColumnHeading(page);
    });
    // The heading never ends a page: with the first rows on this page, or at the top of the
    // next.
    const int rowsUnder = std::min(kRowsUnderHeading, static_cast<int>(list.rows.size()));
    if (!out.KeepTogether(3 + rowsUnder)) {
        WriteColumnHeading(out);
    }
    // 9 blanks, the month in 3, five figures in 12: 72 characters, the widest that a Letter or
    // A4 page takes in the fixed font.
    for (const ExtraPaymentRow& row : list.rows) {
        out.WriteLine({Blanks(9), core::NumberToText(row.number, 3, 0), Figure(row.Balance, 12),
                       Figure(row.PrincipalPaid, 12), Figure(row.extra, 12),
                       Figure(row.InterestPaid, 12), Figure(row.EndBalance, 12)});
    }
    out.SetPageHeading(nullptr);
}

} // namespace schedules
