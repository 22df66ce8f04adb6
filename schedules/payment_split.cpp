// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "payment_split.h"

#include "core/arithmetic.h"

namespace schedules {

void SplitPayment(ScheduleGlobals& schedule, core::Real48 rate, core::Real48 periodsPerYear,
                  core::Real48 payment) {
    schedule.InterestPaid =
        core::Div(schedule.Balance.value() * rate.value(), periodsPerYear.value()) / 100;
    schedule.PrincipalPaid = payment.value() - schedule.InterestPaid.value();
    // The last payment takes only what is left; principal and interest then fall short of it.
    if (schedule.Balance < schedule.PrincipalPaid) {
        schedule.PrincipalPaid = schedule.Balance;
    }
    schedule.EndBalance = schedule.Balance.value() - schedule.PrincipalPaid.value();
}

core::Real48 SnapCleared(core::Real48 endBalance) {
    // Both limits are the extended values nearest to 0.0099 and both comparisons are strict.
    if (-0.0099L < endBalance.value() && endBalance.value() < 0.0099L) {
        return 0;
    }
    return endBalance;
}

} // namespace schedules
