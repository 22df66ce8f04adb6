// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The exact money and decimals of the loan's costs, and the calendar its dates count on.
#include "loan_costs/civil_date.h"
#include "loan_costs/money.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using loan_costs::CivilDate;
using loan_costs::Decimal;

constexpr long long kOne = 1000000000000000000LL; // 10^18

struct DecimalCase {
    const char* tag;
    const char* text;
    bool read;
    bool beyond;
    long long units; // of 10^-18, when read and not beyond
};

class ReadDecimalCases : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ReadDecimalCases, TakesTheDigitsTypedExactly) {
    const DecimalCase& c = GetParam();
    const loan_costs::DecimalReading reading = loan_costs::ReadDecimal(c.text);
    EXPECT_EQ(reading.read, c.read);
    EXPECT_EQ(reading.beyond, c.beyond);
    if (c.read && !c.beyond) {
        EXPECT_TRUE(reading.value.Units() == c.units) << DecimalText(reading.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BoxTexts, ReadDecimalCases,
    ::testing::Values(
        // 3.875 has no binary form: held as the digits, not as the nearest double.
        DecimalCase{"rate_kept_as_digits", "3.875", true, false, 3875000000000000000LL},
        DecimalCase{"tenth_exact", "0.1", true, false, kOne / 10},
        DecimalCase{"negative_power", "375e-2", true, false, 3750000000000000000LL},
        DecimalCase{"lone_point_is_zero", ".", true, false, 0},
        DecimalCase{"minus_sign", "-2.5", true, false, -2500000000000000000LL},
        DecimalCase{"eighteenth_decimal_kept", "0.000000000000000001", true, false, 1},
        // Past the 18th decimal the digits round half up there.
        DecimalCase{"nineteenth_decimal_half_up", "0.0000000000000000015", true, false, 2},
        DecimalCase{"nineteenth_decimal_below_half", "0.0000000000000000014", true, false, 1},
        DecimalCase{"far_below_a_unit", "1e-40", true, false, 0},
        DecimalCase{"too_large_for_any_limit", "1e30", true, true, 0},
        DecimalCase{"trailing_blank", "5 ", false, false, 0},
        DecimalCase{"thousands_separator", "1,000", false, false, 0},
        DecimalCase{"dollar_sign", "$100", false, false, 0},
        DecimalCase{"percent_sign", "8.5%", false, false, 0},
        DecimalCase{"empty", "", false, false, 0}, DecimalCase{"lone_minus", "-", false, false, 0}),
    [](const auto& row) { return std::string(row.param.tag); });

TEST(ReadDecimal, WholeAmountsAreExact) {
    EXPECT_TRUE(loan_costs::ReadDecimal("   162000").value == Decimal::Whole(162000));
    EXPECT_TRUE(loan_costs::ReadDecimal("1.62e5").value == Decimal::Whole(162000));
}

TEST(RoundHalfUp, HalvesGoUpAndAwayFromZero) {
    EXPECT_TRUE(loan_costs::RoundHalfUp(5, 10) == 1);
    EXPECT_TRUE(loan_costs::RoundHalfUp(4, 10) == 0);
    EXPECT_TRUE(loan_costs::RoundHalfUp(15, 10) == 2);
    EXPECT_TRUE(loan_costs::RoundHalfUp(-5, 10) == -1);
    EXPECT_TRUE(loan_costs::RoundHalfUp(-4, 10) == 0);
}

TEST(CentsOf, RoundsTheExactBinaryValue) {
    // 0.125 dollars is exact in binary and a half cent above 12 cents: it goes up.
    EXPECT_EQ(loan_costs::CentsOf(0.125L), 13);
    // A hair below the half cent stays below it.
    EXPECT_EQ(loan_costs::CentsOf(std::nextafter(0.125L, 0.0L)), 12);
    EXPECT_EQ(loan_costs::CentsOf(761.784075863L), 76178);
    EXPECT_EQ(loan_costs::CentsOf(0.0L), 0);
    // Typed dollars to cents by the same rule.
    EXPECT_EQ(loan_costs::CentsOf(loan_costs::ReadDecimal("100000.005").value), 10000001);
    EXPECT_EQ(loan_costs::CentsOf(loan_costs::ReadDecimal("100000.0049").value), 10000000);
}

TEST(DollarsOf, HalfADollarGoesUp) {
    EXPECT_EQ(loan_costs::DollarsOf(104991), 1050);
    EXPECT_EQ(loan_costs::DollarsOf(96750), 968);
    EXPECT_EQ(loan_costs::DollarsOf(96749), 967);
}

TEST(MoneyText, CentsAndGroupedDollars) {
    EXPECT_EQ(loan_costs::CentsText(76178), "761.78");
    EXPECT_EQ(loan_costs::CentsText(-5), "-0.05");
    EXPECT_EQ(loan_costs::CentsTextGrouped(15993640), "159,936.40");
    EXPECT_EQ(loan_costs::CentsTextGrouped(99), "0.99");
    EXPECT_EQ(loan_costs::DollarsTextGrouped(1000000), "1,000,000");
    EXPECT_EQ(loan_costs::DecimalText(loan_costs::ReadDecimal("3.8750").value), "3.875");
    EXPECT_EQ(loan_costs::DecimalText(loan_costs::ReadDecimal("30.00").value), "30");
}

TEST(CivilDate, ReadsOnlyRealDatesWrittenYyyyMmDd) {
    EXPECT_EQ(loan_costs::ParseDate("2024-02-29"), (CivilDate{2024, 2, 29}));
    EXPECT_EQ(loan_costs::ParseDate("  2013-06-01"), (CivilDate{2013, 6, 1}));
    for (const char* text : {"2023-02-29", "2013-13-01", "2013-6-1", "2013/06/01", "2013-06-01 ",
                             "", "1899-12-31", "2013-06-00"}) {
        EXPECT_FALSE(loan_costs::ParseDate(text)) << text;
    }
}

TEST(CivilDate, AMissingDayIsTheMonthsLastDay) {
    EXPECT_EQ(loan_costs::AddMonths({2024, 1, 31}, 1), (CivilDate{2024, 2, 29}));
    EXPECT_EQ(loan_costs::AddMonths({2023, 1, 31}, 1), (CivilDate{2023, 2, 28}));
    EXPECT_EQ(loan_costs::AddMonths({2013, 3, 31}, -1), (CivilDate{2013, 2, 28}));
    EXPECT_EQ(loan_costs::AddMonths({2013, 1, 15}, -13), (CivilDate{2011, 12, 15}));
    EXPECT_EQ(loan_costs::AddMonths({2013, 4, 15}, 12), (CivilDate{2014, 4, 15}));
}

TEST(CivilDate, DaysBetweenCountsTheCalendar) {
    EXPECT_EQ(loan_costs::DaysBetween({1978, 1, 3}, {1978, 9, 15}), 255);
    EXPECT_EQ(loan_costs::DaysBetween({2024, 2, 1}, {2024, 3, 1}), 29);
    EXPECT_EQ(loan_costs::DaysBetween({2024, 3, 1}, {2024, 2, 1}), -29);
    EXPECT_EQ(loan_costs::AddDays({2023, 12, 31}, 60), (CivilDate{2024, 2, 29}));
}

} // namespace
