// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "extended.h"
#include "real48.h"

#include <cstdint>

namespace core {

// Checked extended arithmetic: each function raises the Fault that the arithmetic would trap
// with, instead of producing an infinity or a not-a-number.

// dividend / divisor; a non-zero value over zero is the zero-divide fault, 0 / 0 invalid.
Extended Div(Extended dividend, Extended divisor);

// The natural logarithm; a value of zero or below is the invalid-operation fault.
Extended Ln(Extended value);

// e raised to value; a result beyond the extended range is the overflow fault.
Extended Exp(Extended value);

// e raised to exponent * ln base, rounded to Real48. A base of exactly 1 gives exactly 1.
Real48 Power(Real48 base, Real48 exponent);

// Cut toward zero into a 32-bit signed integer; beyond that range the invalid-operation fault.
std::int32_t Trunc(Extended value);

// A whole number put into a 16-bit signed integer; outside -32768..32767 the range-check fault.
std::int16_t ToInt16(std::int32_t value);

// counter + 1 for a 16-bit counter; past 32767 the integer-overflow fault.
std::int16_t Increment16(std::int16_t counter);

// A count of months or payments: the value cut toward zero, as a 16-bit signed integer.
std::int16_t CountOf(Extended value);

} // namespace core
