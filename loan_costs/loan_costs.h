// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "apr_engine.h"
#include "civil_date.h"
#include "lender_schedule.h"
#include "loan_costs_inputs.h"
#include "money.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace loan_costs {

// The note shown when no insurance is typed and the loan is at 80 % of the value or less.
inline constexpr const char* kNoInsuranceNeeded =
    "No mortgage insurance is usually required at 80% loan-to-value or less";

// Mortgage insurance on the dates of the US Homeowners Protection Act, as payment numbers of
// the lender's schedule.
struct MortgageInsurance {
    Cents monthly = 0;          // M
    int requestPayment = 0;     // c: the first payment after which B_k <= 80 % of the value
    int terminationPayment = 0; // tau: the first k >= 0 with B_k <= 78 % of the value
    int midpointPayment = 0;    // mu: ceil(N / 2)
    int payments = 0;           // the payments that carry it: 1 .. min(tau, mu)
    Cents total = 0;            // payments x M
};

// The due dates of payments c, tau and mu, with a first payment date (payment k falls k - 1
// months after it); a payment 0 has no date.
struct InsuranceDates {
    std::optional<CivilDate> request;
    std::optional<CivilDate> termination;
    std::optional<CivilDate> midpoint;
};

// The check of a lender's disclosed figures.
struct Tolerance {
    std::optional<AprTolerance> apr;           // with a disclosed APR
    std::optional<bool> financeChargeAccurate; // with a disclosed finance charge: FC_d >= FC - 100
    std::optional<Cents> financeChargeDifference; // FC_d - FC
};

// Every figure of the loan's costs.
struct LoanCosts {
    LoanCostsInputs inputs;

    // The lender's schedule, insurance and escrow filled in.
    Cents payment = 0; // P, principal and interest
    int months = 0;    // the payments the schedule takes (N, or fewer when it ends early)
    std::vector<LenderRow> schedule;
    Cents totalInterest = 0; // sum of I_k

    // Mortgage insurance and the monthly payment.
    std::optional<MortgageInsurance> insurance; // none typed, or none needed
    bool noInsuranceNeeded = false;             // show kNoInsuranceNeeded
    std::optional<InsuranceDates> dates;        // with insurance and a first payment date
    Cents escrow = 0;                           // cents(T / 12) + cents(H / 12)
    Cents monthlyFirst = 0;                     // the first month's P&I + MI + escrow
    Cents monthlyAfterInsurance = 0;            // P + escrow, once no insurance is carried

    // The disclosure figures.
    Cents points = 0;                       // X = cents(L p / 100)
    Cents perDiemInterest = 0;              // q = cents(L R / 100 / basis)
    Cents prepaidInterest = 0;              // q x d
    Cents prepaidFinanceCharges = 0;        // X + G + prepaid interest
    Cents amountFinanced = 0;               // L - prepaid finance charges
    Cents totalOfPayments = 0;              // sum of S_k = P&I_k + MI_k
    Cents financeCharge = 0;                // total of payments - amount financed
    std::optional<FirstPeriod> firstPeriod; // with dates
    AprSolution apr;
    std::int64_t tipThousandths = 0;       // TIP x 1000: (sum I_k + prepaid interest) / L x 100000
    std::int64_t inFiveYearsTotal = 0;     // whole dollars
    std::int64_t inFiveYearsPrincipal = 0; // whole dollars
    bool irregular = false;                // payment amounts change other than first or last
    std::optional<Tolerance> tolerance;
};

// "69.450": the total interest percentage with its three decimals.
std::string TipText(std::int64_t tipThousandths);

// A failed check: the message to show and the box to focus.
using LoanCostsOutcome = std::variant<LoanCostsError, LoanCosts>;

// Reads and checks the box texts (the first failure is the answer), then computes every
// figure. Refuses, on the Fees box, prepaid finance charges of the loan amount or more.
LoanCostsOutcome ComputeLoanCosts(const LoanCostsTexts& texts);

// The same from inputs that have passed their checks.
LoanCostsOutcome ComputeLoanCosts(const LoanCostsInputs& inputs);

} // namespace loan_costs
