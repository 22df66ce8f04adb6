// One new-mortgage Compute from arbitrary box texts: the first byte picks the unknown, the
// rest is split at newlines into Edit1..Edit4. Every input ends in results, a message, a
// fault or the bounded-search message; the shared loan is untouched unless the Compute solved.
#include "core/fault.h"
#include "core/new_mortgage_solver.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class FuzzView : public core::NewMortgageView {
public:
    std::vector<std::string> boxes = std::vector<std::string>(5);
    int errors = 0;

    std::string BoxText(int box) const override { return boxes.at(box - 1); }
    void SetBoxText(int box, const std::string& text) override {
        if (text.size() > 20) {
            std::abort();
        }
        boxes.at(box - 1) = text;
    }
    void SetBoxColour(int, core::TColor) override {}
    void EnableButton(int) override {}
    void ShowError(const std::string&) override { ++errors; }
};

bool Same(const core::Loan& a, const core::Loan& b) {
    return a.Rate.value() == b.Rate.value() && a.Amount.value() == b.Amount.value() &&
           a.Life.value() == b.Life.value() && a.Payment.value() == b.Payment.value() &&
           a.SumOfPayments.value() == b.SumOfPayments.value();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto unknown = static_cast<core::Unknown>(1 + data[0] % 4);
    FuzzView view;
    std::size_t box = 0;
    for (std::size_t i = 1; i < size && box < 4; ++i) {
        if (data[i] == '\n') {
            ++box;
        } else {
            view.boxes[box] += static_cast<char>(data[i]);
        }
    }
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
        if (solved != (view.errors == 0) || (!solved && !Same(loan, before))) {
            std::abort();
        }
        if (outcome.iterations > core::kRateSearchLimit) {
            std::abort();
        }
    } catch (const core::Fault&) {
        if (!Same(loan, before)) {
            std::abort();
        }
    }
    return 0;
}
