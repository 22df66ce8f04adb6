// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

// The loans the Loan Costs window's tests and screenshots type, with what its Compute shows,
// derived by hand.
#include "loan_costs/loan_costs_inputs.h"

#include <utility>

namespace window_loans {

using loan_costs::LoanCostsBox;
using Typed = std::pair<LoanCostsBox, const char*>;

// "1 200 at 0 % for a year, insured to payment 2": P = 1200 / 12 = 100.00, each month 100.00
// principal, B_k = 1200 - 100 k. Value 1 400: 80 % is 1 120, reached by B_1 = 1 100 (request
// payment 1, due 2027-03-01); 78 % is 1 092, reached by B_2 = 1 000 (termination payment 2,
// 2027-04-01); the midpoint is payment 6 (2027-08-01); so 5.00 a month rides on 2 payments,
// 10.00 in all. Escrow 120 / 12 + 60 / 12 = 15.00: 120.00 the first month, 115.00 after.
// Points 1 % = 12.00, fees 38.00, no prepaid interest: prepaid finance charges 50.00, amount
// financed 1 150.00; payments 2 x 105 + 10 x 100 = 1 210.00, finance charge 60.00. Closing
// 2027-01-15, first payment 2027-03-01: one whole month back to 2027-02-01, 17 days before it.
// APR: 1150 = sum S_k / ((1 + 17/30 i) (1 + i)^k), solved by bisection with exact fractions:
// i x 1200 = 8.7724076162, shown 8.772; the payments change after the second, so the
// tolerance is 0.25: 8.5 is 0.272 below, not accurate. Five years (all 12 payments): 1 210 +
// 12 + 38 + other costs 40 = 1 300 dollars, principal 1 200. TIP 0 (no interest).
inline constexpr Typed kZeroRateInsured[] = {
    {LoanCostsBox::LoanAmount, "1200"},
    {LoanCostsBox::InterestRate, "0"},
    {LoanCostsBox::Life, "1"},
    {LoanCostsBox::Points, "1"},
    {LoanCostsBox::Fees, "38"},
    {LoanCostsBox::OtherCosts, "40"},
    {LoanCostsBox::ClosingDate, "2027-01-15"},
    {LoanCostsBox::FirstPaymentDate, "2027-03-01"},
    {LoanCostsBox::PropertyValue, "1400"},
    {LoanCostsBox::MortgageInsurance, "5"},
    {LoanCostsBox::PropertyTax, "120"},
    {LoanCostsBox::HomeInsurance, "60"},
    {LoanCostsBox::Dues, "25"},
    {LoanCostsBox::DisclosedApr, "8.5"},
    {LoanCostsBox::DisclosedFinanceCharge, "60"},
};

// The screenshots' loan: the consumer bureau's sample Loan Estimate, 162 000 at 3.875 % for 30
// years on a sale price of 180 000, with a lender's disclosed APR of 4.274 % to check.
struct Screenshot {
    const char* amount; // typed into the new-mortgage window
    const char* rate;
    const char* life;
    Typed more[10]; // typed into the Loan Costs window
};
inline constexpr Screenshot kScreenshot{
    "162000",
    "3.875",
    "30",
    {
        {LoanCostsBox::Points, "0.25"},
        {LoanCostsBox::Fees, "1397"},
        {LoanCostsBox::OtherCosts, "3870"},
        {LoanCostsBox::PrepaidInterestDays, "15"},
        {LoanCostsBox::DayBasis, "360"},
        {LoanCostsBox::PropertyValue, "180000"},
        {LoanCostsBox::MortgageInsurance, "82"},
        {LoanCostsBox::PropertyTax, "1263.60"},
        {LoanCostsBox::HomeInsurance, "1209.96"},
        {LoanCostsBox::DisclosedApr, "4.274"},
    },
};

} // namespace window_loans
