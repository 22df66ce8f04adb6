// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "biweekly_schedule.h"

#include "core/arithmetic.h"
#include "payment_split.h"

#include <cstdint>

namespace schedules {

void BuildBiWeeklySchedule(const core::Loan& loan, ScheduleGlobals& schedule,
                           BiWeeklyGlobals& biWeekly, core::WorkCells& cells, BiWeeklyView& view) {
    schedule.PeriodCount = core::Trunc(loan.Life.value() * 26 + 0.99L);
    biWeekly.PeriodsPerYear = 26;
    biWeekly.BiWeeklyPayment = loan.Payment.value() / 2;
    biWeekly.BiWeeklySum = 0;
    std::int16_t paidOffCount = 0;
    schedule.Balance = loan.Amount;
    int payments = core::CountOf(schedule.PeriodCount);

    // First pass: how many payments leave a balance, and what all of them sum to.
    for (int payment = 1; payment <= payments; ++payment) {
        SplitPayment(schedule, loan.Rate, biWeekly.PeriodsPerYear, biWeekly.BiWeeklyPayment);
        biWeekly.BiWeeklySum = (biWeekly.BiWeeklySum.value() + schedule.PrincipalPaid.value()) +
                               schedule.InterestPaid.value();
        schedule.EndBalance = SnapCleared(schedule.EndBalance);
        if (schedule.EndBalance > 0) {
            paidOffCount = core::Increment16(paidOffCount);
        }
        schedule.Balance = schedule.EndBalance;
    }
    view.SetBoxText(BiWeeklyBox::Payment, core::ToBox(cells, biWeekly.BiWeeklyPayment));
    // The payments needed count the one that clears the balance; a count of 32767 cannot.
    const std::int16_t needed = core::Increment16(paidOffCount);
    schedule.PeriodCount = needed;
    biWeekly.BiWeeklyLife = core::Extended(needed) / 26;
    view.SetBoxText(BiWeeklyBox::Life, core::ToBox(cells, biWeekly.BiWeeklyLife));
    view.SetBoxText(BiWeeklyBox::Sum, core::ToBox(cells, biWeekly.BiWeeklySum));

    // Second pass: list the payments needed, without summing or counting again.
    biWeekly.PeriodsPerYear = 26;
    schedule.Balance = loan.Amount;
    payments = core::CountOf(schedule.PeriodCount);
    view.Clear();
    for (int payment = 1; payment <= payments; ++payment) {
        SplitPayment(schedule, loan.Rate, biWeekly.PeriodsPerYear, biWeekly.BiWeeklyPayment);
        schedule.EndBalance = SnapCleared(schedule.EndBalance);
        view.Append(RowOf(payment, schedule));
        schedule.Balance = schedule.EndBalance;
    }
}

} // namespace schedules
