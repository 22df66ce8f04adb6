// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "core/fault.h"
#include "core/loan.h"
#include "core/new_mortgage_solver.h"
#include "core/number_to_text.h"
#include "core/real48.h"
#include "core/text_to_number.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// The new-mortgage window's boxes without a window: reads always return the typed texts, so
// every iteration is the same Compute.
class TypedBoxes final : public core::NewMortgageView {
public:
    // The texts go in box order: payment, amount, rate, life, with the empty one being the unknown
    // to solve for.
    explicit TypedBoxes(std::array<std::string, 4> typed) : typed_(std::move(typed)) {}

    std::string BoxText(core::NewMortgageBox box) const override {
        // Box numbers count from 1, so box 1 reads typed_[0]. Only boxes 1 to 4 have a typed text,
        // and the index is not checked.
        return typed_[static_cast<std::size_t>(core::BoxNumber(box) - 1)];
    }
    void SetBoxText(core::NewMortgageBox box, const std::string& text) override {
        // Writes are kept apart from typed_, so a solved figure never becomes the input of the
        // next iteration.
        shown_[static_cast<std::size_t>(core::BoxNumber(box) - 1)] = text;
    }
    void SetBoxColour(core::NewMortgageBox, core::TColor) override {}
    void EnableResultButtons() override {}
    void ShowError(const std::string&) override {}

private:
    std::array<std::string, 4> typed_;
    std::array<std::string, 5> shown_;
};

// One whole Compute: read and check three boxes, solve, write five boxes.
void SolveNewMortgage(benchmark::State& state, core::Unknown unknown,
                      std::array<std::string, 4> typed) {
    // The view and the solver's cells are built before the loop, so their construction is not
    // timed.
    TypedBoxes view(std::move(typed));
    core::Loan loan;
    core::WorkCells cells;
    core::RateSearchCells search;
    int iterations = 0;
    for (auto _ : state) {
        const core::SolveOutcome outcome =
            core::SolveNewMortgage(unknown, view, loan, cells, search);
        iterations = outcome.iterations;
        benchmark::DoNotOptimize(loan);
    }
    // This is the count of the last Compute, not a sum over the loop; as the inputs never change,
    // it stands for each of them.
    state.counters["search_iterations"] = iterations;
}
BENCHMARK_CAPTURE(SolveNewMortgage, payment, core::Unknown::Payment, {"", "100000", "8.5", "30"});
BENCHMARK_CAPTURE(SolveNewMortgage, amount, core::Unknown::Amount, {"768.91", "", "8.5", "30"});
BENCHMARK_CAPTURE(SolveNewMortgage, rate, core::Unknown::Rate, {"768.91", "100000", "", "30"});
// 360 payments of 250 repay only 90000 of the 100000 borrowed, so the rate that fits is below
// zero.
BENCHMARK_CAPTURE(SolveNewMortgage, rate_negative, core::Unknown::Rate,
                  {"250", "100000", "", "30"});
BENCHMARK_CAPTURE(SolveNewMortgage, life, core::Unknown::Life, {"768.91", "100000", "8.5", ""});
// The worst case the search bound allows: 1000 iterations without settling.
BENCHMARK_CAPTURE(SolveNewMortgage, rate_not_found, core::Unknown::Rate,
                  {"40000000", "1", "", "0.005"});

void TextToNumber(benchmark::State& state, std::string text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::TextToNumber(text));
    }
}
BENCHMARK_CAPTURE(TextToNumber, whole, std::string("100000"));
// Four leading blanks and six characters of figure make a text ten wide.
BENCHMARK_CAPTURE(TextToNumber, box_text, std::string("    768.91"));
BENCHMARK_CAPTURE(TextToNumber, exponent, std::string("1.5e-3"));
BENCHMARK_CAPTURE(TextToNumber, rejected, std::string("8.5%"));

void NumberToText(benchmark::State& state, core::Extended value, int width, int decimals) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::NumberToText(value, width, decimals));
    }
}
BENCHMARK_CAPTURE(NumberToText, payment_w10_d2, core::Real48(768.9134836L).value(), 10, 2);
// 360 payments of 768.9134836 come to this sum. It goes through Real48 first, so the value
// formatted is the one that type holds, not the long double literal.
BENCHMARK_CAPTURE(NumberToText, sum_w12_d2, core::Real48(276808.854L).value(), 12, 2);
BENCHMARK_CAPTURE(NumberToText, zero_w10_d2, 0.0L, 10, 2);
// 1e17 has 18 digits before the point, more than the width of 10 asked for.
BENCHMARK_CAPTURE(NumberToText, big_w10_d2, 1e17L, 10, 2);
BENCHMARK_CAPTURE(NumberToText, count_w3_d0, 360.0L, 3, 0);
BENCHMARK_CAPTURE(NumberToText, third_w0_d18, 1.0L / 3, 0, 18);

} // namespace
