// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The schedule builds without a window, formatting every line as the list would hold it: a
// 50-year loan lists 600 months, or some 1 300 bi-weekly payments after a first pass as long.
#include "schedules/amortization_table.h"
#include "schedules/biweekly_schedule.h"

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
    void SetBoxText(int, const std::string& text) override { benchmark::DoNotOptimize(text); }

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

} // namespace
