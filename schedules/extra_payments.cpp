// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "extra_payments.h"

#include "amortization_table.h"
#include "core/arithmetic.h"
#include "core/number_to_text.h"
#include "payment_split.h"

namespace schedules {

namespace {

// Each month's extra before it is capped, summed left to right as the plan lists them: the
// monthly extra, the yearly one in its months, then the one-time payments in the order given.
// Index 0 is unused.
std::vector<core::Extended> ExtrasByMonth(const ExtraPaymentPlan& plan, int months) {
    std::vector<core::Extended> extras(static_cast<std::size_t>(std::max(months, 0)) + 1,
                                       plan.MonthlyExtra.value());
    if (plan.YearlyMonth >= 1) {
        for (int month = plan.YearlyMonth; month <= months; month += 12) {
            extras[static_cast<std::size_t>(month)] += plan.YearlyExtra.value();
        }
    }
    for (const ExtraPaymentPlan::OneTime& payment : plan.OneTimePayments) {
        if (payment.month >= 1 && payment.month <= months) {
            extras[static_cast<std::size_t>(payment.month)] += payment.amount.value();
        }
    }
    return extras;
}

class NoList : public ExtraPaymentSink {
public:
    void Clear() override {}
    void Append(const ExtraPaymentRow&) override {}
};

std::string Plural(int count, const char* unit) {
    return std::to_string(count) + ' ' + unit + (count == 1 ? "" : "s");
}

} // namespace

std::string ExtraPaymentLine(const ExtraPaymentRow& row) {
    return core::NumberToText(row.number, 3, 0) + core::NumberToText(row.Balance, 11, 2) +
           core::NumberToText(row.PrincipalPaid, 11, 2) + core::NumberToText(row.extra, 11, 2) +
           core::NumberToText(row.InterestPaid, 11, 2) + core::NumberToText(row.EndBalance, 11, 2);
}

ScheduleTotals BuildExtraPaymentSchedule(const core::Loan& loan, const ExtraPaymentPlan& plan,
                                         ExtraPaymentGlobals& globals, ExtraPaymentSink& list) {
    ScheduleGlobals& row = globals.schedule;
    row.PeriodCount = TableMonths(loan);
    row.Balance = loan.Amount;
    const int months = core::CountOf(row.PeriodCount);
    const std::vector<core::Extended> extras = ExtrasByMonth(plan, months);
    list.Clear();
    ScheduleTotals totals;
    for (int month = 1; month <= months; ++month) {
        // The table's own row: interest, principal, the principal capped at the balance.
        SplitPayment(row, loan.Rate, 12, loan.Payment);
        globals.extra = extras[static_cast<std::size_t>(month)];
        // The extra takes only what the payment leaves, so the balance never goes below 0.
        const core::Extended left = row.Balance.value() - row.PrincipalPaid.value();
        if (left < globals.extra.value()) {
            globals.extra = left;
        }
        row.EndBalance = row.Balance.value() - row.PrincipalPaid.value() - globals.extra.value();
        row.EndBalance = SnapCleared(row.EndBalance);
        totals.totalInterest = totals.totalInterest.value() + row.InterestPaid.value();
        totals.totalExtra = totals.totalExtra.value() + globals.extra.value();
        totals.months = month;
        list.Append({month, row.Balance, row.PrincipalPaid, globals.extra, row.InterestPaid,
                     row.EndBalance});
        row.Balance = row.EndBalance;
        if (row.EndBalance.value() == 0) {
            totals.paidOff = true;
            break;
        }
    }
    return totals;
}

ExtraPaymentSummary BuildExtraPaymentSummary(const core::Loan& loan, const ExtraPaymentPlan& plan,
                                             ExtraPaymentGlobals& globals, ExtraPaymentSink& list,
                                             ExtraPaymentSink* plainList) {
    ExtraPaymentSummary summary;
    ExtraPaymentGlobals plainGlobals;
    NoList noList;
    summary.plain =
        BuildExtraPaymentSchedule(loan, {}, plainGlobals, plainList ? *plainList : noList);
    summary.withExtras = BuildExtraPaymentSchedule(loan, plan, globals, list);
    summary.interestSaved =
        summary.plain.totalInterest.value() - summary.withExtras.totalInterest.value();
    summary.monthsSaved = summary.plain.months - summary.withExtras.months;
    return summary;
}

std::string YearsAndMonths(int months) {
    const int years = months / 12;
    const int rest = months % 12;
    if (years == 0) {
        return Plural(rest, "month");
    }
    return rest == 0 ? Plural(years, "year") : Plural(years, "year") + ' ' + Plural(rest, "month");
}

std::string PayOffPeriod(const ScheduleTotals& totals) {
    return totals.paidOff ? YearsAndMonths(totals.months) : std::string("not paid off");
}

std::string ExtraPaymentCsv(const std::vector<ExtraPaymentRow>& rows, CsvStyle style) {
    std::string csv;
    for (const char* heading :
         {"Month", "Beginning Balance", "Principal", "Extra", "Interest", "Ending Balance"}) {
        csv += (csv.empty() ? "" : std::string(1, style.separator)) + heading;
    }
    csv += '\n';
    for (const ExtraPaymentRow& row : rows) {
        // Width 0: the figure as the list shows it, without the blanks in front.
        csv += std::to_string(row.number);
        for (const core::Real48 figure :
             {row.Balance, row.PrincipalPaid, row.extra, row.InterestPaid, row.EndBalance}) {
            csv += style.separator + CsvField(core::NumberToText(figure, 0, 2), style);
        }
        csv += '\n';
    }
    return csv;
}

} // namespace schedules
