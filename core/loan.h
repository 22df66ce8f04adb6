// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "real48.h"

#include <string>

namespace core {

// The one current loan, shared by every window: whichever Compute ran last wrote it.
struct Loan {
    Real48 Rate;          // annual interest rate, percent
    Real48 Amount;        // amount of the mortgage, dollars
    Real48 Life;          // life in years, fractions allowed
    Real48 Payment;       // payment per month, principal and interest only
    Real48 SumOfPayments; // Payment * (Life * 12)
};

// The sum of all payments: the monthly payment times the months of the life, the months
// stored before they multiply.
Real48 SumOfPaymentsOf(const Loan& loan);

// Cells each running handler uses on its own; no window reads what another left in them.
struct WorkCells {
    short ErrorCode = 0; // validation code of the running Compute, 0 = every check passed
    int ValCode = 0;     // result of the last conversion: 0, or the failing position
    std::string NumText; // the last number on its way into a box, at most 20 characters
};

// Formats a value for a box through NumText and returns the text the box receives.
const std::string& ToBox(WorkCells& cells, Real48 value);

} // namespace core
