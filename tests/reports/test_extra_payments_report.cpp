// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The Extra Payments report: the amortization report's summary and fonts, the extras and the
// figures against the plain table, then the rows the window lists, each within a page's width.
#include "core/product.h"
#include "fake_page_device.h"
#include "layout_checks.h"
#include "reports/plain_text_writer.h"
#include "reports/report_fonts.h"
#include "reports/text_device.h"
#include "schedules/extra_payments_report.h"
#include "tests/support/sample_loans.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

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
    // The page's number first, ending where the rows end; then the amortization report's
    // summary.
    EXPECT_EQ(report.text(1), Blanks(66) + "Page 1");
    EXPECT_EQ(report.text(6), Blanks(34) + "Quorvel  " + core::kVersionTag);
    EXPECT_EQ(report.text(20), Blanks(18) + "Sum of all payments" + Blanks(13) + "$     1200.00");
    EXPECT_EQ(report.text(28), Blanks(73) + core::kPublisherNotice);
    EXPECT_EQ(report.text(29), "");
    EXPECT_EQ(report.text(30), "");
    ASSERT_EQ(report.LineCount(), 30 + static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(report.text(31 + static_cast<int>(i)), lines[i]) << "line " << 31 + i;
    }
    // The rows end in the last column of the headings, and nothing after the publisher line
    // runs past the 80 fixed-font characters of a Letter page inside its border.
    for (int number = 29; number <= report.LineCount(); ++number) {
        EXPECT_LE(report.text(number).size(), 72u) << "line " << number;
    }
    EXPECT_EQ(globals.schedule.EndBalance.value(), 0);
    EXPECT_EQ(globals.schedule.PeriodCount.value(), 12);
}

TEST_F(ExtraPaymentsReport, FontsAreTheAmortizationReports) {
    schedules::WriteExtraPaymentsReport(report, loan, plan, globals);
    const reports::ReportFonts& fonts = reports::AmortizationFonts();
    // The page's number, in the fixed font, which the summary's empty lines then begin in.
    // (The summary's first line with text, line 6, switches fonts inside the line.)
    EXPECT_EQ(report.line(6).fontAtEnd, fonts.versionTag.font);
    ExpectFontsInForce(report, {{1, 5, fonts.fixed.font},
                                {7, 10, fonts.versionTag.font},
                                {11, 23, fonts.fixed.font},
                                {24, 27, fonts.note.font},
                                {28, 28, fonts.publisher.font},
                                {29, report.LineCount(), fonts.fixed.font}});
}

TEST_F(ExtraPaymentsReport, ScheduleNeverClearedSaysSo) {
    loan.Payment = 5; // below the interest of 10
    plan = {};
    plan.MonthlyExtra = 1;
    schedules::WriteExtraPaymentsReport(report, loan, plan, globals);
    EXPECT_EQ(report.text(36), Blanks(18) + "Months to Pay Off" + Blanks(26) + "12");
    EXPECT_EQ(report.text(37), Blanks(18) + "Time to Pay Off" + Blanks(18) + "not paid off");
    EXPECT_EQ(report.LineCount(), 30 + 22 + 12); // no one-time payments, every month listed
}

// On pages of every height, from a dozen lines to a whole Letter page and so at every place
// the heading can fall: the two heading lines stand together, with at least three rows under
// them on their page; every page begins with its number, every page of the table after the
// first with the heading under it; and the rows are those of the unpaged
// report, each once, in order. (On Letter, with 100 a month and three one-time payments,
// "Beginning Principal..." used to end page 1 and "Month Balance..." begin page 2.)
TEST(ExtraPaymentsReportPages, TheHeadingKeepsItsRowsAndTopsEveryPage) {
    const sample_loans::NewMortgage& sample = sample_loans::kEightAndAHalfThirtyYears;
    core::Loan loan;
    loan.Amount = sample_loans::Value(sample.amount);
    loan.Rate = sample_loans::Value(sample.rate);
    loan.Payment = sample_loans::Value(sample.payment);
    loan.Life = sample_loans::Value(sample.life);
    loan.SumOfPayments = loan.Payment * (loan.Life * 12);
    schedules::ExtraPaymentPlan plan;
    plan.MonthlyExtra = 100;
    plan.OneTimePayments = {{12, 1000}, {24, 2000}, {36, 3000}};
    const std::string heading1 =
        "               Beginning   Principal       Extra    Interest      Ending";
    const std::string heading2 =
        "       Month     Balance     Payment     Payment     Payment     Balance";
    const auto pageLine = [](int page) {
        const std::string text = "Page " + std::to_string(page);
        return Blanks(72 - static_cast<int>(text.size())) + text;
    };

    std::vector<std::string> rows; // the rows of the report without pages
    {
        reports::PlainTextWriter text;
        schedules::ExtraPaymentGlobals globals;
        schedules::WriteExtraPaymentsReport(text, loan, plan, globals);
        std::istringstream lines(text.Text());
        bool inTable = false;
        for (std::string line; std::getline(lines, line);) {
            if (inTable && !line.empty()) {
                rows.push_back(line);
            }
            inTable = inTable || line == heading2;
        }
    }
    ASSERT_GT(rows.size(), 200u);

    // Fixed-font lines are 16 + 2 high, characters 8 wide: 80 of them across.
    for (int height = 12 * 18; height <= 1100; height += 1) {
        SCOPED_TRACE("page height " + std::to_string(height));
        reports_test::FakePageDevice page(640, height);
        reports::FontDescription font = reports::DefaultPrinterFont();
        schedules::ExtraPaymentGlobals globals;
        reports::RunJob(page, font, [&](reports::ReportWriter& out) {
            schedules::WriteExtraPaymentsReport(out, loan, plan, globals);
        });
        // The text lines of each page, top to bottom.
        std::map<int, std::map<int, std::string>> placed;
        for (const auto& drawn : page.drawn) {
            placed[drawn.page][drawn.y] += drawn.text;
        }
        std::vector<std::string> printedRows;
        int firstTablePage = 0;
        for (const auto& [number, lines] : placed) {
            std::vector<std::string> text;
            for (const auto& [y, line] : lines) {
                text.push_back(line);
            }
            // One number a page, at its top.
            ASSERT_EQ(std::count(text.begin(), text.end(), pageLine(number)), 1);
            ASSERT_EQ(text.front(), pageLine(number));
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] == heading1) {
                    firstTablePage = firstTablePage == 0 ? number : firstTablePage;
                    ASSERT_LT(i + 1, text.size());
                    ASSERT_EQ(text[i + 1], heading2);
                    ASSERT_GE(text.size() - (i + 2),
                              std::min<std::size_t>(3, rows.size() - printedRows.size()));
                    i += 1;
                } else if (firstTablePage != 0 && text[i] != pageLine(number)) {
                    printedRows.push_back(text[i]);
                }
            }
            if (firstTablePage != 0 && number > firstTablePage) {
                ASSERT_EQ(text.at(1), heading1);
            }
        }
        ASSERT_EQ(printedRows, rows);
    }
}

} // namespace
