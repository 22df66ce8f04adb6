// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// What the loan really costs: the lender's schedule, mortgage insurance on the statute's
// dates, the disclosure figures, and the refused inputs.
#include "loan_costs/lender_schedule.h"
#include "loan_costs/loan_costs.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>

namespace {

using Box = loan_costs::LoanCostsBox;
using loan_costs::CivilDate;
using loan_costs::LoanCosts;

loan_costs::LoanCostsTexts Texts(std::initializer_list<std::pair<Box, const char*>> typed) {
    loan_costs::LoanCostsTexts texts;
    for (const auto& [box, text] : typed) {
        texts[box] = text;
    }
    return texts;
}

LoanCosts Computed(const loan_costs::LoanCostsTexts& texts) {
    const loan_costs::LoanCostsOutcome outcome = loan_costs::ComputeLoanCosts(texts);
    if (const auto* error = std::get_if<loan_costs::LoanCostsError>(&outcome)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    return std::get<LoanCosts>(outcome);
}

// The consumer bureau's sample Loan Estimate: 162,000 at 3.875 % for 30 years on a 180,000
// sale price, mortgage insurance of 82 a month, escrow of 105.30 taxes and 100.83 insurance.
loan_costs::LoanCostsTexts SampleLoanEstimate() {
    return Texts({{Box::LoanAmount, "162000"},
                  {Box::InterestRate, "3.875"},
                  {Box::Life, "30"},
                  {Box::Points, "0.25"},
                  {Box::Fees, "1397"},
                  {Box::OtherCosts, "3870"},
                  {Box::PrepaidInterestDays, "15"},
                  {Box::DayBasis, "360"},
                  {Box::PropertyValue, "180000"},
                  {Box::MortgageInsurance, "82"},
                  {Box::PropertyTax, "1263.60"},
                  {Box::HomeInsurance, "1209.96"}});
}

TEST(SampleLoanEstimate, ComesOutAsPublished) {
    const LoanCosts costs = Computed(SampleLoanEstimate());
    EXPECT_EQ(costs.payment, 76178); // Monthly Principal & Interest $761.78
    ASSERT_TRUE(costs.insurance);
    // Projected Payments: $1,050 in years 1-7 with insurance, $968 in years 8-30 without.
    EXPECT_EQ(loan_costs::DollarsOf(costs.monthlyFirst), 1050);
    EXPECT_EQ(loan_costs::DollarsOf(costs.monthlyAfterInsurance), 968);
    EXPECT_EQ(loan_costs::DollarsOf(costs.escrow), 206);
    const int lastInsured = costs.insurance->payments;
    EXPECT_EQ((lastInsured - 1) / 12 + 1, 7) << "the last payment with insurance is in year 7";
    EXPECT_EQ(costs.schedule[static_cast<std::size_t>(lastInsured - 1)].total, 104991);
    EXPECT_EQ(costs.schedule[static_cast<std::size_t>(lastInsured)].total, 96791);
    // Prepaid interest $17.44 a day for 15 days; In 5 Years $15,773 principal paid off.
    EXPECT_EQ(costs.perDiemInterest, 1744);
    EXPECT_EQ(costs.prepaidInterest, 26160);
    EXPECT_EQ(costs.inFiveYearsPrincipal, 15773);
    EXPECT_EQ(costs.points, 40500);
}

TEST(SampleLoanEstimate, InsuranceOnTheStatutesDates) {
    const LoanCosts costs = Computed(SampleLoanEstimate());
    // Worked in exact decimals by the schedule's rule: B_67 = 144,180.57 and B_68 = 143,884.37
    // around 80 % of 180,000 (144,000); B_79 = 140,562.39 and B_80 = 140,254.51 around 78 %
    // (140,400).
    EXPECT_EQ(costs.schedule[66].balance, 14418057);
    EXPECT_EQ(costs.schedule[67].balance, 14388437);
    EXPECT_EQ(costs.schedule[78].balance, 14056239);
    EXPECT_EQ(costs.schedule[79].balance, 14025451);
    EXPECT_EQ(costs.insurance->requestPayment, 68);
    EXPECT_EQ(costs.insurance->terminationPayment, 80);
    EXPECT_EQ(costs.insurance->midpointPayment, 180);
    EXPECT_EQ(costs.insurance->payments, 80);
    EXPECT_EQ(costs.insurance->total, 80 * 8200);
    EXPECT_EQ(costs.schedule[79].insurance, 8200);
    EXPECT_EQ(costs.schedule[80].insurance, 0);
    EXPECT_TRUE(costs.irregular);
}

// 1000 at 12 % for a year: P = cents(10 / (1 - 1.01^-12)) = 88.85; the balances 921.15,
// 841.51, 761.08, 679.84 (interest 10.00, 9.21, 8.42, 7.61).
loan_costs::LoanCostsTexts SmallLoan(const char* value, const char* premium) {
    return Texts({{Box::LoanAmount, "1000"},
                  {Box::InterestRate, "12"},
                  {Box::Life, "1"},
                  {Box::PropertyValue, value},
                  {Box::MortgageInsurance, premium},
                  {Box::ClosingDate, "2023-12-31"},
                  {Box::FirstPaymentDate, "2024-01-31"}});
}

TEST(LenderSchedule, InterestToTheCentOnTheBalance) {
    const auto rows = loan_costs::LenderSchedule(100000, loan_costs::ReadDecimal("12").value, 12);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].payment, 8885);
    const loan_costs::Cents balances[] = {92115, 84151, 76108, 67984};
    const loan_costs::Cents interest[] = {1000, 921, 842, 761};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(rows[k].balance, balances[k]) << k + 1;
        EXPECT_EQ(rows[k].interest, interest[k]) << k + 1;
        EXPECT_EQ(rows[k].principal, rows[k].payment - rows[k].interest);
    }
    EXPECT_EQ(rows.back().balance, 0);
    EXPECT_EQ(rows.back().payment, rows.back().principal + rows.back().interest);
}

TEST(LenderSchedule, TheLastPaymentTakesOnlyWhatIsLeft) {
    // 1000 at 12 % for 3 months: 340.02 a month; 669.98, then 336.66 and 3.37 interest.
    const auto rows = loan_costs::LenderSchedule(100000, loan_costs::ReadDecimal("12").value, 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].payment, 34002);
    EXPECT_EQ(rows[1].balance, 33666);
    EXPECT_EQ(rows[2].interest, 337);
    EXPECT_EQ(rows[2].payment, 34003);
}

TEST(LenderSchedule, TheSmallestRateIsAlmostNone) {
    // 10^-18 % a year: (1 + r)^-3 is 1 in the 80-bit format, 1 - (1 + r)^-3 is not 0.
    const auto rows = loan_costs::LenderSchedule(
        100000, loan_costs::ReadDecimal("0.000000000000000001").value, 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].payment, 33333);
    EXPECT_EQ(rows[2].payment, 33334);
}

TEST(LenderSchedule, ZeroRateAndAnEarlyEnd) {
    // cents(0.15 / 6) = 0.03 (half up): the balance is paid off with payment 5 of 6.
    const auto rows = loan_costs::LenderSchedule(15, loan_costs::Decimal(), 6);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.back().payment, 3);
    EXPECT_EQ(rows.back().balance, 0);
    // 1000 over 3 months: 333.33, 333.33, then the 333.34 left.
    const auto thirds = loan_costs::LenderSchedule(100000, loan_costs::Decimal(), 3);
    ASSERT_EQ(thirds.size(), 3u);
    EXPECT_EQ(thirds[0].payment, 33333);
    EXPECT_EQ(thirds[2].payment, 33334);
}

struct InsuranceCase {
    const char* tag;
    const char* value;
    int request;
    int termination;
    int payments;
};

class InsuranceEnds : public ::testing::TestWithParam<InsuranceCase> {};

TEST_P(InsuranceEnds, AtTheTerminationPaymentOrTheMidpoint) {
    const InsuranceCase& c = GetParam();
    const LoanCosts costs = Computed(SmallLoan(c.value, "10"));
    ASSERT_TRUE(costs.insurance);
    EXPECT_EQ(costs.insurance->requestPayment, c.request);
    EXPECT_EQ(costs.insurance->terminationPayment, c.termination);
    EXPECT_EQ(costs.insurance->midpointPayment, 6);
    EXPECT_EQ(costs.insurance->payments, c.payments);
    EXPECT_EQ(costs.insurance->total, 1000 * c.payments);
    for (const auto& row : costs.schedule) {
        EXPECT_EQ(row.insurance, row.month <= c.payments ? 1000 : 0) << row.month;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SmallLoan, InsuranceEnds,
    ::testing::Values(
        // 80 % of 960 is 768 (B_3 = 761.08); 78 % is 748.80 (B_4 = 679.84).
        InsuranceCase{"ends_at_78_percent", "960", 3, 4, 4},
        // 80 % of 1060 is 848 (B_2 = 841.51); 78 % is 826.80, which B_2 is still above.
        InsuranceCase{"request_before_the_end", "1060", 2, 3, 3},
        // 80 % of 1160 is 928 (B_1 = 921.15); 78 % is 904.80 (B_2 = 841.51).
        InsuranceCase{"request_at_the_first_payment", "1160", 1, 2, 2},
        // 80 % of 1250 is 1000 = L: the loan may be cancelled from payment 1; 78 % is 975.
        InsuranceCase{"cancellable_at_once", "1250", 1, 1, 1},
        // 78 % of 1282.06 is 1000.0068: no payment carries insurance.
        InsuranceCase{"never_starts", "1282.06", 1, 0, 0}),
    [](const auto& row) { return std::string(row.param.tag); });

TEST(MortgageInsurance, EndsAtTheMidpointWhenThe78PercentComesLater) {
    // 97 % of the value at 10 %: after 180 of 360 payments the balance is still about 79 %
    // of the value, above 78 %, so the midpoint ends the insurance.
    const LoanCosts costs = Computed(Texts({{Box::LoanAmount, "97000"},
                                            {Box::InterestRate, "10"},
                                            {Box::Life, "30"},
                                            {Box::PropertyValue, "100000"},
                                            {Box::MortgageInsurance, "50"}}));
    ASSERT_TRUE(costs.insurance);
    EXPECT_GT(costs.insurance->terminationPayment, 180);
    EXPECT_EQ(costs.insurance->midpointPayment, 180);
    EXPECT_EQ(costs.insurance->payments, 180);
    EXPECT_GT(costs.schedule[179].balance, 7800000);
    EXPECT_EQ(costs.schedule[179].insurance, 5000);
    EXPECT_EQ(costs.schedule[180].insurance, 0);
}

TEST(MortgageInsurance, TheMidpointOfAnOddNumberOfPaymentsRoundsUp) {
    const LoanCosts costs = Computed(Texts({{Box::LoanAmount, "100000"},
                                            {Box::InterestRate, "6"},
                                            {Box::Life, "2.75"},
                                            {Box::PropertyValue, "100000"},
                                            {Box::MortgageInsurance, "50"}}));
    EXPECT_EQ(costs.months, 33);
    EXPECT_EQ(costs.insurance->midpointPayment, 17);
}

TEST(MortgageInsurance, TheRateGivesThePremium) {
    // cents(162000 x 0.55 / 1200) = 74.25.
    auto texts = SampleLoanEstimate();
    texts[Box::MortgageInsurance] = "";
    texts[Box::MortgageInsuranceRate] = "0.55";
    const LoanCosts costs = Computed(texts);
    EXPECT_EQ(costs.insurance->monthly, 7425);
}

TEST(MortgageInsurance, NoneNeededAt80PercentOrLess) {
    const LoanCosts at80 = Computed(SmallLoan("1250", ""));
    EXPECT_FALSE(at80.insurance);
    EXPECT_TRUE(at80.noInsuranceNeeded);
    const LoanCosts above80 = Computed(SmallLoan("1249.99", ""));
    EXPECT_FALSE(above80.insurance);
    EXPECT_FALSE(above80.noInsuranceNeeded);
    EXPECT_FALSE(above80.irregular);
}

TEST(MortgageInsurance, DueDatesOfTheRequestTerminationAndMidpoint) {
    // Payment k falls k - 1 months after January 31: the 31st, or the month's last day.
    const LoanCosts costs = Computed(SmallLoan("960", "10"));
    ASSERT_TRUE(costs.dates);
    EXPECT_EQ(costs.dates->request, (CivilDate{2024, 3, 31}));
    EXPECT_EQ(costs.dates->termination, (CivilDate{2024, 4, 30}));
    EXPECT_EQ(costs.dates->midpoint, (CivilDate{2024, 6, 30}));
    const LoanCosts never = Computed(SmallLoan("1282.06", "10"));
    EXPECT_FALSE(never.dates->termination);
}

TEST(Disclosure, PrepaidChargesAmountFinancedAndTip) {
    // 1000 at 12 % for 3 months, 10 days of prepaid interest at cents(1000 x 0.12 / 365) =
    // 0.33, 2 points and 15 of fees: prepaid finance charges 20 + 15 + 3.30.
    const LoanCosts costs = Computed(Texts({{Box::LoanAmount, "1000"},
                                            {Box::InterestRate, "12"},
                                            {Box::Life, "0.25"},
                                            {Box::Points, "2"},
                                            {Box::Fees, "15"},
                                            {Box::OtherCosts, "40"},
                                            {Box::PrepaidInterestDays, "10"}}));
    EXPECT_EQ(costs.perDiemInterest, 33);
    EXPECT_EQ(costs.prepaidFinanceCharges, 3830);
    EXPECT_EQ(costs.amountFinanced, 96170);
    EXPECT_EQ(costs.totalOfPayments, 102007);
    EXPECT_EQ(costs.financeCharge, 102007 - 96170);
    // (20.07 interest + 3.30 prepaid) / 1000 = 2.337 %.
    EXPECT_EQ(loan_costs::TipText(costs.tipThousandths), "2.337");
    // Three payments only: all of them, the points, the fees and the other costs.
    EXPECT_EQ(costs.inFiveYearsTotal, loan_costs::DollarsOf(102007 + 2000 + 1500 + 4000));
    EXPECT_EQ(costs.inFiveYearsPrincipal, 1000);
    EXPECT_FALSE(costs.firstPeriod);
}

TEST(Disclosure, AZeroRateWithFeesStillHasAnApr) {
    const LoanCosts costs = Computed(Texts({{Box::LoanAmount, "1200"},
                                            {Box::InterestRate, "0"},
                                            {Box::Life, "1"},
                                            {Box::Fees, "12"}}));
    EXPECT_EQ(costs.payment, 10000);
    EXPECT_EQ(costs.totalInterest, 0);
    EXPECT_EQ(loan_costs::TipText(costs.tipThousandths), "0.000");
    EXPECT_EQ(costs.financeCharge, 1200);
    EXPECT_GT(costs.apr.apr, 1.8L);
    EXPECT_LT(costs.apr.apr, 1.9L);
    const LoanCosts free =
        Computed(Texts({{Box::LoanAmount, "1200"}, {Box::InterestRate, "0"}, {Box::Life, "1"}}));
    EXPECT_EQ(free.apr.apr, 0);
    EXPECT_EQ(loan_costs::AprText(free.apr.apr), "0");
}

TEST(Disclosure, AnOddFirstPeriodMovesTheApr) {
    auto texts = SampleLoanEstimate();
    const LoanCosts regular = Computed(texts);
    texts[Box::ClosingDate] = "2013-04-15";
    texts[Box::FirstPaymentDate] = "2013-06-01";
    const LoanCosts longer = Computed(texts);
    ASSERT_TRUE(longer.firstPeriod);
    EXPECT_EQ(*longer.firstPeriod, (loan_costs::FirstPeriod{1, 16, 30}));
    EXPECT_LT(longer.apr.apr, regular.apr.apr); // the payments come later
    texts[Box::ClosingDate] = "2013-05-20";
    const LoanCosts shorter = Computed(texts);
    EXPECT_EQ(*shorter.firstPeriod, (loan_costs::FirstPeriod{0, 12, 30}));
    EXPECT_GT(shorter.apr.apr, regular.apr.apr);
}

TEST(Disclosure, PointsAndFeesAtTheirLimits) {
    auto texts = Texts({{Box::LoanAmount, "1000"},
                        {Box::InterestRate, "5"},
                        {Box::Life, "1"},
                        {Box::Points, "10"},
                        {Box::Fees, "899.99"}});
    const LoanCosts costs = Computed(texts);
    EXPECT_EQ(costs.points, 10000);
    EXPECT_EQ(costs.amountFinanced, 1);
    texts[Box::Fees] = "900";
    EXPECT_EQ(std::get<loan_costs::LoanCostsError>(loan_costs::ComputeLoanCosts(texts)),
              (loan_costs::LoanCostsError{
                  Box::Fees, "Prepaid finance charges must be less than the loan amount"}));
}

TEST(Tolerance, TheLendersFiguresAgainstTheComputedOnes) {
    auto texts = SampleLoanEstimate();
    const LoanCosts plain = Computed(texts);
    const std::string exactCharge = loan_costs::CentsText(plain.financeCharge - 10000);
    texts[Box::DisclosedFinanceCharge] = exactCharge.c_str();
    texts[Box::DisclosedApr] = "4.5";
    const LoanCosts checked = Computed(texts);
    ASSERT_TRUE(checked.tolerance);
    EXPECT_TRUE(*checked.tolerance->financeChargeAccurate) << "$100 under is still accurate";
    EXPECT_EQ(*checked.tolerance->financeChargeDifference, -10000);
    // Insurance that ends makes the loan irregular: a quarter point either way.
    EXPECT_TRUE(checked.tolerance->apr->accurate);
    EXPECT_EQ(checked.tolerance->apr->allowed, 0.25L);
    texts[Box::DisclosedFinanceCharge] = loan_costs::CentsText(plain.financeCharge - 10001);
    EXPECT_FALSE(*Computed(texts).tolerance->financeChargeAccurate);
}

struct RefusedCase {
    const char* tag;
    Box box;
    const char* text;
    const char* message;
};

class RefusedInputs : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedInputs, OneMessageNamingTheBox) {
    const RefusedCase& c = GetParam();
    auto texts = SmallLoan("960", "10");
    texts[c.box] = c.text;
    const auto outcome = loan_costs::ComputeLoanCosts(texts);
    ASSERT_TRUE(std::holds_alternative<loan_costs::LoanCostsError>(outcome));
    EXPECT_EQ(std::get<loan_costs::LoanCostsError>(outcome),
              (loan_costs::LoanCostsError{c.box, c.message}));
}

constexpr const char* kAmount = "Loan Amount must be more than $0 and at most $100,000,000";
constexpr const char* kRate = "Interest Rate must be from 0% to 100%";
constexpr const char* kLife =
    "Life of Loan must be more than 0 and at most 50 years, in whole months";
constexpr const char* kDays = "Prepaid Interest Days must be a whole number from 0 to 60";
constexpr const char* kOrder =
    "First Payment Date must be after the Closing Date and at most 12 months after it";

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedInputs,
    ::testing::Values(
        RefusedCase{"amount_empty", Box::LoanAmount, "", kAmount},
        RefusedCase{"amount_zero", Box::LoanAmount, "0", kAmount},
        RefusedCase{"amount_under_half_a_cent", Box::LoanAmount, "0.004", kAmount},
        RefusedCase{"amount_above_the_limit", Box::LoanAmount, "100000000.01", kAmount},
        RefusedCase{"amount_with_separator", Box::LoanAmount, "1,000", kAmount},
        RefusedCase{"rate_negative", Box::InterestRate, "-0.001", kRate},
        RefusedCase{"rate_above_100", Box::InterestRate, "100.0001", kRate},
        RefusedCase{"rate_with_percent_sign", Box::InterestRate, "12%", kRate},
        RefusedCase{"life_zero", Box::Life, "0", kLife},
        RefusedCase{"life_above_50", Box::Life, "50.0833333", kLife},
        RefusedCase{"life_not_whole_months", Box::Life, "30.01", kLife},
        RefusedCase{"points_above_10", Box::Points, "10.001",
                    "Points must be from 0% to 10% of the loan amount"},
        RefusedCase{"fees_negative", Box::Fees, "-1",
                    "Finance Charge Fees must be from $0 to $100,000,000"},
        RefusedCase{"other_costs_unreadable", Box::OtherCosts, "abc",
                    "Other Loan Costs must be from $0 to $100,000,000"},
        RefusedCase{"days_above_60", Box::PrepaidInterestDays, "61", kDays},
        RefusedCase{"days_fraction", Box::PrepaidInterestDays, "1.5", kDays},
        RefusedCase{"day_basis_other", Box::DayBasis, "364", "Day Basis must be 365 or 360"},
        RefusedCase{"closing_date_unreadable", Box::ClosingDate, "2023-12-32",
                    "Closing Date must be a date written YYYY-MM-DD"},
        RefusedCase{"first_payment_date_unreadable", Box::FirstPaymentDate, "31.01.2024",
                    "First Payment Date must be a date written YYYY-MM-DD"},
        RefusedCase{"first_payment_date_missing", Box::FirstPaymentDate, "",
                    "Give both the Closing Date and the First Payment Date, or neither"},
        RefusedCase{"first_payment_on_closing", Box::FirstPaymentDate, "2023-12-31", kOrder},
        RefusedCase{"first_payment_beyond_12_months", Box::FirstPaymentDate, "2025-01-01", kOrder},
        RefusedCase{"value_missing_with_insurance", Box::PropertyValue, "",
                    "Property Value must be more than $0 and at most $100,000,000"},
        RefusedCase{"premium_negative", Box::MortgageInsurance, "-10",
                    "Mortgage Insurance must be from $0 to $100,000,000 a month"},
        RefusedCase{"insurance_rate_and_premium", Box::MortgageInsuranceRate, "0.5",
                    "Type the Mortgage Insurance premium or its rate, not both"},
        RefusedCase{"insurance_rate_above_5", Box::MortgageInsuranceRate, "5.01",
                    "Mortgage Insurance Rate must be from 0% to 5% of the loan amount"},
        RefusedCase{"tax_negative", Box::PropertyTax, "-0.01",
                    "Property Tax must be from $0 to $100,000,000"},
        RefusedCase{"home_insurance_unreadable", Box::HomeInsurance, "$900",
                    "Homeowner's Insurance must be from $0 to $100,000,000"},
        RefusedCase{"dues_negative", Box::Dues, "-5", "Dues must be from $0 to $100,000,000"},
        RefusedCase{"disclosed_apr_above_100", Box::DisclosedApr, "101",
                    "Disclosed APR must be from 0% to 100%"},
        RefusedCase{"disclosed_finance_charge_negative", Box::DisclosedFinanceCharge, "-1",
                    "Disclosed Finance Charge must be from $0 to $10,000,000,000"}),
    [](const auto& row) { return std::string(row.param.tag); });

TEST(RefusedInputs, TheFirstFailingBoxInOrderIsTheOneNamed) {
    auto texts = SmallLoan("960", "10");
    texts[Box::Dues] = "-1";
    texts[Box::Points] = "11";
    texts[Box::InterestRate] = "101";
    EXPECT_EQ(std::get<loan_costs::LoanCostsError>(loan_costs::ComputeLoanCosts(texts)).box,
              Box::InterestRate);
    // The value is checked before the premium whose box does not read.
    texts = SmallLoan("", "ten");
    EXPECT_EQ(std::get<loan_costs::LoanCostsError>(loan_costs::ComputeLoanCosts(texts)).box,
              Box::PropertyValue);
    texts = SmallLoan("", "0");
    EXPECT_TRUE(std::holds_alternative<LoanCosts>(loan_costs::ComputeLoanCosts(texts)));
}

} // namespace

namespace {

TEST(LenderSchedule, EveryLoanIsRepaidToTheCent) {
    // The principal parts add up to the loan, the balance ends at 0, and without charges the
    // APR is the note rate but for the cents of rounding.
    for (const char* amount : {"1000", "162000", "99999.99", "100000000"}) {
        for (const char* rate : {"0", "0.001", "3.875", "12", "100"}) {
            for (const char* life : {"0.25", "1", "15", "30", "50"}) {
                loan_costs::LoanCostsTexts texts;
                texts[Box::LoanAmount] = amount;
                texts[Box::InterestRate] = rate;
                texts[Box::Life] = life;
                const LoanCosts costs = Computed(texts);
                SCOPED_TRACE(std::string(amount) + " at " + rate + " % for " + texts[Box::Life]);
                loan_costs::Cents principal = 0;
                for (const auto& row : costs.schedule) {
                    principal += row.principal;
                    EXPECT_EQ(row.principal + row.interest, row.payment);
                }
                EXPECT_EQ(principal, costs.inputs.loanAmount);
                EXPECT_EQ(costs.schedule.back().balance, 0);
                EXPECT_EQ(costs.amountFinanced, costs.inputs.loanAmount);
                EXPECT_NEAR(static_cast<double>(costs.apr.apr),
                            static_cast<double>(costs.inputs.rate.ToExtended()), 0.01);
            }
        }
    }
}

} // namespace
