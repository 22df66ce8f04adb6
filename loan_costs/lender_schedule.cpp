// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "lender_schedule.h"

#include <cmath>

namespace loan_costs {

namespace {

// cents(B x r) with r = R / 1200 exactly: B in cents, R in units of 10^-18 percent.
Cents MonthsInterest(Cents balance, Decimal rate) {
    return static_cast<Cents>(
        RoundHalfUp(static_cast<Int128>(balance) * rate.Units(), Decimal::kOne * 1200));
}

} // namespace

Cents LevelPayment(Cents loanAmount, Decimal rate, int months) {
    if (rate == Decimal()) {
        return static_cast<Cents>(RoundHalfUp(loanAmount, months));
    }
    const core::Extended r = rate.ToExtended() / 1200;
    const core::Extended amount = static_cast<core::Extended>(loanAmount) / 100;
    // 1 - (1 + r)^-N as -(e^(-N ln(1 + r)) - 1), each step to the last bit even for a rate
    // so small that (1 + r)^-N rounds to 1.
    const core::Extended repaid = -std::expm1(-months * std::log1p(r));
    return CentsOf(amount * r / repaid);
}

std::vector<LenderRow> LenderSchedule(Cents loanAmount, Decimal rate, int months) {
    std::vector<LenderRow> rows;
    rows.reserve(static_cast<std::size_t>(months));
    const Cents payment = LevelPayment(loanAmount, rate, months);
    Cents balance = loanAmount;
    for (int k = 1; k <= months; ++k) {
        LenderRow row;
        row.month = k;
        row.interest = MonthsInterest(balance, rate);
        if (k == months || balance + row.interest <= payment) {
            // The last payment takes only what is left.
            row.payment = balance + row.interest;
            row.principal = balance;
            balance = 0;
        } else {
            row.payment = payment;
            row.principal = payment - row.interest;
            balance -= row.principal;
        }
        row.balance = balance;
        row.total = row.payment;
        rows.push_back(row);
        if (balance == 0) {
            break;
        }
    }
    return rows;
}

} // namespace loan_costs
