// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "schedule_loan.h"

#include "core/text_to_number.h"

namespace cli {

void RequireLoanOptions(const std::string& command, const Options& options) {
    for (const char* name : kLoanOptions) {
        if (!options.value(name)) {
            throw UsageError(command + " needs --amount, --rate, --payment and --life");
        }
    }
}

std::optional<std::string> StoreLoan(const Options& options, core::Loan& loan) {
    core::Real48* const targets[] = {&loan.Amount, &loan.Rate, &loan.Payment, &loan.Life};
    for (std::size_t i = 0; i < std::size(kLoanOptions); ++i) {
        const std::string text = *options.value(kLoanOptions[i]);
        const core::Conversion conversion = core::TextToNumber(text);
        if (conversion.code != 0) {
            return std::string("--") + kLoanOptions[i] + ": \"" + text +
                   "\" is not a number (position " + std::to_string(conversion.code) + ")";
        }
        *targets[i] = conversion.value;
    }
    return std::nullopt;
}

} // namespace cli
