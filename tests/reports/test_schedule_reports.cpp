// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The amortization and bi-weekly reports: their summaries and the tables computed again
// while they print.
#include "core/fault.h"
#include "core/number_to_text.h"
#include "core/product.h"
#include "layout_checks.h"
#include "reports/report_fonts.h"
#include "schedules/amortization_report.h"
#include "schedules/biweekly_report.h"
#include "tests/support/sample_loans.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using reports_test::Blanks;
using reports_test::Dotted;
using reports_test::ExpectFontsInForce;
using reports_test::StatementRecorder;

const reports::FontDescription kStart{"previous report", 1};

// Right-aligns the digits: "910.00" in 14 gives 8 blanks and 6 characters. The digits must not be
// longer than the width, because the unsigned difference would wrap to a huge count.
std::string Field(const std::string& digits, std::size_t width) {
    return std::string(width - digits.size(), ' ') + digits;
}

// A table row: 9 blanks, the number in 3 characters, four figures in 14.
std::string Row(int number, const char* balance, const char* principal, const char* interest,
                const char* end) {
    return Blanks(9) + Field(std::to_string(number), 3) + Field(balance, 14) +
           Field(principal, 14) + Field(interest, 14) + Field(end, 14);
}

class AmortizationReport : public ::testing::Test {
protected:
    // 1000 at 12 % paid 100 a month for a year, as the amortization window's build leaves it.
    AmortizationReport() {
        loan.Amount = 1000;
        loan.Rate = 12;
        loan.Payment = 100;
        loan.Life = 1;
        loan.SumOfPayments = 1200;
        // The number of rows follows this count and not the balance, so the table has 12 rows even
        // though the last has nothing left to pay.
        schedule.PeriodCount = 12;
    }
    core::Loan loan;
    // Carries data both ways: the report takes PeriodCount from it and leaves the figures of its
    // rows in it.
    schedules::ScheduleGlobals schedule;
    StatementRecorder report{kStart};
};

TEST_F(AmortizationReport, SummaryHeadingsAndRows) {
    schedules::WriteAmortizationReport(report, loan, schedule);
    // 34 lines of summary and headings, then one for each month. The assertion ends the test here
    // on a wrong count, since reading a line that was not recorded throws.
    ASSERT_EQ(report.LineCount(), 34 + 12);
    EXPECT_EQ(report.text(5), Blanks(34) + "Quorvel  " + core::kVersionTag);
    EXPECT_EQ(report.text(10), Blanks(18) + "Payment per Period*" + Blanks(13) + "$      100.00");
    EXPECT_EQ(report.text(19), Blanks(18) + "Sum of all payments" + Blanks(13) + "$     1200.00");
    EXPECT_EQ(report.text(27), Blanks(73) + core::kPublisherNotice);
    for (int number = 28; number <= 31; ++number) {
        EXPECT_EQ(report.text(number), "");
    }
    EXPECT_EQ(report.text(32),
              "                 Beginning      Principal     Interest      Ending");
    EXPECT_EQ(report.text(33),
              "        Month     Balance        Payment       Payment      Balance");
    EXPECT_EQ(report.text(34), "");
    EXPECT_EQ(report.text(35),
              Dotted("···········1·······1000.00·········90.00·········10.00········910.00"));
    EXPECT_EQ(report.text(35).size(), 68u);
    // The 910.00 left by month 1 bears 1 % interest, 9.10; the rest of the 100 paid, 90.90, comes
    // off the balance and leaves 819.10.
    EXPECT_EQ(report.text(36), Row(2, "910.00", "90.90", "9.10", "819.10"));
    EXPECT_EQ(report.text(44), Row(10, "156.83", "98.43", "1.57", "58.40"));
    // A full payment would take 100 - 0.58 = 99.42 off the principal, but only 58.40 is owed, so
    // the principal is cut to that and the balance ends at exactly zero.
    EXPECT_EQ(report.text(45), Row(11, "58.40", "58.40", "0.58", "0.00"));
    EXPECT_EQ(report.text(46), Row(12, "0.00", "0.00", "0.00", "0.00"));
    // The globals hold the last printed row.
    EXPECT_EQ(schedule.Balance.value(), 0);
    EXPECT_EQ(schedule.EndBalance.value(), 0);
    EXPECT_EQ(schedule.PrincipalPaid.value(), 0);
    EXPECT_EQ(schedule.InterestPaid.value(), 0);
    // The count is left as it was, so the same globals can be printed from again.
    EXPECT_EQ(schedule.PeriodCount.value(), 12);
}

TEST_F(AmortizationReport, Fonts) {
    schedules::WriteAmortizationReport(report, loan, schedule);
    const reports::ReportFonts& fonts = reports::AmortizationFonts();
    ExpectFontsInForce(report, {{1, 4, kStart},
                                {5, 9, fonts.versionTag.font},
                                {10, 22, fonts.fixed.font},
                                {23, 26, fonts.note.font},
                                {27, 27, fonts.publisher.font},
                                {28, 46, fonts.fixed.font}});
}

// With a count of zero the headings are still printed, and Balance keeps its starting value
// because no row replaces it.
TEST_F(AmortizationReport, NoMonthsEndsAfterTheHeadings) {
    schedule.PeriodCount = 0;
    schedules::WriteAmortizationReport(report, loan, schedule);
    EXPECT_EQ(report.LineCount(), 34);
    EXPECT_EQ(schedule.Balance.value(), 1000); // set to the amount before the rows
}

TEST_F(AmortizationReport, ACountBeyond16BitsStopsBeforeTheFirstRow) {
    // The first whole numbers outside a signed 16-bit integer, which holds -32768 to 32767.
    for (const core::Extended count : {32768.0L, -32769.0L}) {
        SCOPED_TRACE(static_cast<double>(count));
        // A new recorder for each count, so that the line count below covers one run only.
        StatementRecorder lines{kStart};
        schedule.PeriodCount = count;
        // Caught by hand because the kind of the fault is checked as well as its type; a report
        // that returns normally reaches ADD_FAILURE.
        try {
            schedules::WriteAmortizationReport(lines, loan, schedule);
            ADD_FAILURE() << "no fault";
        } catch (const core::Fault& fault) {
            EXPECT_EQ(fault.kind(), core::FaultKind::RangeCheck);
        }
        EXPECT_EQ(lines.LineCount(), 34);
    }
}

// The first printing leaves Balance at 0, so the second gives the same rows only if the report
// starts again from the loan's amount.
TEST_F(AmortizationReport, PrintingTwiceGivesTheSameLines) {
    schedules::WriteAmortizationReport(report, loan, schedule);
    StatementRecorder again{kStart};
    schedules::WriteAmortizationReport(again, loan, schedule);
    ASSERT_EQ(again.LineCount(), report.LineCount());
    for (int number = 1; number <= report.LineCount(); ++number) {
        EXPECT_EQ(again.text(number), report.text(number));
    }
}

// The printed table takes the monthly rate first, Balance * ((Rate / 12) / 100), where the
// window's list multiplies Balance * Rate first. The two orders part in the last bit of a
// Real48 only now and then; 1300 at 6.55 percent is one such loan.
TEST_F(AmortizationReport, InterestDividesTheRateFirst) {
    loan.Amount = 1300;
    loan.Rate = 6.55L;
    // With a single row, InterestPaid still holds the interest on the full amount after printing;
    // further rows would overwrite it.
    schedule.PeriodCount = 1;
    const core::Real48 divideFirst = loan.Amount * ((loan.Rate / 12.0L) / 100.0L);
    const core::Real48 multiplyFirst = ((loan.Amount * loan.Rate) / 12.0L) / 100.0L;
    // Makes sure this loan tells the two orders apart; if both gave the same value, the check
    // below would pass for either.
    ASSERT_NE(divideFirst.value(), multiplyFirst.value());
    schedules::WriteAmortizationReport(report, loan, schedule);
    // Compares the stored values, because both orders come to about 7.0958 and would print alike
    // as 7.10.
    EXPECT_EQ(schedule.InterestPaid.value(), divideFirst.value());
}

class BiWeeklyReport : public ::testing::Test {
protected:
    // "1 000 at 13 %, 100 a month for a year", as its bi-weekly window's build leaves it.
    BiWeeklyReport() {
        using sample_loans::Value;
        loan.Amount = Value(sample.amount);
        loan.Rate = Value(sample.rate);
        loan.Payment = Value(sample.payment);
        loan.Life = Value(sample.life);
        biWeekly.PeriodsPerYear = 26;
        biWeekly.BiWeeklyPayment = Value(sample.biWeeklyPayment);
        biWeekly.BiWeeklyLife = Value(sample.biWeeklyLife);
        biWeekly.BiWeeklySum = Value(sample.biWeeklySum);
        // At 0.5 % a period, payments of 50 need 22 periods to clear 1000, the last one a part
        // payment.
        schedule.PeriodCount = 22;
    }
    // Members are initialized before the constructor's body runs, so the body can read the sample
    // although it is declared further down.
    const sample_loans::StoredLoan& sample = sample_loans::kThirteenPercentForAYear;
    core::Loan loan;
    schedules::BiWeeklyGlobals biWeekly;
    schedules::ScheduleGlobals schedule;
    StatementRecorder report{kStart};
};

TEST_F(BiWeeklyReport, SummaryHeadingsAndRows) {
    schedules::WriteBiWeeklyReport(report, loan, biWeekly, schedule);
    ASSERT_EQ(report.LineCount(), 37 + 22);
    const std::string label = Blanks(18);
    const std::vector<std::pair<int, std::string>> lines = {
        {5, Blanks(34) + "Quorvel  " + core::kVersionTag},
        {10, label + "Payment per Month (PI)" + Blanks(10) + "$      100.00"},
        {12, label + "Amount of Mortgage" + Blanks(14) + "$     1000.00"},
        {14, label + "Interest Rate per Year" + Blanks(11) + "       13.00%"},
        {17, label + "Bi-Weekly Payment*" + Blanks(14) + "$       50.00"},
        {19, label + "Life of Mortgage in years" + Blanks(8) + Blanks(2) +
                 sample.biWeeklyLife}, // 12 wide
        {22, label + "Sum of all payments" + Blanks(13) + sample.reportBiWeeklySum},
        {26, "      * Payment is one-half the Monthly Principal and Interest (PI) only--this "
             "does not include escrow payments"},
        {30, Blanks(73) + core::kPublisherNotice},
        {35, "        Payment  Beginning      Principal     Interest      Ending"},
        {36, "        Number    Balance        Payment       Payment      Balance"},
        {38, Dotted("···········1·······1000.00·········45.00··········5.00········955.00")},
    };
    for (const auto& [number, text] : lines) {
        SCOPED_TRACE("line " + std::to_string(number));
        EXPECT_EQ(report.text(number), text);
    }
    for (int number : {6, 9, 11, 13, 15, 16, 18, 20, 21, 23, 25, 27, 29, 31, 34, 37}) {
        EXPECT_EQ(report.text(number), "") << "line " << number;
    }
    EXPECT_EQ(report.line(26).pieces.size(), 1u); // one statement, one font
    // Payment 22 clears the loan; payment 21 still leaves a balance.
    EXPECT_EQ(report.text(59).substr(0, 12), Blanks(9) + " 22");
    // The ending balance starts at offset 54, after 12 characters of margin and number and three
    // figures of 14, and fills the last 14.
    EXPECT_EQ(report.text(59).substr(54), "          0.00");
    EXPECT_NE(report.text(58).substr(54), "          0.00");
    EXPECT_EQ(schedule.EndBalance.value(), 0);
    // Payment 22 began with a balance, so a zero here shows that the ending balance is carried
    // into Balance after the last row too.
    EXPECT_EQ(schedule.Balance.value(), 0);
}

TEST_F(BiWeeklyReport, Fonts) {
    schedules::WriteBiWeeklyReport(report, loan, biWeekly, schedule);
    const reports::ReportFonts& fonts = reports::BiWeeklyFonts();
    ExpectFontsInForce(report, {{1, 4, kStart},
                                {5, 9, fonts.versionTag.font},
                                {10, 25, fonts.fixed.font},
                                {26, 29, fonts.note.font},
                                {30, 30, fonts.publisher.font},
                                {31, 59, fonts.fixed.font}});
}

TEST_F(BiWeeklyReport, ACountBeyond16BitsStopsBeforeTheFirstRow) {
    schedule.PeriodCount = 40000;
    EXPECT_THROW(schedules::WriteBiWeeklyReport(report, loan, biWeekly, schedule), core::Fault);
    // The summary and headings are already written when the count is refused, so a caller is left
    // with a report that has no rows.
    EXPECT_EQ(report.LineCount(), 37);
}

} // namespace
