// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/real48.h"

namespace refinance {

// The refinance window's own figures; the current loan's lives in the shared core::Loan.
struct RefinanceFigures {
    core::Real48 ProposedRate;    // Edit2, percent per year
    core::Real48 NewBalance;      // Edit5, dollars
    core::Real48 CashOutlay;      // Edit6, dollars
    core::Real48 ProposedLife;    // Edit7, years
    core::Real48 DiscountRate;    // Edit13, percent per year
    core::Real48 ProposedPayment; // monthly payment of the proposed loan, cut to cents
    core::Real48 MonthlySavings;  // Payment - ProposedPayment
    core::Real48 ProposedTotal;   // all payments of the proposed loan plus the cash outlay
    core::Real48 TotalSavings;    // SumOfPayments - ProposedTotal
    core::Real48 NetPresentValue; // net present value of refinancing
};

} // namespace refinance
