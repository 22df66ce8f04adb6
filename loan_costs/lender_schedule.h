// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "money.h"

#include <vector>

namespace loan_costs {

// One month of the lender's schedule, in whole cents.
struct LenderRow {
    int month = 0;      // k, from 1
    Cents payment = 0;  // principal and interest
    Cents interest = 0; // cents(B_{k-1} x r)
    Cents principal = 0;
    Cents insurance = 0; // the mortgage insurance premium the payment carries
    Cents escrow = 0;    // taxes and homeowner's insurance
    Cents total = 0;     // payment + insurance + escrow
    Cents balance = 0;   // B_k
};

// The level payment: cents(L r / (1 - (1 + r)^-N)) with r = R / 1200, worked in the 80-bit
// format; cents(L / N) when the rate is 0.
Cents LevelPayment(Cents loanAmount, Decimal rate, int months);

// The schedule as lenders amortize it: interest on the balance to the cent each month, the
// rest of the payment to principal; the month the balance and its interest fit in the
// payment (at the latest month N) takes only what is left, and the schedule ends there.
// Insurance and escrow are 0 here; the loan's costs fill them in.
std::vector<LenderRow> LenderSchedule(Cents loanAmount, Decimal rate, int months);

} // namespace loan_costs
