// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "apr_engine.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace loan_costs {

// The APR of any closed-end loan with a single advance, from the texts a user types: an
// amount financed, the payments as AMOUNTxCOUNT streams in order, a unit-period, optional
// advance and first payment dates, an optional disclosed APR to check.
struct GeneralAprTexts {
    std::string amountFinanced;
    std::vector<std::string> payments; // "230.00x24", "250x1"
    std::string period = "month";      // a UnitPeriodName
    std::string advanceDate;           // both dates or neither
    std::string firstPaymentDate;
    std::string disclosedApr; // empty: no check
};

// Which input a refusal is about.
enum class GeneralAprInput {
    AmountFinanced,
    Payment,
    Period,
    AdvanceDate,
    FirstPaymentDate,
    DisclosedApr,
};

struct GeneralAprError {
    GeneralAprInput input;
    std::string message;
};

struct GeneralApr {
    AprEquation equation;
    UnitPeriod unit = UnitPeriod::Month;
    std::optional<FirstPeriod> firstPeriod; // with dates only
    AprSolution solution;
    Cents financeCharge = 0; // total of payments - amount financed
    Cents totalOfPayments = 0;
    std::optional<AprTolerance> tolerance;
};

// Checks in order (amount financed, each payment, the period, the dates, the disclosed APR;
// then that the payments repay the amount financed) and solves. A single payment with dates
// takes its term in days as the unit-period (at most a year; a longer term counts in years).
std::variant<GeneralAprError, GeneralApr> ComputeGeneralApr(const GeneralAprTexts& texts);

} // namespace loan_costs
