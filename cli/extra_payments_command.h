// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

namespace cli {

// Whether an amortize command line asks for extra payments (any --extra-... option).
bool HasExtraPaymentOptions(const std::vector<std::string>& args);

// quorvel-cli amortize with extras: the Extra Payments window's schedule and figures for the
// loan, the extras given as the window's box texts.
int RunAmortizeWithExtras(const std::vector<std::string>& args);

// The usage text of the extra options.
const char* ExtraPaymentsUsage();

} // namespace cli
