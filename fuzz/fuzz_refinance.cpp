// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// One refinance Compute from arbitrary texts in its eight input boxes (Edit1..Edit7, Edit13):
// it computes, or shows one message, or stops at a fault; only a completed Compute changes
// the shared loan and the window's figures, and every box text is one a box can hold. The
// break-even months of a completed Compute, whose loop the Compute has just run, cannot fault.
#include "break_even_checks.h"
#include "core/fault.h"
#include "fuzz_input.h"
#include "refinance/refinance_analysis.h"
#include "refinance/refinance_boxes.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> texts = SplitBoxes(data, size, 8);
    refinance::RefinanceBoxes boxes;
    for (int i = 0; i < 7; ++i) {
        boxes.texts[static_cast<std::size_t>(i)] = texts[static_cast<std::size_t>(i)];
    }
    boxes.texts[12] = texts[7];
    core::Loan loan;
    loan.Rate = 6.5L;
    loan.Payment = 1000;
    core::WorkCells cells;
    refinance::RefinanceFigures figures;
    figures.NetPresentValue = 12.25L;
    const core::Loan loanBefore = loan;
    const refinance::RefinanceFigures figuresBefore = figures;
    bool computed = false;
    try {
        computed = refinance::ComputeRefinance(boxes, loan, cells, figures) ==
                   refinance::RefinanceResult::Computed;
        if (computed == !boxes.message.empty()) {
            std::abort();
        }
    } catch (const core::Fault&) {
    }
    if (!computed && (!SameBits(loan, loanBefore) || !SameBits(figures, figuresBefore))) {
        std::abort();
    }
    if (computed) {
        std::size_t months = 0;
        try {
            refinance::ForEachNpvMonth(loan, figures,
                                       [&](const refinance::NpvMonth&) { ++months; });
            CheckBreakEven(refinance::BreakEvenOf(loan, figures), figures, months);
        } catch (const core::Fault&) {
            std::abort();
        }
        for (int box = 8; box <= 13; ++box) {
            const std::size_t limit = box == 12 ? 22 : 20; // Edit12 has "$ " before the figure
            if (box != 13 && boxes.texts[static_cast<std::size_t>(box - 1)].size() > limit) {
                std::abort();
            }
        }
    }
    return 0;
}
