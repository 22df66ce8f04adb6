// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The refinance and pay-off Computes without a window. The refinance one is dominated by its
// net present value: one power and one stored sum a month, 600 months for a 50-year loan.
#include "payoff/payoff_analysis.h"
#include "payoff/payoff_boxes.h"
#include "refinance/break_even.h"
#include "refinance/refinance_analysis.h"
#include "refinance/refinance_boxes.h"
#include "tests/support/sample_loans.h"

#include <benchmark/benchmark.h>

namespace {

// "9 % into 7 %", typed with a proposed life of `proposedLife` years.
void TypeRefinance(refinance::RefinanceBoxes& boxes, const char* proposedLife) {
    using Box = refinance::RefinanceBox;
    const Box order[] = {Box::CurrentRate, Box::ProposedRate, Box::Balance,
                         Box::Payment,     Box::NewBalance,   Box::CashOutlay};
    for (int i = 0; i < 6; ++i) {
        boxes.Type(order[i], sample_loans::kNineIntoSeven.typed[static_cast<std::size_t>(i)]);
    }
    boxes.Type(Box::ProposedLife, proposedLife);
}

// A Compute rewrites its boxes with the values it read, so every iteration reads the same.
void Refinance(benchmark::State& state, const char* proposedLife) {
    refinance::RefinanceBoxes boxes;
    TypeRefinance(boxes, proposedLife);
    core::Loan loan;
    core::WorkCells cells;
    refinance::RefinanceFigures figures;
    for (auto _ : state) {
        refinance::ComputeRefinance(boxes, loan, cells, figures);
        benchmark::DoNotOptimize(figures.NetPresentValue);
    }
}
BENCHMARK_CAPTURE(Refinance, fifty_years, "50");
BENCHMARK_CAPTURE(Refinance, fifteen_years, "15");

// The break-even months and curves after a Compute: the net present value's loop once more.
void BreakEven(benchmark::State& state) {
    refinance::RefinanceBoxes boxes;
    TypeRefinance(boxes, "50");
    core::Loan loan;
    core::WorkCells cells;
    refinance::RefinanceFigures figures;
    refinance::ComputeRefinance(boxes, loan, cells, figures);
    for (auto _ : state) {
        benchmark::DoNotOptimize(refinance::BreakEvenOf(loan, figures));
    }
}
BENCHMARK(BreakEven);

void Payoff(benchmark::State& state) {
    payoff::PayoffBoxes boxes;
    boxes.SetBoxText(payoff::PayoffBox::Rate, "8");
    boxes.SetBoxText(payoff::PayoffBox::MarginalTaxRate, "28");
    boxes.SetBoxText(payoff::PayoffBox::CapitalGainsTaxRate, "20");
    core::Loan loan;
    core::WorkCells cells;
    payoff::PayoffFigures figures;
    for (auto _ : state) {
        payoff::ComputePayoff(boxes, loan, cells, figures);
        benchmark::DoNotOptimize(figures.BreakevenRate);
    }
}
BENCHMARK(Payoff);

} // namespace
