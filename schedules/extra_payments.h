// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "core/real48.h"
#include "schedule_csv.h"
#include "schedule_globals.h"

#include <string>
#include <vector>

namespace schedules {

// What a borrower pays on top of the monthly payment: an amount every month from month 1, an
// amount once a loan year (months YearlyMonth, YearlyMonth + 12, ...) and single payments in
// given months. A zero amount, or a YearlyMonth of 0, adds nothing.
struct ExtraPaymentPlan {
    struct OneTime {
        int month = 0;
        core::Real48 amount;
    };
    core::Real48 MonthlyExtra;
    core::Real48 YearlyExtra;
    int YearlyMonth = 0;
    std::vector<OneTime> OneTimePayments; // in the order given; several may share a month
};

// The running row of the schedule with extras: the table's own row and the extra paid in it.
struct ExtraPaymentGlobals {
    ScheduleGlobals schedule;
    core::Real48 extra;
};

// One line of the schedule with extras.
struct ExtraPaymentRow {
    int number = 0;
    core::Real48 Balance;
    core::Real48 PrincipalPaid;
    core::Real48 extra;
    core::Real48 InterestPaid;
    core::Real48 EndBalance;
};

// The list's text of a row: the table's line with an 11-wide extra field after the principal
// (month in 3, then beginning balance, principal, extra, interest and ending balance in 11, 2
// decimals); a figure that needs more characters widens its field.
std::string ExtraPaymentLine(const ExtraPaymentRow& row);

// Where a build lists its rows.
class ExtraPaymentSink {
public:
    virtual ~ExtraPaymentSink() = default;
    virtual void Clear() = 0;
    virtual void Append(const ExtraPaymentRow& row) = 0;
};

// The sink for a caller that needs every row: it keeps them in order.
class ExtraPaymentRowList : public ExtraPaymentSink {
public:
    void Clear() override { rows.clear(); }
    void Append(const ExtraPaymentRow& row) override { rows.push_back(row); }
    std::vector<ExtraPaymentRow> rows;
};

// How one schedule ends: its months, whether the last one cleared the balance, and its sums.
struct ScheduleTotals {
    int months = 0;
    bool paidOff = false;
    core::Real48 totalInterest;
    core::Real48 totalExtra;
};

// The schedule of `loan` with the extras of `plan`, month by month for at most PeriodCount
// months (the table's count), stopping after the first month whose ending balance is 0. Each
// month follows the table's row (interest, principal capped at the balance), then adds the
// month's extra, which takes only what is left, and the table's snap of a nearly cleared
// balance. With no extras the rows are the table's, up to the first that ends at 0. The
// globals end holding the last row; a count beyond 16 bits stops the build before the list is
// touched.
ScheduleTotals BuildExtraPaymentSchedule(const core::Loan& loan, const ExtraPaymentPlan& plan,
                                         ExtraPaymentGlobals& globals, ExtraPaymentSink& list);

// The figures the window shows: the schedule with extras against the plain table.
struct ExtraPaymentSummary {
    ScheduleTotals withExtras;
    ScheduleTotals plain;
    core::Real48 interestSaved; // plain total interest - total interest with extras
    int monthsSaved = 0;        // plain months - months with extras
};

// Builds the schedule with extras into `list`, and the plain one (no extras) for comparison,
// into `plainList` when one is given.
ExtraPaymentSummary BuildExtraPaymentSummary(const core::Loan& loan, const ExtraPaymentPlan& plan,
                                             ExtraPaymentGlobals& globals, ExtraPaymentSink& list,
                                             ExtraPaymentSink* plainList = nullptr);

// A count of months as years and months: "22 years 11 months", "1 year", "5 months", "0 months".
std::string YearsAndMonths(int months);

// How long a schedule runs, for its months to pay off: "22 years 11 months", or "not paid off"
// when its last month leaves a balance.
std::string PayOffPeriod(const ScheduleTotals& totals);

// The schedule as values for a spreadsheet, as the table's export with an Extra column after
// Principal.
std::string ExtraPaymentCsv(const std::vector<ExtraPaymentRow>& rows, CsvStyle style = kCsvPoint);

} // namespace schedules
