// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The bi-weekly results: the two passes, the three boxes, the payments needed, and what a
// fault leaves behind.
#include "schedules/biweekly_schedule.h"
#include "tests/core/fault_of.h"
#include "tests/schedules/schedule_recorder.h"
#include "tests/support/sample_loans.h"

#include <gtest/gtest.h>

namespace {

using core_test::FaultOf;
using schedules::BiWeeklyGlobals;
using schedules::ScheduleGlobals;
using schedules_test::LoanOf;
using schedules_test::Recorder;

// Holds what one build leaves behind. The build fills these fields in place, so after a fault they
// still show how far it got. The fault text is empty when the build ran through.
struct Built {
    ScheduleGlobals schedule;
    BiWeeklyGlobals biWeekly;
    core::WorkCells cells;
    Recorder view;
    std::string fault;
};

Built Build(const core::Loan& loan) {
    Built built;
    // FaultOf hands back a fault as text instead of letting it end the test. The lambda works on
    // built by reference, so whatever was stored before the fault can still be checked.
    built.fault = FaultOf([&] {
        schedules::BuildBiWeeklySchedule(loan, built.schedule, built.biWeekly, built.cells,
                                         built.view);
    });
    return built;
}

TEST(BiWeeklySchedule, ThirteenPercentForAYear) {
    using sample_loans::Value;
    const sample_loans::StoredLoan& sample = sample_loans::kThirteenPercentForAYear;
    const Built built = Build(LoanOf(Value(sample.amount), Value(sample.rate),
                                     Value(sample.payment), Value(sample.life)));
    // ASSERT, not EXPECT: after a fault the figures below would come from a half-done build.
    ASSERT_EQ(built.fault, "");
    // 21 of the 26 payments leave a balance; the 22nd clears it.
    EXPECT_EQ(built.view.boxes,
              (std::array<std::string, 3>{sample.biWeeklyPayment, sample.biWeeklyLife,
                                          sample.biWeeklySum}));
    ASSERT_EQ(built.view.lines.size(), 22u);
    // Interest is 1000 * 13 % / 26 = 5.00, which leaves 45.00 of the 50.00 payment for principal.
    EXPECT_EQ(built.view.lines.at(0), "  1    1000.00      45.00       5.00     955.00");
    EXPECT_EQ(built.view.lines.at(20), " 21      55.94      49.72       0.28       6.22");
    // The last principal is capped at the balance: 50.00 less 0.03 of interest could pay 49.97,
    // but just 6.22 is owed.
    EXPECT_EQ(built.view.lines.at(21), " 22       6.22       6.22       0.03       0.00");
    EXPECT_EQ(built.schedule.PeriodCount.value(), 22);
    EXPECT_EQ(built.schedule.EndBalance.value(), 0);
    EXPECT_EQ(built.biWeekly.PeriodsPerYear.value(), 26);
    EXPECT_EQ(built.biWeekly.BiWeeklyPayment.value(), 50);
    // The expected 22 / 26 goes through Real48 as well, because the stored life is rounded to that
    // type and would not equal the longer quotient.
    EXPECT_EQ(built.biWeekly.BiWeeklyLife.value(), core::Real48(22.0L / 26).value());
    EXPECT_EQ(built.view.clears, 1);
}

TEST(BiWeeklySchedule, PaymentsNeededAndTheirBoxes) {
    // The second box is the payments needed over 26: one gives 0.04, two give 0.08. The two cases
    // near 0.01 start from half the payment: 1.9804 / 2 = 0.9902 leaves 0.0098 of 1, and 1.9802 /
    // 2 = 0.9901 leaves 0.0099.
    const struct {
        const char* why;
        core::Loan loan;
        std::array<std::string, 3> boxes;
        std::vector<std::string> lines; // all of them, or the first and the last
    } cases[] = {
        {"Life 0: the first pass looks at nothing, the list still has the first payment",
         LoanOf(1000, 13, 100, 0),
         {"     50.00", "      0.04", "      0.00"},
         {"  1    1000.00      45.00       5.00     955.00"}},
        {"Amount 0: every payment leaves 0",
         LoanOf(0, 13, 100, 1),
         {"     50.00", "      0.04", "      0.00"},
         {"  1       0.00       0.00       0.00       0.00"}},
        {"a balance of 0.0098 after the first payment counts as cleared",
         LoanOf(1, 0, 1.9804L, 1),
         {"      0.99", "      0.04", "      0.99"},
         {"  1       1.00       0.99       0.00       0.00"}},
        {"a balance of 0.0099 does not, and takes a second payment",
         LoanOf(1, 0, 1.9802L, 1),
         {"      0.99", "      0.08", "      1.00"},
         {"  1       1.00       0.99       0.00       0.01",
          "  2       0.01       0.01       0.00       0.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Built built = Build(c.loan);
        ASSERT_EQ(built.fault, "");
        EXPECT_EQ(built.view.boxes, c.boxes);
        EXPECT_EQ(built.view.lines, c.lines);
        EXPECT_EQ(built.schedule.PeriodCount.value(), c.lines.size());
    }
}

TEST(BiWeeklySchedule, LoanNeverClearedListsOneMorePaymentThanTheFirstPassLookedAt) {
    // Nothing is paid: the interest of 0.5 % a payment is added to the balance every time, and
    // the sum of principal and interest stays 0.
    const Built built = Build(LoanOf(1000, 13, 0, 1));
    ASSERT_EQ(built.fault, "");
    EXPECT_EQ(built.view.boxes,
              (std::array<std::string, 3>{"      0.00", "      1.04", "      0.00"}));
    // The first pass looks at 26 payments without clearing the loan, so 26 + 1 = 27 are listed,
    // and the life box reads 27 / 26 = 1.04.
    ASSERT_EQ(built.view.lines.size(), 27u);
    EXPECT_EQ(built.view.lines.front(), "  1    1000.00      -5.00       5.00    1005.00");
    EXPECT_EQ(built.view.lines.back().substr(0, 3), " 27");
    EXPECT_GT(built.schedule.EndBalance.value(), 1000);
    EXPECT_EQ(built.schedule.PeriodCount.value(), 27);
}

TEST(BiWeeklySchedule, CountBeyondSixteenBitsStopsBeforeAnyBoxOrTheList) {
    // 1261 years * 26 = 32786 payments, past the 32767 that a signed 16-bit count can hold.
    const Built built = Build(LoanOf(1000, 13, 100, 1261));
    EXPECT_EQ(built.fault, core_test::kRangeCheck);
    // The count, the payment and the opening balance are stored before the range check stops the
    // build. The boxes and the list still hold their old text.
    EXPECT_EQ(built.schedule.PeriodCount.value(), 32786);
    EXPECT_EQ(built.biWeekly.PeriodsPerYear.value(), 26);
    EXPECT_EQ(built.biWeekly.BiWeeklyPayment.value(), 50);
    EXPECT_EQ(built.schedule.Balance.value(), 1000);
    EXPECT_EQ(built.view.boxes, (std::array<std::string, 3>{"stale", "stale", "stale"}));
    EXPECT_EQ(built.view.lines, std::vector<std::string>{"stale"});
    EXPECT_EQ(built.view.clears, 0);
}

TEST(BiWeeklySchedule, ThirtyTwoThousandSevenHundredSixtySevenUnclearedPaymentsOverflowTheCount) {
    // 5 dollars a payment off a billion at no interest: every one of the 32767 payments of
    // 1260.25 years leaves a balance.
    const Built built = Build(LoanOf(1e9L, 0, 10, 1260.25L));
    // One payment more than the 32767 looked at would be 32768, which no longer fits the count. By
    // then the payment box is written, but the life and sum boxes are not.
    EXPECT_EQ(built.fault, core_test::kIntegerOverflow);
    EXPECT_EQ(built.view.boxes, (std::array<std::string, 3>{"      5.00", "stale", "stale"}));
    EXPECT_EQ(built.biWeekly.BiWeeklySum.value(), 5.0L * 32767);
    EXPECT_EQ(built.schedule.PeriodCount.value(), 32767);
    EXPECT_EQ(built.view.lines, std::vector<std::string>{"stale"});
}

} // namespace
