// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/real48.h"

namespace payoff {

// The pay-off window's own figures; the current interest rate is the shared core::Loan::Rate.
struct PayoffFigures {
    core::Real48 MarginalTaxRate;     // percent
    core::Real48 CapitalGainsTaxRate; // percent
    core::Real48 BreakevenRate;       // percent
};

} // namespace payoff
