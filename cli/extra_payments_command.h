// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "options.h"

#include <vector>

namespace cli {

// amortize's extra-payment plan, all of whose options begin with "extra-".
std::vector<OptionSpec> ExtraPaymentOptions();

// amortize with an extra-payment plan: the Extra Payments window's schedule and figures for
// the loan, the extras given as the window's box texts.
int RunAmortizeWithExtras(const Options& options);

} // namespace cli
