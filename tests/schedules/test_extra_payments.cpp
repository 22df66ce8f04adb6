// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The schedule with extra payments: hand-worked loans, the plain table it must reproduce when
// every extra is 0, the figures against the plain table, and the reading of the boxes.
#include "core/number_to_text.h"
#include "schedules/amortization_table.h"
#include "schedules/extra_payment_inputs.h"
#include "schedules/extra_payments.h"
#include "tests/core/fault_of.h"
#include "tests/schedules/schedule_recorder.h"

#include <gtest/gtest.h>

namespace {

using core_test::FaultOf;
using schedules::ExtraPaymentPlan;
using schedules::ExtraPaymentRow;
using schedules::ExtraPaymentTexts;
using schedules_test::LoanOf;

// A list still holding a row of an earlier build, so a test sees whether the build cleared it.
schedules::ExtraPaymentRowList StaleList() {
    schedules::ExtraPaymentRowList list;
    list.rows.push_back({99, 1, 1, 1, 1, 1});
    return list;
}

std::vector<std::string> LinesOf(const std::vector<ExtraPaymentRow>& rows) {
    std::vector<std::string> lines;
    for (const ExtraPaymentRow& row : rows) {
        lines.push_back(schedules::ExtraPaymentLine(row));
    }
    return lines;
}

ExtraPaymentPlan Plan(core::Extended monthly, core::Extended yearly = 0, int yearlyMonth = 0,
                      std::vector<ExtraPaymentPlan::OneTime> oneTime = {}) {
    ExtraPaymentPlan plan;
    plan.MonthlyExtra = monthly;
    plan.YearlyExtra = yearly;
    plan.YearlyMonth = yearlyMonth;
    plan.OneTimePayments = std::move(oneTime);
    return plan;
}

std::string Money(core::Real48 value) {
    return core::NumberToText(value, 0, 2);
}

// Each case worked by hand from the row rule: interest a twelfth of the rate on the balance,
// the principal what the payment leaves of it (at most the balance), then the extra, at most
// what is left. Columns: month, beginning, principal, extra, interest, ending.
TEST(ExtraPaymentSchedule, HandWorkedLoans) {
    const struct {
        const char* what;
        core::Loan loan;
        ExtraPaymentPlan plan;
        std::vector<std::string> lines; // every line, or the first ones and the last
        std::size_t months;
        bool paidOff;
        const char* totalInterest;
        const char* totalExtra;
    } cases[] = {
        {"100 a month on 1000 at 12 %: month 6 clears what is left, the extra takes nothing",
         LoanOf(1000, 12, 100, 1),
         Plan(100),
         {"  1    1000.00      90.00     100.00      10.00     810.00",
          "  2     810.00      91.90     100.00       8.10     618.10",
          "  3     618.10      93.82     100.00       6.18     424.28",
          "  4     424.28      95.76     100.00       4.24     228.52",
          "  5     228.52      97.71     100.00       2.29      30.81",
          "  6      30.81      30.81       0.00       0.31       0.00"},
         6,
         true,
         "31.12", // 10 + 8.1 + 6.181 + 4.24281 + 2.2852381 + 0.308090481
         "500.00"},
        {"a yearly extra lands in months 3 and 15 only",
         LoanOf(2000, 0, 100, 2),
         Plan(0, 100, 3),
         {"  1    2000.00     100.00       0.00       0.00    1900.00",
          "  2    1900.00     100.00       0.00       0.00    1800.00",
          "  3    1800.00     100.00     100.00       0.00    1600.00",
          "  4    1600.00     100.00       0.00       0.00    1500.00",
          "  5    1500.00     100.00       0.00       0.00    1400.00",
          "  6    1400.00     100.00       0.00       0.00    1300.00",
          "  7    1300.00     100.00       0.00       0.00    1200.00",
          "  8    1200.00     100.00       0.00       0.00    1100.00",
          "  9    1100.00     100.00       0.00       0.00    1000.00",
          " 10    1000.00     100.00       0.00       0.00     900.00",
          " 11     900.00     100.00       0.00       0.00     800.00",
          " 12     800.00     100.00       0.00       0.00     700.00",
          " 13     700.00     100.00       0.00       0.00     600.00",
          " 14     600.00     100.00       0.00       0.00     500.00",
          " 15     500.00     100.00     100.00       0.00     300.00",
          " 16     300.00     100.00       0.00       0.00     200.00",
          " 17     200.00     100.00       0.00       0.00     100.00",
          " 18     100.00     100.00       0.00       0.00       0.00"},
         18,
         true,
         "0.00",
         "200.00"},
        {"two one-time payments of month 2 add up and are capped at what is left",
         LoanOf(1000, 0, 100, 1),
         Plan(0, 0, 0, {{2, 500}, {7, 1}, {2, 1000}}),
         {"  1    1000.00     100.00       0.00       0.00     900.00",
          "  2     900.00     100.00     800.00       0.00       0.00"},
         2,
         true,
         "0.00",
         "800.00"},
        {"every kind at once: 10 a month, 50 in month 1 of each year, 25 once in month 2",
         LoanOf(1000, 0, 100, 1),
         Plan(10, 50, 1, {{2, 25}}),
         {"  1    1000.00     100.00      60.00       0.00     840.00",
          "  2     840.00     100.00      35.00       0.00     705.00",
          "  3     705.00     100.00      10.00       0.00     595.00",
          "  4     595.00     100.00      10.00       0.00     485.00",
          "  5     485.00     100.00      10.00       0.00     375.00",
          "  6     375.00     100.00      10.00       0.00     265.00",
          "  7     265.00     100.00      10.00       0.00     155.00",
          "  8     155.00     100.00      10.00       0.00      45.00",
          "  9      45.00      45.00       0.00       0.00       0.00"},
         9,
         true,
         "0.00",
         "155.00"},
        {"an extra that leaves 0.0098 clears the loan by the table's snap",
         LoanOf(1, 0, 0.5L, 1),
         Plan(0.4902L),
         {"  1       1.00       0.50       0.49       0.00       0.00"},
         1,
         true,
         "0.00",
         "0.49"},
        {"one that leaves 0.0099 does not: a month more takes the rest",
         LoanOf(1, 0, 0.5L, 1),
         Plan(0.4901L),
         {"  1       1.00       0.50       0.49       0.00       0.01",
          "  2       0.01       0.01       0.00       0.00       0.00"},
         2,
         true,
         "0.00",
         "0.49"},
        {"a payment below the interest: the extra still brings the balance down",
         LoanOf(1000, 12, 5, 0.25L),
         Plan(10),
         {"  1    1000.00      -5.00      10.00      10.00     995.00",
          "  2     995.00      -4.95      10.00       9.95     989.95",  // 995 + 4.95 - 10
          "  3     989.95      -4.90      10.00       9.90     984.85"}, // 9.8995 of interest
         3,
         false,
         "29.85", // 10 + 9.95 + 9.8995
         "30.00"},
        {"nothing owed: one month of zeros ends the schedule",
         LoanOf(0, 8.5L, 768.91L, 30),
         Plan(100),
         {"  1       0.00       0.00       0.00       0.00       0.00"},
         1,
         true,
         "0.00",
         "0.00"},
        {"no months: no rows", LoanOf(1000, 12, 100, 0), Plan(100), {}, 0, false, "0.00", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        schedules::ExtraPaymentGlobals globals;
        schedules::ExtraPaymentRowList list = StaleList();
        const schedules::ScheduleTotals totals =
            schedules::BuildExtraPaymentSchedule(c.loan, c.plan, globals, list);
        EXPECT_EQ(LinesOf(list.rows), c.lines);
        EXPECT_EQ(totals.months, static_cast<int>(c.months));
        EXPECT_EQ(totals.paidOff, c.paidOff);
        EXPECT_EQ(Money(totals.totalInterest), c.totalInterest);
        EXPECT_EQ(Money(totals.totalExtra), c.totalExtra);
        if (!c.lines.empty()) {
            // The globals hold the last row.
            EXPECT_EQ(core::NumberToText(globals.schedule.EndBalance, 11, 2),
                      c.lines.back().substr(47));
            EXPECT_EQ(globals.schedule.Balance.value(), globals.schedule.EndBalance.value());
        }
    }
}

class TableLines : public schedules::ScheduleSink {
public:
    void Clear() override { rows.clear(); }
    void Append(const schedules::ScheduleRow& row) override { rows.push_back(row); }
    std::vector<schedules::ScheduleRow> rows;
};

// With every extra 0 the schedule is the amortization table, figure for figure, up to and
// including its first row that ends at 0 (or all of it when none does).
TEST(ExtraPaymentSchedule, ZeroExtrasReproduceTheTable) {
    const core::Loan loans[] = {
        LoanOf(100000, 8.5L, 768.91L, 30),   // a 30-year loan, cleared in month 360
        LoanOf(100000, 8.5L, 718.74L, 50),   // 50 years
        LoanOf(200000, 6.75L, 1297.20L, 30), // paid off in the last month with a short payment
        LoanOf(1000, 12, 100, 1),            // cleared in month 11, a row of zeros after
        LoanOf(1000, 12, 5, 0.25L),          // never cleared, the balance grows
        LoanOf(1000, 0, 1, 84),              // month 1000 widens the line
        LoanOf(123456.78L, 17.25L, 5000, 40),
        LoanOf(1, 0, 0.9902L, 1), // 0.0098 left, snapped
        LoanOf(0, 5, 100, 2),
    };
    // Zero extras in every form: none, and zeros with a month.
    const ExtraPaymentPlan zeros[] = {Plan(0), Plan(0, 0, 5, {{1, 0}, {3, 0}})};
    for (const core::Loan& loan : loans) {
        for (const ExtraPaymentPlan& plan : zeros) {
            SCOPED_TRACE(core::NumberToText(loan.Amount, 0, 2) + " at " +
                         core::NumberToText(loan.Rate, 0, 2) + "% for " +
                         core::NumberToText(loan.Life, 0, 2));
            schedules::ScheduleGlobals table;
            TableLines tableList;
            schedules::BuildAmortizationTable(loan, table, tableList);
            std::vector<ExtraPaymentRow> expected;
            for (const schedules::ScheduleRow& row : tableList.rows) {
                expected.push_back({row.number, row.Balance, row.PrincipalPaid, 0, row.InterestPaid,
                                    row.EndBalance});
                if (row.EndBalance.value() == 0) {
                    break;
                }
            }
            schedules::ExtraPaymentGlobals globals;
            schedules::ExtraPaymentRowList rows;
            schedules::BuildExtraPaymentSchedule(loan, plan, globals, rows);
            ASSERT_EQ(rows.rows.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const ExtraPaymentRow& got = rows.rows[i];
                const ExtraPaymentRow& want = expected[i];
                ASSERT_EQ(got.number, want.number);
                // Bit for bit, so the lines are the same digit for digit.
                ASSERT_EQ(got.Balance.value(), want.Balance.value()) << got.number;
                ASSERT_EQ(got.PrincipalPaid.value(), want.PrincipalPaid.value()) << got.number;
                ASSERT_EQ(got.InterestPaid.value(), want.InterestPaid.value()) << got.number;
                ASSERT_EQ(got.EndBalance.value(), want.EndBalance.value()) << got.number;
                ASSERT_EQ(got.extra.value(), 0);
            }
            EXPECT_EQ(globals.schedule.PeriodCount.value(), table.PeriodCount.value());
        }
    }
}

TEST(ExtraPaymentSummary, AgainstThePlainTable) {
    // The plain table of 1000 at 12 % clears in month 11 with 58.98 of interest (the hand-worked
    // table's interest column); 100 a month more clears it in month 6 with 31.12.
    schedules::ExtraPaymentGlobals globals;
    schedules::ExtraPaymentRowList list;
    const schedules::ExtraPaymentSummary summary =
        schedules::BuildExtraPaymentSummary(LoanOf(1000, 12, 100, 1), Plan(100), globals, list);
    EXPECT_EQ(list.rows.size(), 6u);
    EXPECT_EQ(summary.plain.months, 11);
    EXPECT_TRUE(summary.plain.paidOff);
    EXPECT_EQ(Money(summary.plain.totalInterest), "58.98");
    EXPECT_EQ(Money(summary.plain.totalExtra), "0.00");
    EXPECT_EQ(summary.withExtras.months, 6);
    EXPECT_EQ(summary.monthsSaved, 5);
    EXPECT_EQ(Money(summary.interestSaved), "27.87"); // 58.98488 - 31.11714
    EXPECT_EQ(Money(summary.withExtras.totalExtra), "500.00");
    // The build listed last leaves the globals: the schedule with extras, not the plain one.
    EXPECT_EQ(globals.schedule.EndBalance.value(), 0);
    EXPECT_EQ(Money(globals.schedule.InterestPaid), "0.31");
}

TEST(ExtraPaymentSchedule, CountBeyondSixteenBitsStopsBeforeTheListIsTouched) {
    schedules::ExtraPaymentGlobals globals;
    schedules::ExtraPaymentRowList list = StaleList();
    EXPECT_EQ(FaultOf([&] {
                  schedules::BuildExtraPaymentSchedule(LoanOf(1000, 12, 100, 2730.6L), Plan(1),
                                                       globals, list);
              }),
              core_test::kRangeCheck);
    EXPECT_EQ(LinesOf(list.rows), LinesOf(StaleList().rows));
}

TEST(YearsAndMonths, SaysEachPartOnlyWhenItIsThere) {
    const std::pair<int, const char*> cases[] = {
        {0, "0 months"},   {1, "1 month"},         {11, "11 months"},
        {12, "1 year"},    {13, "1 year 1 month"}, {275, "22 years 11 months"},
        {360, "30 years"},
    };
    for (const auto& [months, text] : cases) {
        EXPECT_EQ(schedules::YearsAndMonths(months), text);
    }
}

TEST(ExtraPaymentCsv, HasAnExtraColumnAfterPrincipal) {
    schedules::ExtraPaymentGlobals globals;
    schedules::ExtraPaymentRowList rows;
    schedules::BuildExtraPaymentSchedule(LoanOf(1000, 0, 100, 1), Plan(0, 0, 0, {{2, 800}}),
                                         globals, rows);
    EXPECT_EQ(schedules::ExtraPaymentCsv(rows.rows),
              "Month,Beginning Balance,Principal,Extra,Interest,Ending Balance\n"
              "1,1000.00,100.00,0.00,0.00,900.00\n"
              "2,900.00,100.00,800.00,0.00,0.00\n");
}

// The boxes, read in order; the first failure is the one reported, with the box's name.
TEST(ReadExtraPayments, ChecksEachBoxAndNamesTheFirstThatFails) {
    const struct {
        const char* what;
        ExtraPaymentTexts texts;
        std::string message; // empty: accepted
    } cases[] = {
        {"every box empty", {}, ""},
        {"blanks only count as empty", {"   ", " ", "  ", {{" ", "  "}}}, ""},
        {"leading blanks are skipped", {"  50", "", "", {}}, ""},
        {"a trailing blank does not convert",
         {"50 ", "", "", {}},
         "Monthly Extra must be a number"},
        {"no thousands separator", {"1,000", "", "", {}}, "Monthly Extra must be a number"},
        {"negative monthly", {"-1", "", "", {}}, "Monthly Extra cannot be negative"},
        {"negative yearly", {"", "-0.01", "1", {}}, "Yearly Extra cannot be negative"},
        {"a yearly extra needs its month",
         {"", "100", "", {}},
         "Month of Loan Year must be a whole number from 1 to 12"},
        {"month 13", {"", "", "13", {}}, "Month of Loan Year must be a whole number from 1 to 12"},
        {"month 0", {"", "100", "0", {}}, "Month of Loan Year must be a whole number from 1 to 12"},
        {"half a month",
         {"", "100", "2.5", {}},
         "Month of Loan Year must be a whole number from 1 to 12"},
        {"months 1 and 12 are inside", {"", "100", "12", {{"1", "5"}}}, ""},
        {"a zero yearly extra needs no month", {"", "0", "", {}}, ""},
        {"month past the table",
         {"", "", "", {{"361", "5"}}},
         "One-Time Payment 1 Month must be a whole number from 1 to 360"},
        {"the last month is inside", {"", "", "", {{"360", "5"}}}, ""},
        {"an amount without its month",
         {"", "", "", {{"", ""}, {"", "100"}}},
         "One-Time Payment 2 Month must be a whole number from 1 to 360"},
        {"a month without its amount pays 0", {"", "", "", {{"5", ""}}}, ""},
        {"amount of row 3 does not convert",
         {"", "", "", {{"1", "1"}, {"", ""}, {"5", "$5"}}},
         "One-Time Payment 3 Amount must be a number"},
        {"negative one-time amount",
         {"", "", "", {{"5", "-3"}}},
         "One-Time Payment 1 Amount cannot be negative"},
        {"the first failure wins",
         {"x", "", "13", {{"0", "-1"}}},
         "Monthly Extra must be a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExtraPaymentPlan plan;
        const auto refusal = schedules::ReadExtraPayments(c.texts, 360, plan);
        EXPECT_EQ(refusal ? refusal->message : "", c.message);
    }
}

TEST(ReadExtraPayments, StoresWhatTheBoxesSay) {
    ExtraPaymentPlan plan;
    const ExtraPaymentTexts texts{"25.5", "1e3", "  7", {{"", ""}, {"12", "300"}, {"12", ""}}};
    ASSERT_FALSE(schedules::ReadExtraPayments(texts, 360, plan));
    EXPECT_EQ(plan.MonthlyExtra.value(), core::Real48(25.5L).value());
    EXPECT_EQ(plan.YearlyExtra.value(), 1000);
    EXPECT_EQ(plan.YearlyMonth, 7);
    ASSERT_EQ(plan.OneTimePayments.size(), 2u); // the empty row is no payment
    EXPECT_EQ(plan.OneTimePayments[0].month, 12);
    EXPECT_EQ(plan.OneTimePayments[0].amount.value(), 300);
    EXPECT_EQ(plan.OneTimePayments[1].amount.value(), 0);
}

TEST(ReadExtraPayments, NoMonthsTakeNoOneTimePayment) {
    ExtraPaymentPlan plan;
    const auto refusal = schedules::ReadExtraPayments({"", "", "", {{"1", "5"}}}, 0, plan);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message,
              "One-Time Payment 1 Month cannot be given: the table has no months");
    EXPECT_EQ(refusal->box, schedules::ExtraPaymentRefusal::Box::OneTimeMonth);
    EXPECT_EQ(refusal->row, 1);
}

TEST(ReadExtraPayments, NumberBeyondTheStoredRangeIsTheOverflowFault) {
    ExtraPaymentPlan plan;
    EXPECT_EQ(FaultOf([&] {
                  schedules::ReadExtraPayments({"1e39", "", "", {}}, 360, plan);
              }),
              core_test::kOverflow);
}

} // namespace
