// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The Extra Payments window's boxes and schedule from arbitrary input: a stored loan (the first
// bytes as four doubles: Amount, Rate, Life, Payment), then the texts of its boxes, split at
// newlines (monthly, yearly, month of the loan year, then up to four one-time payments, month
// and amount). The boxes are refused with a message, or give a plan the checks allow; its
// schedule lists its months in order, no more than the table's, ends at a fault or with the
// figures of its rows; with nothing extra, its rows are the table's up to the payoff.
#include "core/arithmetic.h"
#include "core/fault.h"
#include "fuzz_input.h"
#include "schedules/amortization_table.h"
#include "schedules/extra_payment_inputs.h"
#include "schedules/extra_payments.h"

#include <cstdlib>

namespace {

constexpr std::size_t kOneTimeRows = 4;

// The lines of a build's rows, each numbered in turn with its number in the month field.
std::vector<std::string> CheckedLines(const std::vector<schedules::ExtraPaymentRow>& rows) {
    std::vector<std::string> lines;
    for (const schedules::ExtraPaymentRow& row : rows) {
        const std::string line = schedules::ExtraPaymentLine(row);
        const std::string number = std::to_string(lines.size() + 1);
        if (row.number != static_cast<int>(lines.size()) + 1 || line.size() < 58 ||
            line.find(number) >= std::max<std::size_t>(3, number.size())) {
            std::abort();
        }
        lines.push_back(line);
    }
    return lines;
}

void CheckPlan(const schedules::ExtraPaymentPlan& plan, int months) {
    if (plan.MonthlyExtra < 0 || plan.YearlyExtra < 0 || plan.YearlyMonth < 0 ||
        plan.YearlyMonth > 12 || (plan.YearlyExtra != 0 && plan.YearlyMonth == 0)) {
        std::abort();
    }
    for (const auto& payment : plan.OneTimePayments) {
        if (payment.amount < 0 || payment.month < 1 || payment.month > months) {
            std::abort();
        }
    }
}

bool NothingExtra(const schedules::ExtraPaymentPlan& plan) {
    if (plan.MonthlyExtra != 0 || plan.YearlyExtra != 0) {
        return false;
    }
    for (const auto& payment : plan.OneTimePayments) {
        if (payment.amount != 0) {
            return false;
        }
    }
    return true;
}

void CheckSchedule(const schedules::ExtraPaymentSummary& summary,
                   const schedules::ExtraPaymentRowList& list,
                   const schedules::ExtraPaymentRowList& plainList, bool nothingExtra, int months) {
    const std::vector<std::string> lines = CheckedLines(list.rows);
    const std::vector<std::string> plainLines = CheckedLines(plainList.rows);
    const schedules::ScheduleTotals& with = summary.withExtras;
    if (with.months != static_cast<int>(lines.size()) ||
        summary.plain.months != static_cast<int>(plainLines.size()) ||
        with.months > std::max(0, months) || summary.plain.months > std::max(0, months) ||
        summary.monthsSaved != summary.plain.months - with.months ||
        (!with.paidOff && with.months != std::max(0, months))) {
        std::abort();
    }
    if (nothingExtra && (lines != plainLines || with.totalExtra != 0)) {
        std::abort();
    }
    if (schedules::PayOffPeriod(with).empty()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    core::Loan loan;
    constexpr std::size_t kFigureBytes = 4 * sizeof(double);
    if (!StoreFigures(data, size, {&loan.Amount, &loan.Rate, &loan.Life, &loan.Payment})) {
        return 0;
    }
    const std::vector<std::string> texts =
        SplitBoxes(data + kFigureBytes, size - kFigureBytes, 3 + 2 * kOneTimeRows);
    schedules::ExtraPaymentTexts boxes{texts[0], texts[1], texts[2], {}};
    for (std::size_t row = 0; row < kOneTimeRows; ++row) {
        boxes.oneTime.push_back({texts[3 + 2 * row], texts[4 + 2 * row]});
    }
    int months = 0;
    try {
        months = core::CountOf(schedules::TableMonths(loan));
    } catch (const core::Fault&) {
        return 0; // the window refuses to open the table of such a loan
    }
    schedules::ExtraPaymentPlan plan;
    try {
        if (const auto refusal = schedules::ReadExtraPayments(boxes, months, plan)) {
            if (refusal->message.empty()) {
                std::abort();
            }
            return 0;
        }
    } catch (const core::Fault&) {
        return 0; // a number beyond the store
    }
    CheckPlan(plan, months);
    schedules::ExtraPaymentGlobals globals;
    schedules::ExtraPaymentRowList list;
    schedules::ExtraPaymentRowList plainList;
    try {
        const auto summary =
            schedules::BuildExtraPaymentSummary(loan, plan, globals, list, &plainList);
        CheckSchedule(summary, list, plainList, NothingExtra(plan), months);
    } catch (const core::Fault&) {
        // The rows built before the fault stay, each as sound as in a whole build.
        CheckedLines(list.rows);
        CheckedLines(plainList.rows);
    }
    return 0;
}
