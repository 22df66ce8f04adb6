// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The Extra Payments report: the amortization report's summary and fonts, the extras and the
// figures against the plain table, then the rows the window lists, each within a page's width.
#include "core/product.h"
#include "layout_checks.h"
#include "reports/report_fonts.h"
#include "schedules/extra_payments_report.h"

#include <gtest/gtest.h>

namespace {

using reports_test::Blanks;
using reports_test::ExpectFontsInForce;
using reports_test::StatementRecorder;

const reports::FontDescription kStart{"previous report", 1};

class ExtraPaymentsReport : public ::testing::Test {
protected:
    // 1000 at 12 % paid 100 a month over a year, as the new-mortgage window stores it, with
    // 100 more every month, 50 in month 3 of each loan year and 25 once in month 2.
    ExtraPaymentsReport() {
        loan.Amount = 1000;
        loan.Rate = 12;
        loan.Payment = 100;
        loan.Life = 1;
        loan.SumOfPayments = 1200;
        plan.MonthlyExtra = 100;
        plan.YearlyExtra = 50;
        plan.YearlyMonth = 3;
        plan.OneTimePayments = {{2, 25}};
    }
    core::Loan loan;
    schedules::ExtraPaymentPlan plan;
    schedules::ExtraPaymentGlobals globals;
    StatementRecorder report{kStart};
};

TEST_F(ExtraPaymentsReport, SummaryExtrasFiguresAndRows) {
    schedules::WriteExtraPaymentsReport(report, loan, plan, globals);
    // By hand: month 1 leaves 1000 - 90 - 100 = 810; month 2 pays 8.10 of interest, 91.90
    // and 125 more: 593.10; month 3, 5.931 of interest, 94.069 and 150: 349.031; month 4,
    // 3.49031, 96.50969 and 100: 152.52131; month 5, 1.5252131, 98.4747869 and the 54.05 left.
    const std::vector<std::string> lines = {
        Blanks(18) + "Monthly Extra" + Blanks(19) + "$      100.00",
        "",
        Blanks(18) + "Yearly Extra in Month 3" + Blanks(9) + "$       50.00",
        "",
        Blanks(18) + "One-Time Payment in Month 2" + Blanks(5) + "$       25.00",
        "",
        "",
        Blanks(18) + "Months to Pay Off" + Blanks(27) + "5",
        Blanks(18) + "Time to Pay Off" + Blanks(22) + "5 months",
        "",
        Blanks(18) + "Months Saved" + Blanks(32) + "6", // the plain table clears in month 11
        "",
        Blanks(18) + "Total Interest Paid" + Blanks(13) + "$       29.05", // 10+8.1+5.931+...
        "",
        Blanks(18) + "Interest Saved" + Blanks(18) + "$       29.94", // 58.98488 - 29.04646
        "",
        Blanks(18) + "Total of Extras" + Blanks(17) + "$      529.05",
        "",
        "",
        "",
        "",
        "               Beginning   Principal       Extra    Interest      Ending",
        "       Month     Balance     Payment     Payment     Payment     Balance",
        "",
        "           1     1000.00       90.00      100.00       10.00      810.00",
        "           2      810.00       91.90      125.00        8.10      593.10",
        "           3      593.10       94.07      150.00        5.93      349.03",
        "           4      349.03       96.51      100.00        3.49      152.52",
        "           5      152.52       98.47       54.05        1.53        0.00",
    };
    EXPECT_EQ(report.text(5), Blanks(34) + "Quorvel  " + core::kVersionTag);
    EXPECT_EQ(report.text(19), Blanks(18) + "Sum of all payments" + Blanks(13) + "$     1200.00");
    EXPECT_EQ(report.text(27), Blanks(73) + core::kPublisherNotice);
    EXPECT_EQ(report.text(28), "");
    EXPECT_EQ(report.text(29), "");
    ASSERT_EQ(report.LineCount(), 29 + static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(report.text(30 + static_cast<int>(i)), lines[i]) << "line " << 30 + i;
    }
    // The rows end in the last column of the headings, and nothing after the publisher line
    // runs past the 80 fixed-font characters of a Letter page inside its border.
    for (int number = 28; number <= report.LineCount(); ++number) {
        EXPECT_LE(report.text(number).size(), 72u) << "line " << number;
    }
    EXPECT_EQ(globals.schedule.EndBalance.value(), 0);
    EXPECT_EQ(globals.schedule.PeriodCount.value(), 12);
}

TEST_F(ExtraPaymentsReport, FontsAreTheAmortizationReports) {
    schedules::WriteExtraPaymentsReport(report, loan, plan, globals);
    const reports::ReportFonts& fonts = reports::AmortizationFonts();
    ExpectFontsInForce(report, {{1, 4, kStart},
                                {5, 9, fonts.versionTag.font},
                                {10, 22, fonts.fixed.font},
                                {23, 26, fonts.note.font},
                                {27, 27, fonts.publisher.font},
                                {28, report.LineCount(), fonts.fixed.font}});
}

TEST_F(ExtraPaymentsReport, ScheduleNeverClearedSaysSo) {
    loan.Payment = 5; // below the interest of 10
    plan = {};
    plan.MonthlyExtra = 1;
    schedules::WriteExtraPaymentsReport(report, loan, plan, globals);
    EXPECT_EQ(report.text(35), Blanks(18) + "Months to Pay Off" + Blanks(26) + "12");
    EXPECT_EQ(report.text(36), Blanks(18) + "Time to Pay Off" + Blanks(18) + "not paid off");
    EXPECT_EQ(report.LineCount(), 29 + 22 + 12); // no one-time payments, every month listed
}

} // namespace
