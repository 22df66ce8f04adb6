// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// One pay-off Compute from arbitrary texts in Edit3, Edit5 and Edit6: it computes, or shows
// one message, or stops at a fault; only a completed Compute changes the shared rate and the
// window's figures, and only it enables Print.
#include "core/fault.h"
#include "fuzz_input.h"
#include "payoff/payoff_analysis.h"
#include "payoff/payoff_boxes.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> texts = SplitBoxes(data, size, 3);
    using Box = payoff::PayoffBox;
    payoff::PayoffBoxes boxes;
    boxes.texts[Box::Rate] = texts[0];
    boxes.texts[Box::MarginalTaxRate] = texts[1];
    boxes.texts[Box::CapitalGainsTaxRate] = texts[2];
    core::Loan loan;
    loan.Rate = 7;
    core::WorkCells cells;
    payoff::PayoffFigures figures;
    figures.BreakevenRate = 3;
    const core::Loan loanBefore = loan;
    const payoff::PayoffFigures figuresBefore = figures;
    bool computed = false;
    try {
        computed =
            payoff::ComputePayoff(boxes, loan, cells, figures) == payoff::PayoffResult::Computed;
        if (computed == !boxes.message.empty()) {
            std::abort();
        }
    } catch (const core::Fault&) {
    }
    if (computed != boxes.printEnabled) {
        std::abort();
    }
    if (!computed && (!SameBits(loan, loanBefore) || !SameBits(figures, figuresBefore))) {
        std::abort();
    }
    if (computed && boxes.texts[Box::BreakevenRate].size() > 20) {
        std::abort();
    }
    return 0;
}
