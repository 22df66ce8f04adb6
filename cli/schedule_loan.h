// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "options.h"

#include <optional>
#include <string>

namespace cli {

// The loan options of the schedule commands, in the order they are converted and stored.
inline constexpr const char* kLoanOptions[] = {"amount", "rate", "payment", "life"};

// Throws UsageError unless all four loan options are given.
void RequireLoanOptions(const std::string& command, const Options& options);

// Stores the four texts into the loan as a box's text is stored. Returns the refusal of the
// first text that is not a number; a number beyond the stored range is the overflow fault.
std::optional<std::string> StoreLoan(const Options& options, core::Loan& loan);

} // namespace cli
