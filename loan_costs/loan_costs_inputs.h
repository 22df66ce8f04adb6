// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "civil_date.h"
#include "money.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

namespace loan_costs {

// The boxes of the loan's costs, in the order their checks run.
enum class LoanCostsBox {
    LoanAmount,             // L, dollars
    InterestRate,           // R, percent a year
    Life,                   // years
    Points,                 // p, percent of L
    Fees,                   // G: finance-charge fees, dollars
    OtherCosts,             // K: loan costs that are no finance charge, dollars
    PrepaidInterestDays,    // d
    DayBasis,               // "365" (also when empty) or "360"
    ClosingDate,            // D0, YYYY-MM-DD
    FirstPaymentDate,       // D1
    PropertyValue,          // V: the lower of sale price and appraisal
    MortgageInsurance,      // M: monthly premium, dollars
    MortgageInsuranceRate,  // m: annual premium, percent of L
    PropertyTax,            // T: a year
    HomeInsurance,          // H: a year
    Dues,                   // Q: a month, not escrowed
    DisclosedApr,           // A_d, percent
    DisclosedFinanceCharge, // FC_d, dollars
};
inline constexpr int kLoanCostsBoxCount = 18;

// The box's caption as its message and the report name it ("Loan Amount").
const char* BoxCaption(LoanCostsBox box);

// The texts of the boxes as typed; an empty text of an optional box is 0 or absent.
struct LoanCostsTexts {
    std::array<std::string, kLoanCostsBoxCount> texts;

    std::string& operator[](LoanCostsBox box) { return texts[static_cast<int>(box)]; }
    const std::string& operator[](LoanCostsBox box) const { return texts[static_cast<int>(box)]; }
};

// The first check that failed: its message, and the box to put the focus in.
struct LoanCostsError {
    LoanCostsBox box;
    std::string message;

    friend bool operator==(const LoanCostsError&, const LoanCostsError&) = default;
};

// The inputs once every check has passed, exactly as typed.
struct LoanCostsInputs {
    Cents loanAmount = 0;
    Decimal rate;   // percent a year
    Decimal life;   // years
    int months = 0; // life x 12
    Decimal points; // percent of the loan amount
    Cents fees = 0;
    Cents otherCosts = 0;
    int prepaidInterestDays = 0;
    int dayBasis = 365;
    std::optional<CivilDate> closingDate; // both dates or neither
    std::optional<CivilDate> firstPaymentDate;
    std::optional<Cents> propertyValue;
    Cents insurancePremium = 0;           // M: typed, or cents(L x m / 1200)
    std::optional<Decimal> insuranceRate; // m when the rate was typed
    Cents propertyTax = 0;
    Cents homeInsurance = 0;
    Cents dues = 0;
    std::optional<Decimal> disclosedApr;
    std::optional<Cents> disclosedFinanceCharge;
};

// Reads and checks the boxes in order; the first failure is the answer, with the message of
// that box's check.
std::variant<LoanCostsError, LoanCostsInputs> ReadLoanCostsInputs(const LoanCostsTexts& texts);

} // namespace loan_costs
