// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "report_rows.h"

#include "core/arithmetic.h"
#include "core/number_to_text.h"
#include "payment_split.h"
#include "reports/report_frame.h"

namespace schedules {

using reports::Figure;

void WriteScheduleRows(reports::ReportWriter& out, core::Real48 amount, core::Real48 rate,
                       core::Real48 periodsPerYear, core::Real48 payment,
                       ScheduleGlobals& schedule) {
    schedule.Balance = amount;
    // A count beyond 16 bits stops the report here, before the first row.
    const int rows = core::CountOf(schedule.PeriodCount);
    for (int row = 1; row <= rows; ++row) {
        // The printed table divides the rate first, unlike the window's list, which multiplies
        // the balance by the rate first; the two can differ in the last bits of a Real48.
        const core::Extended periodicRate = core::Div(core::Div(rate, periodsPerYear), 100);
        schedule.InterestPaid = schedule.Balance * periodicRate;
        schedule.PrincipalPaid = payment - schedule.InterestPaid;
        if (schedule.Balance < schedule.PrincipalPaid) {
            schedule.PrincipalPaid = schedule.Balance;
        }
        schedule.EndBalance = SnapCleared(schedule.Balance - schedule.PrincipalPaid);
        out.WriteLine({reports::Blanks(9), core::NumberToText(row, 3, 0),
                       Figure(schedule.Balance, 14), Figure(schedule.PrincipalPaid, 14),
                       Figure(schedule.InterestPaid, 14), Figure(schedule.EndBalance, 14)});
        schedule.Balance = schedule.EndBalance;
    }
}

} // namespace schedules
