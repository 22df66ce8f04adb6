// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The schedule builds without a window, formatting every line as the list would hold it: a
// 50-year loan lists 600 months, or some 1 300 bi-weekly payments after a first pass as long.
#include "schedules/amortization_table.h"
#include "schedules/biweekly_schedule.h"
#include "schedules/extra_payments.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

class Lines : public schedules::BiWeeklyView {
public:
    void Clear() override { lines.clear(); }
    void Append(const schedules::ScheduleRow& row) override {
        lines.push_back(schedules::ScheduleLine(row));
    }
    void SetBoxText(schedules::BiWeeklyBox, const std::string& text) override {
        benchmark::DoNotOptimize(text);
    }

    std::vector<std::string> lines;
};

core::Loan LoanOf(core::Extended life, core::Extended payment) {
    core::Loan loan;
    loan.Amount = 100000;
    loan.Rate = 8.5L;
    loan.Payment = payment;
    loan.Life = life;
    return loan;
}

void Amortization(benchmark::State& state, core::Extended life, core::Extended payment) {
    const core::Loan loan = LoanOf(life, payment);
    schedules::ScheduleGlobals schedule;
    Lines list;
    for (auto _ : state) {
        schedules::BuildAmortizationTable(loan, schedule, list);
        benchmark::DoNotOptimize(list.lines.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(list.lines.size()));
}
BENCHMARK_CAPTURE(Amortization, thirty_years, 30, 768.91L);
BENCHMARK_CAPTURE(Amortization, fifty_years, 50, 718.74L);

void BiWeekly(benchmark::State& state, core::Extended life, core::Extended payment) {
    const core::Loan loan = LoanOf(life, payment);
    schedules::ScheduleGlobals schedule;
    schedules::BiWeeklyGlobals biWeekly;
    core::WorkCells cells;
    Lines view;
    for (auto _ : state) {
        schedules::BuildBiWeeklySchedule(loan, schedule, biWeekly, cells, view);
        benchmark::DoNotOptimize(view.lines.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(view.lines.size()));
}
// Half of 650 is less than a payment's interest of 326.92, so the balance is never cleared:
// 1 300 payments in the first pass and 1 301 lines.
BENCHMARK_CAPTURE(BiWeekly, fifty_years_never_cleared, 50, 650);
BENCHMARK_CAPTURE(BiWeekly, thirty_years, 30, 768.91L);

class ExtraLines : public schedules::ExtraPaymentSink {
public:
    void Clear() override { lines.clear(); }
    void Append(const schedules::ExtraPaymentRow& row) override {
        lines.push_back(schedules::ExtraPaymentLine(row));
    }

    std::vector<std::string> lines;
};

schedules::ExtraPaymentPlan PlanOf(core::Extended monthly, core::Extended yearly) {
    schedules::ExtraPaymentPlan plan;
    plan.monthlyExtra = monthly;
    plan.yearlyExtra = yearly;
    plan.yearlyMonth = yearly != 0 ? 6 : 0;
    if (monthly != 0) {
        plan.oneTimePayments = {{12, 5000}, {120, 2500}};
    }
    return plan;
}

// The schedule with extras, each line formatted as the list holds it; with `againstPlain`, also
// the plain schedule (not listed) that the window's figures are measured against, which is the
// whole of the window's Compute without the window. With no extras the schedule runs the whole
// 600 months of the 50-year loan, as the table does.
void ExtraPayments(benchmark::State& state, bool againstPlain, core::Extended monthly,
                   core::Extended yearly) {
    const core::Loan loan = LoanOf(50, 718.74L);
    const schedules::ExtraPaymentPlan plan = PlanOf(monthly, yearly);
    schedules::ExtraPaymentGlobals globals;
    ExtraLines list;
    for (auto _ : state) {
        if (againstPlain) {
            benchmark::DoNotOptimize(
                schedules::BuildExtraPaymentSummary(loan, plan, globals, list).monthsSaved);
        } else {
            benchmark::DoNotOptimize(
                schedules::BuildExtraPaymentSchedule(loan, plan, globals, list).months);
        }
        benchmark::DoNotOptimize(list.lines.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(list.lines.size()));
}
BENCHMARK_CAPTURE(ExtraPayments, schedule_fifty_years_no_extras, false, 0, 0);
BENCHMARK_CAPTURE(ExtraPayments, schedule_fifty_years_every_kind, false, 100, 1000);
BENCHMARK_CAPTURE(ExtraPayments, summary_fifty_years_no_extras, true, 0, 0);
BENCHMARK_CAPTURE(ExtraPayments, summary_fifty_years_every_kind, true, 100, 1000);

} // namespace
