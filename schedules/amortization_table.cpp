// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "amortization_table.h"

#include "core/arithmetic.h"
#include "payment_split.h"

namespace schedules {

// Carries one balance through the shared schedule globals, month after month: each pass splits a
// payment, lists a row and makes the ending balance the next beginning.
core::Real48 TableMonths(const core::Loan& loan) {
    return core::Trunc(loan.Life.value() * 12 + 0.99L);
}

void BuildAmortizationTable(const core::Loan& loan, ScheduleGlobals& schedule, ScheduleSink& list) {
    schedule.PeriodCount = TableMonths(loan);
    schedule.Balance = loan.Amount;
    const int months = core::CountOf(schedule.PeriodCount);
    list.Clear();
    for (int month = 1; month <= months; ++month) {
        SplitPayment(schedule, loan.Rate, 12, loan.Payment);
        // Snapped before RowOf, so the listed ending and the balance carried forward agree.
        schedule.EndBalance = SnapCleared(schedule.EndBalance);
        list.Append(RowOf(month, schedule));
        schedule.Balance = schedule.EndBalance;
    }
}

} // namespace schedules
