// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/real48.h"
#include "schedule_globals.h"

namespace schedules {

// One payment on the running balance, each part stored as it is found: the interest
// ((Balance * rate) / periodsPerYear) / 100 left to right, the principal as the rest of the
// payment, capped at the balance, and the ending balance. `periodsPerYear` is 12 for a month
// or PeriodsPerYear for a bi-weekly payment.
void SplitPayment(ScheduleGlobals& schedule, core::Real48 rate, core::Real48 periodsPerYear,
                  core::Real48 payment);

// An ending balance strictly between -0.0099 and 0.0099 counts as paid off and becomes 0;
// 0.0099 itself stays.
core::Real48 SnapCleared(core::Real48 endBalance);

} // namespace schedules
