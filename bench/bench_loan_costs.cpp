// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// One Compute of the loan's costs from its box texts: the lender's schedule, mortgage
// insurance, the disclosure figures and the APR's interpolation, each step of which discounts
// every payment twice.
#include "loan_costs/general_apr.h"
#include "loan_costs/loan_costs.h"

#include <benchmark/benchmark.h>

namespace {

using Box = loan_costs::LoanCostsBox;

loan_costs::LoanCostsTexts Loan(const char* life) {
    loan_costs::LoanCostsTexts texts;
    texts[Box::LoanAmount] = "162000";
    texts[Box::InterestRate] = "3.875";
    texts[Box::Life] = life;
    texts[Box::Points] = "0.25";
    texts[Box::Fees] = "1397";
    texts[Box::OtherCosts] = "3870";
    texts[Box::PrepaidInterestDays] = "15";
    texts[Box::ClosingDate] = "2013-04-15";
    texts[Box::FirstPaymentDate] = "2013-06-01";
    texts[Box::PropertyValue] = "180000";
    texts[Box::MortgageInsurance] = "82";
    texts[Box::PropertyTax] = "1263.60";
    texts[Box::HomeInsurance] = "1209.96";
    texts[Box::DisclosedApr] = "4.3";
    texts[Box::DisclosedFinanceCharge] = "120000";
    return texts;
}

void Compute(benchmark::State& state, const char* life) {
    const loan_costs::LoanCostsTexts texts = Loan(life);
    for (auto _ : state) {
        auto outcome = loan_costs::ComputeLoanCosts(texts);
        benchmark::DoNotOptimize(outcome);
    }
}
// 600 payments, insurance on the first ones, an odd first period.
BENCHMARK_CAPTURE(Compute, fifty_years_with_insurance, "50")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Compute, thirty_years_with_insurance, "30")->Unit(benchmark::kMicrosecond);

// Regulation Z Appendix J (c)(4)(ii): three streams every two months, an odd first period.
void GeneralApr(benchmark::State& state) {
    const loan_costs::GeneralAprTexts texts{
        "8000", {"449.36x1", "465x18", "200x1"}, "2-months", "1978-01-10", "1978-03-01", ""};
    for (auto _ : state) {
        auto outcome = loan_costs::ComputeGeneralApr(texts);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(GeneralApr)->Unit(benchmark::kMicrosecond);

} // namespace
