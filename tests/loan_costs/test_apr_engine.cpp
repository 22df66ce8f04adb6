// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The APR by the actuarial method: the regulation's own worked examples, the odd first period
// of every unit-period, the interpolation and its bisection fallback, and the refused inputs.
#include "loan_costs/apr_engine.h"
#include "loan_costs/general_apr.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using loan_costs::CivilDate;
using loan_costs::FirstPeriod;
using loan_costs::UnitPeriod;

// The APR rounded to the two decimals the regulation publishes its examples with.
std::string TwoDecimals(long double apr) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2Lf", apr);
    return text;
}

struct WorkedExample {
    const char* tag;
    loan_costs::GeneralAprTexts texts;
    const char* published; // percent, as the regulation prints it
    FirstPeriod first;
};

class AppendixJExamples : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(AppendixJExamples, ComeOutAsPublished) {
    const WorkedExample& example = GetParam();
    const auto outcome = loan_costs::ComputeGeneralApr(example.texts);
    ASSERT_TRUE(std::holds_alternative<loan_costs::GeneralApr>(outcome))
        << std::get<loan_costs::GeneralAprError>(outcome).message;
    const auto& apr = std::get<loan_costs::GeneralApr>(outcome);
    EXPECT_EQ(TwoDecimals(apr.solution.apr), example.published);
    EXPECT_FALSE(apr.solution.bisection);
    ASSERT_TRUE(apr.firstPeriod);
    EXPECT_EQ(*apr.firstPeriod, example.first);
}

// Appendix J (c): amount financed, the payments in order, the unit-period, the advance and
// first payment dates, and the APR the regulation gives.
INSTANTIATE_TEST_SUITE_P(
    RegulationZ, AppendixJExamples,
    ::testing::Values(
        WorkedExample{"c1i_monthly_regular_first_period",
                      {"5000", {"230x24"}, "month", "1978-01-10", "1978-02-10", ""},
                      "9.69",
                      {1, 0, 30}},
        WorkedExample{"c1ii_monthly_long_first_period",
                      {"6000", {"200x36"}, "month", "1978-02-10", "1978-04-01", ""},
                      "11.82",
                      {1, 19, 30}},
        WorkedExample{"c1iii_semimonthly_short_first_period",
                      {"5000", {"219.17x24"}, "semimonth", "1978-02-23", "1978-03-01", ""},
                      "10.34",
                      {0, 6, 15}},
        WorkedExample{"c1iv_quarterly_long_first_period",
                      {"10000", {"385x40"}, "quarter", "1978-05-23", "1978-10-01", ""},
                      "8.97",
                      {1, 39, 90}},
        WorkedExample{"c1v_weekly_long_first_period",
                      {"500", {"17.60x30"}, "week", "1978-03-20", "1978-04-21", ""},
                      "14.96",
                      {4, 4, 7}},
        WorkedExample{"c2i_monthly_irregular_first_payment",
                      {"5000", {"250x1", "230x23"}, "month", "1978-01-10", "1978-02-10", ""},
                      "10.08",
                      {1, 0, 30}},
        WorkedExample{"c2ii_four_weeks_long_first_period_irregular_first_payment",
                      {"400", {"39.50x1", "38.31x11"}, "4-weeks", "1978-03-18", "1978-04-20", ""},
                      "28.50",
                      {1, 5, 28}},
        WorkedExample{"c3i_monthly_irregular_final_payment",
                      {"5000", {"230x23", "280x1"}, "month", "1978-01-10", "1978-02-10", ""},
                      "10.50",
                      {1, 0, 30}},
        WorkedExample{"c3ii_two_weeks_short_first_period_irregular_final_payment",
                      {"200", {"9.50x19", "30x1"}, "2-weeks", "1978-04-03", "1978-04-11", ""},
                      "12.22",
                      {0, 8, 14}},
        WorkedExample{
            "c4i_monthly_irregular_first_and_final_payments",
            {"5000", {"250x1", "230x22", "280x1"}, "month", "1978-01-10", "1978-02-10", ""},
            "10.90",
            {1, 0, 30}},
        // No whole unit of two months: 1 month and 22 days, 52 of 60 days.
        WorkedExample{
            "c4ii_two_months_short_first_period_irregular_first_and_final",
            {"8000", {"449.36x1", "465x18", "200x1"}, "2-months", "1978-01-10", "1978-03-01", ""},
            "7.30",
            {0, 52, 60}},
        // The term of 255 days is the unit-period: 365 / 255 of them a year.
        WorkedExample{"c5i_single_advance_single_payment",
                      {"1000", {"1080x1"}, "month", "1978-01-03", "1978-09-15", ""},
                      "11.45",
                      {1, 0, 255}}),
    [](const auto& row) { return std::string(row.param.tag); });

struct OddPeriodCase {
    const char* tag;
    UnitPeriod unit;
    CivilDate advance;
    CivilDate firstPayment;
    FirstPeriod expected;
};

class OddFirstPeriods : public ::testing::TestWithParam<OddPeriodCase> {};

TEST_P(OddFirstPeriods, CountWholeUnitsBackFromTheFirstPayment) {
    const OddPeriodCase& c = GetParam();
    EXPECT_EQ(loan_costs::OddFirstPeriod(c.advance, c.firstPayment, c.unit), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryUnitPeriod, OddFirstPeriods,
    ::testing::Values(
        // 05-01 is on or after 04-15, 04-01 is not: 1 month and the 16 days 04-15 to 05-01.
        OddPeriodCase{"month_long", UnitPeriod::Month, {2013, 4, 15}, {2013, 6, 1}, {1, 16, 30}},
        OddPeriodCase{"month_short", UnitPeriod::Month, {2013, 5, 20}, {2013, 6, 1}, {0, 12, 30}},
        // March 31 less a month is February 28, the closing day itself: a regular period.
        OddPeriodCase{"month_from_a_day_february_lacks",
                      UnitPeriod::Month,
                      {2013, 2, 28},
                      {2013, 3, 31},
                      {1, 0, 30}},
        OddPeriodCase{"month_end_counted_from_the_first_payment",
                      UnitPeriod::Month,
                      {2013, 1, 31},
                      {2013, 3, 31},
                      {2, 0, 30}},
        // One month back (2 semimonths) from 03-20 is 02-20; the 19 days left hold one more.
        OddPeriodCase{
            "semimonth_long", UnitPeriod::Semimonth, {1978, 2, 1}, {1978, 3, 20}, {3, 4, 15}},
        OddPeriodCase{"week", UnitPeriod::Week, {1978, 3, 20}, {1978, 4, 21}, {4, 4, 7}},
        OddPeriodCase{"two_weeks", UnitPeriod::TwoWeeks, {2024, 1, 1}, {2024, 1, 30}, {2, 1, 14}},
        OddPeriodCase{
            "four_weeks", UnitPeriod::FourWeeks, {1978, 3, 18}, {1978, 4, 20}, {1, 5, 28}},
        OddPeriodCase{
            "two_months", UnitPeriod::TwoMonths, {1978, 1, 10}, {1978, 3, 1}, {0, 52, 60}},
        OddPeriodCase{"quarter", UnitPeriod::Quarter, {1978, 5, 23}, {1978, 10, 1}, {1, 39, 90}},
        // 03-01 is a half-year back; 02-01 one month more; the 22 days 01-10 to 02-01.
        OddPeriodCase{"half_year", UnitPeriod::HalfYear, {2024, 1, 10}, {2024, 9, 1}, {1, 52, 180}},
        // A semimonth or a multiple of a month divides 30 days a month plus the odd days:
        // 30 odd days (January 1 to 31) are two semimonths, or with 2 months one quarter.
        OddPeriodCase{"semimonth_thirty_odd_days",
                      UnitPeriod::Semimonth,
                      {2024, 1, 1},
                      {2024, 1, 31},
                      {2, 0, 15}},
        OddPeriodCase{"quarter_of_two_months_and_thirty_days",
                      UnitPeriod::Quarter,
                      {2024, 1, 1},
                      {2024, 3, 31},
                      {1, 0, 90}},
        // A month keeps up to 30 odd days as its fraction.
        OddPeriodCase{
            "month_thirty_odd_days", UnitPeriod::Month, {2024, 1, 1}, {2024, 1, 31}, {0, 30, 30}},
        // 2024-01-01 a year back; the 292 days from 2023-03-15 are no whole months: over 365.
        OddPeriodCase{
            "year_odd_days", UnitPeriod::Year, {2023, 3, 15}, {2025, 1, 1}, {1, 292, 365}},
        // From 2023-04-01 the 9 months left are whole: 9 / 12, as 270 of 360.
        OddPeriodCase{
            "year_whole_months", UnitPeriod::Year, {2023, 4, 1}, {2025, 1, 1}, {1, 270, 360}}),
    [](const auto& row) { return std::string(row.param.tag); });

struct UnitCase {
    const char* period;
    long double apr; // one payment of 1010 for 1000 a unit-period later: 1 % a unit-period
};

TEST(UnitPeriods, OnePercentAUnitPeriodIsThatTimesTheUnitsInAYear) {
    const UnitCase cases[] = {{"month", 12},   {"semimonth", 24}, {"week", 52},
                              {"2-weeks", 26}, {"4-weeks", 13},   {"2-months", 6},
                              {"quarter", 4},  {"half-year", 2},  {"year", 1}};
    for (const UnitCase& c : cases) {
        const auto outcome =
            loan_costs::ComputeGeneralApr({"1000", {"1010x1"}, c.period, "", "", ""});
        const auto& apr = std::get<loan_costs::GeneralApr>(outcome);
        EXPECT_NEAR(static_cast<double>(apr.solution.apr), static_cast<double>(c.apr), 1e-9)
            << c.period;
        EXPECT_FALSE(apr.firstPeriod) << c.period;
    }
}

loan_costs::AprEquation OnePayment(FirstPeriod first) {
    loan_costs::AprEquation equation;
    equation.amountFinanced = 100000;
    equation.payments = {{101000, 1}};
    equation.first = first;
    return equation;
}

TEST(SolveApr, AShortOddPeriodEarnsSimpleInterest) {
    // 1000 = 1010 / (1 + i / 2): i = 2 % a month.
    const auto solution = loan_costs::SolveApr(OnePayment({0, 15, 30}), 12);
    EXPECT_NEAR(static_cast<double>(solution.apr), 24.0, 1e-8);
}

TEST(SolveApr, ALongOddPeriodCompoundsItsWholeMonths) {
    // 1000 = 1010 / ((1 + i / 2) (1 + i)): i^2 / 2 + 3 i / 2 - 0.01 = 0.
    const long double i = std::sqrt(2.27L) - 1.5L;
    const auto solution = loan_costs::SolveApr(OnePayment({1, 15, 30}), 12);
    EXPECT_NEAR(static_cast<double>(solution.apr), static_cast<double>(1200 * i), 1e-8);
}

TEST(SolveApr, PaymentsThatOnlyRepayTheAmountGiveZero) {
    loan_costs::AprEquation equation;
    equation.amountFinanced = 120000;
    equation.payments = {{10000, 12}};
    const auto solution = loan_costs::SolveApr(equation, 12);
    EXPECT_EQ(solution.apr, 0);
    EXPECT_EQ(solution.iterations, 0);
}

TEST(SolveApr, BisectionTakesOverWhenTheInterpolationCannotSettle) {
    // Regulation Z (c)(1)(i) started so far off that the present values do not move.
    loan_costs::AprEquation equation;
    equation.amountFinanced = 500000;
    equation.payments = {{23000, 24}};
    const auto solution = loan_costs::SolveApr(equation, 1e12L);
    EXPECT_TRUE(solution.bisection);
    EXPECT_EQ(TwoDecimals(solution.apr), "9.69");
    const auto interpolated = loan_costs::SolveApr(equation, 12);
    EXPECT_FALSE(interpolated.bisection);
    EXPECT_NEAR(static_cast<double>(solution.apr), static_cast<double>(interpolated.apr), 1e-6);
}

TEST(SolveApr, RatesAbove1200PercentWidenTheBisection) {
    // 100 for 1100 a month later: 1000 % a month, 12000 % a year.
    loan_costs::AprEquation equation;
    equation.amountFinanced = 10000;
    equation.payments = {{110000, 1}};
    const auto solution = loan_costs::SolveApr(equation, 1e12L);
    EXPECT_TRUE(solution.bisection);
    EXPECT_NEAR(static_cast<double>(solution.apr), 12000.0, 1e-5);
}

TEST(AprText, ThreeDecimalsTrailingZerosDropped) {
    EXPECT_EQ(loan_costs::AprText(4.2744L), "4.274");
    EXPECT_EQ(loan_costs::AprText(9.6895L), "9.69"); // half up at the third decimal
    EXPECT_EQ(loan_costs::AprText(11.99999L), "12");
    EXPECT_EQ(loan_costs::AprText(0), "0");
}

TEST(IsIrregular, OnlyAChangeBetweenTheFirstAndTheLastPayment) {
    using Streams = std::vector<loan_costs::PaymentStream>;
    EXPECT_FALSE(loan_costs::IsIrregular(Streams{{100, 12}}));
    EXPECT_FALSE(loan_costs::IsIrregular(Streams{{150, 1}, {100, 10}, {80, 1}}));
    EXPECT_TRUE(loan_costs::IsIrregular(Streams{{182, 80}, {100, 280}}));
    EXPECT_TRUE(loan_costs::IsIrregular(Streams{{100, 5}, {90, 2}, {100, 5}}));
}

TEST(CheckDisclosedApr, AnEighthOfAPointOrAQuarterForAnIrregularLoan) {
    const auto at = [](const char* text) { return loan_costs::ReadDecimal(text).value; };
    EXPECT_TRUE(loan_costs::CheckDisclosedApr(at("4.399"), 4.275L, false).accurate);
    EXPECT_FALSE(loan_costs::CheckDisclosedApr(at("4.401"), 4.275L, false).accurate);
    EXPECT_TRUE(loan_costs::CheckDisclosedApr(at("4.5"), 4.275L, true).accurate);
    EXPECT_FALSE(loan_costs::CheckDisclosedApr(at("4.0"), 4.275L, true).accurate);
    EXPECT_NEAR(
        static_cast<double>(loan_costs::CheckDisclosedApr(at("4.0"), 4.275L, true).difference),
        -0.275, 1e-12);
}

struct RefusedCase {
    const char* tag;
    loan_costs::GeneralAprTexts texts;
    loan_costs::GeneralAprInput input;
    const char* message;
};

class RefusedAprInputs : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedAprInputs, OneMessageNamingTheInput) {
    const RefusedCase& c = GetParam();
    const auto outcome = loan_costs::ComputeGeneralApr(c.texts);
    ASSERT_TRUE(std::holds_alternative<loan_costs::GeneralAprError>(outcome));
    const auto& error = std::get<loan_costs::GeneralAprError>(outcome);
    EXPECT_EQ(error.input, c.input);
    EXPECT_EQ(error.message, c.message);
}

using Input = loan_costs::GeneralAprInput;

loan_costs::GeneralAprTexts Texts(const char* amount, std::vector<std::string> payments,
                                  const char* period = "month", const char* advance = "",
                                  const char* firstPayment = "", const char* disclosed = "") {
    return {amount, std::move(payments), period, advance, firstPayment, disclosed};
}
constexpr const char* kAmount = "Amount Financed must be more than $0 and at most $100,000,000";
constexpr const char* kPayment = "Each Payment must be AMOUNTxCOUNT: an amount from $0 to "
                                 "$100,000,000 and a whole count from 1";

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedAprInputs,
    ::testing::Values(
        RefusedCase{"amount_empty", Texts("", {"100x12"}), Input::AmountFinanced, kAmount},
        RefusedCase{"amount_zero", Texts("0", {"100x12"}), Input::AmountFinanced, kAmount},
        RefusedCase{"amount_below_a_cent", Texts("0.004", {"100x12"}), Input::AmountFinanced,
                    kAmount},
        RefusedCase{"amount_too_large", Texts("100000000.01", {"100x12"}), Input::AmountFinanced,
                    kAmount},
        RefusedCase{"no_payment", Texts("1000", {}), Input::Payment,
                    "Give at least one Payment as AMOUNTxCOUNT"},
        RefusedCase{"payment_without_count", Texts("1000", {"100"}), Input::Payment, kPayment},
        RefusedCase{"payment_count_zero", Texts("1000", {"100x0"}), Input::Payment, kPayment},
        RefusedCase{"payment_count_fraction", Texts("1000", {"100x1.5"}), Input::Payment, kPayment},
        RefusedCase{"payment_negative", Texts("1000", {"-100x12"}), Input::Payment, kPayment},
        RefusedCase{"too_many_payments", Texts("1000", {"1x6000", "1x4001"}), Input::Payment,
                    "There can be at most 10,000 payments"},
        RefusedCase{"period_unknown", Texts("1000", {"100x12"}, "fortnight"), Input::Period,
                    "Period must be month, semimonth, week, 2-weeks, 4-weeks, 2-months, "
                    "quarter, half-year or year"},
        RefusedCase{"advance_date_unreadable",
                    Texts("1000", {"100x12"}, "month", "1978-02-30", "1978-03-01"),
                    Input::AdvanceDate, "Advance Date must be a date written YYYY-MM-DD"},
        RefusedCase{"first_payment_date_unreadable",
                    Texts("1000", {"100x12"}, "month", "1978-02-01", "03/01/1978"),
                    Input::FirstPaymentDate,
                    "First Payment Date must be a date written YYYY-MM-DD"},
        RefusedCase{"one_date_only", Texts("1000", {"100x12"}, "month", "1978-02-01", ""),
                    Input::FirstPaymentDate,
                    "Give both the Advance Date and the First Payment Date, or neither"},
        RefusedCase{"first_payment_on_the_advance",
                    Texts("1000", {"100x12"}, "month", "1978-02-01", "1978-02-01"),
                    Input::FirstPaymentDate, "First Payment Date must be after the Advance Date"},
        RefusedCase{"disclosed_apr_negative", Texts("1000", {"100x12"}, "month", "", "", "-1"),
                    Input::DisclosedApr, "Disclosed APR must be from 0% to 10,000%"},
        RefusedCase{"payments_short_of_the_amount", Texts("1000", {"100x9"}), Input::Payment,
                    "The payments do not repay the amount financed"}),
    [](const auto& row) { return std::string(row.param.tag); });

} // namespace
