// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The month-by-month table: the rows of a loan, the count of months, the snap of a nearly
// cleared balance, and what a fault leaves behind.
#include "schedules/amortization_table.h"
#include "schedules/payment_split.h"
#include "tests/core/fault_of.h"
#include "tests/schedules/schedule_recorder.h"

#include <gtest/gtest.h>

namespace {

using core_test::FaultOf;
using schedules::ScheduleGlobals;
using schedules_test::LoanOf;
using schedules_test::Recorder;

struct Built {
    ScheduleGlobals schedule;
    Recorder list;
    std::string fault;
};

Built Build(const core::Loan& loan) {
    Built built;
    built.fault =
        FaultOf([&] { schedules::BuildAmortizationTable(loan, built.schedule, built.list); });
    return built;
}

TEST(AmortizationTable, OneThousandAtTwelvePercentForAYear) {
    const Built built = Build(LoanOf(1000, 12, 100, 1));
    ASSERT_EQ(built.fault, "");
    ASSERT_EQ(built.list.lines.size(), 12u);
    // Month 11 takes only what is left; month 12 comes after the payoff and lists zeros.
    const std::pair<int, const char*> months[] = {
        {1, "  1    1000.00      90.00      10.00     910.00"},
        {2, "  2     910.00      90.90       9.10     819.10"},
        {10, " 10     156.83      98.43       1.57      58.40"},
        {11, " 11      58.40      58.40       0.58       0.00"},
        {12, " 12       0.00       0.00       0.00       0.00"},
    };
    for (const auto& [month, line] : months) {
        SCOPED_TRACE(month);
        EXPECT_EQ(built.list.lines.at(month - 1), line);
    }
    EXPECT_EQ(built.schedule.PeriodCount.value(), 12);
    EXPECT_EQ(built.schedule.Balance.value(), 0);
    EXPECT_EQ(built.schedule.EndBalance.value(), 0);
    EXPECT_EQ(built.list.clears, 1);
}

TEST(AmortizationTable, MonthsAreLifeTimesTwelveWithAFractionOfAHundredthCountedWhole) {
    const struct {
        core::Extended life;
        int months;
        const char* why;
    } cases[] = {
        {30, 360, "whole years"},
        {29.9L, 359, "358.8 + 0.99 = 359.79"},
        {10.0005L, 120, "the 0.006 of a month is dropped"},
        {0, 0, "no life, an empty list"},
        {0.0008L, 0, "0.0096 + 0.99 stays below one month"},
        {-0.5L, -5, "a negative count is kept and lists nothing"},
        {2730.55L, 32767, "the most the 16-bit count takes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Built built = Build(LoanOf(1000, 0, 0, c.life));
        ASSERT_EQ(built.fault, "");
        EXPECT_EQ(built.schedule.PeriodCount.value(), c.months);
        EXPECT_EQ(built.list.lines.size(), static_cast<std::size_t>(std::max(c.months, 0)));
        EXPECT_EQ(built.list.clears, 1);
    }
}

TEST(AmortizationTable, CountBeyondSixteenBitsStopsBeforeTheListIsTouched) {
    const struct {
        core::Extended life;
        std::string fault;
        core::Extended periodCount; // what PeriodCount holds afterwards
    } cases[] = {
        {2730.6L, core_test::kRangeCheck, 32768},
        {-2731, core_test::kRangeCheck, -32771},
        {1e9L, core_test::kInvalid, 77}, // beyond 32 bits: the cut itself faults
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        Built built;
        built.schedule.PeriodCount = 77;
        built.schedule.Balance = 5;
        built.fault = FaultOf([&] {
            schedules::BuildAmortizationTable(LoanOf(1000, 12, 100, c.life), built.schedule,
                                              built.list);
        });
        EXPECT_EQ(built.fault, c.fault);
        EXPECT_EQ(built.schedule.PeriodCount.value(), c.periodCount);
        EXPECT_EQ(built.schedule.Balance.value(), c.fault == core_test::kInvalid ? 5 : 1000);
        EXPECT_EQ(built.list.clears, 0);
        EXPECT_EQ(built.list.lines, std::vector<std::string>{"stale"});
    }
}

// At 1200 % a year the interest is the whole balance, so a balance that is never paid doubles
// every month until it no longer fits a stored number: month 28's ending balance, 2^28 * 10^30.
TEST(AmortizationTable, OverflowPartWayKeepsTheMonthsListedBefore) {
    const Built built = Build(LoanOf(1e30L, 1200, 0, 3));
    EXPECT_EQ(built.fault, core_test::kOverflow);
    EXPECT_EQ(built.list.lines.size(), 27u);
    EXPECT_EQ(built.schedule.PeriodCount.value(), 36);
    EXPECT_EQ(built.schedule.InterestPaid.value(), built.schedule.Balance.value());
}

TEST(AmortizationTable, PaymentBelowTheInterestGrowsTheBalance) {
    // Interest 1 % a month: 10.00, 10.05, 10.1005; the principal is what the payment of 5
    // leaves of it, negative.
    const Built built = Build(LoanOf(1000, 12, 5, 0.25L));
    EXPECT_EQ(built.list.lines, (std::vector<std::string>{
                                    "  1    1000.00      -5.00      10.00    1005.00",
                                    "  2    1005.00      -5.05      10.05    1010.05",
                                    "  3    1010.05      -5.10      10.10    1015.15",
                                }));
}

TEST(AmortizationTable, MonthOneThousandWidensTheLineByOne) {
    // 1 dollar a month off 1000 dollars at no interest: paid off in month 1000.
    const Built built = Build(LoanOf(1000, 0, 1, 84));
    ASSERT_EQ(built.list.lines.size(), 1008u);
    EXPECT_EQ(built.list.lines.at(998), "999       2.00       1.00       0.00       1.00");
    EXPECT_EQ(built.list.lines.at(999), "1000       1.00       1.00       0.00       0.00");
    EXPECT_EQ(built.list.lines.at(1000), "1001       0.00       0.00       0.00       0.00");
}

TEST(AmortizationTable, FigureWiderThanItsFieldWidensTheLine) {
    const Built built = Build(LoanOf(12345678901.0L, 0, 0, 0.01L));
    EXPECT_EQ(built.list.lines,
              std::vector<std::string>{"  112345678901.00       0.00       0.0012345678901.00"});
}

TEST(AmortizationTable, NearlyClearedBalanceIsSnappedToZero) {
    // One month at no interest on 1 dollar: the ending balance is what the payment leaves.
    const struct {
        core::Extended payment;
        const char* lastField;
        bool cleared;
    } cases[] = {
        {0.9902L, "       0.00", true},  // 0.0098 left
        {0.9901L, "       0.01", false}, // 0.0099 left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastField);
        const Built built = Build(LoanOf(1, 0, c.payment, 0.01L));
        ASSERT_EQ(built.list.lines.size(), 1u);
        EXPECT_EQ(built.list.lines.front().substr(36), c.lastField);
        EXPECT_EQ(built.schedule.EndBalance.value() == 0, c.cleared);
    }
}

TEST(SnapCleared, OnlyBalancesStrictlyInsideAHundredthLessAPennyBecomeZero) {
    const struct {
        core::Extended endBalance;
        bool zero;
    } cases[] = {
        {0.0098L, true},   {0.0099L, false}, {-0.0098L, true},
        {-0.0099L, false}, {1e-30L, true},   {0.01L, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.endBalance));
        const core::Real48 stored = c.endBalance;
        const core::Real48 snapped = schedules::SnapCleared(stored);
        EXPECT_EQ(snapped.value(), c.zero ? 0 : stored.value());
    }
}

} // namespace
