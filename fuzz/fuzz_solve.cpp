// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// One new-mortgage Compute from arbitrary box texts: the first byte picks the unknown, the
// rest is split at newlines into Edit1..Edit4. Every input ends in results, a message, a
// fault or the bounded-search message; the shared loan is untouched unless the Compute solved.
#include "core/fault.h"
#include "core/new_mortgage_boxes.h"
#include "fuzz_input.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto unknown = static_cast<core::Unknown>(1 + data[0] % 4);
    core::NewMortgageBoxes view;
    const std::vector<std::string> typed = SplitBoxes(data + 1, size - 1, 4);
    std::copy(typed.begin(), typed.end(), view.texts.begin());
    core::Loan loan;
    loan.Rate = 7.25L;
    loan.Amount = 1234.5L;
    const core::Loan before = loan;
    core::WorkCells cells;
    core::RateSearchCells search;
    try {
        const core::SolveOutcome outcome =
            core::SolveNewMortgage(unknown, view, loan, cells, search);
        const bool solved = outcome.result == core::SolveResult::Solved;
        if (solved != view.message.empty() || (!solved && !SameBits(loan, before))) {
            std::abort();
        }
        for (const std::string& text : view.texts) {
            if (solved && text.size() > 20) { // every box receives its text through NumText
                std::abort();
            }
        }
        if (outcome.iterations > core::kRateSearchLimit) {
            std::abort();
        }
    } catch (const core::Fault&) {
        if (!SameBits(loan, before)) {
            std::abort();
        }
    }
    return 0;
}
