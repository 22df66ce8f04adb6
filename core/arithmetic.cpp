// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "arithmetic.h"

#include "fault.h"

#include <cmath>
#include <limits>

namespace core {

namespace {

// CheckRange turns an infinite or not-a-number result of Div and Exp into a Fault, while Ln
// refuses its argument beforehand and the integer conversions test the range before they cast.
// Power and CountOf are built from these steps and raise their faults.
Extended CheckRange(Extended result) {
    if (std::isinf(result)) {
        throw Fault(FaultKind::Overflow);
    }
    if (std::isnan(result)) {
        throw Fault(FaultKind::InvalidOperation);
    }
    return result;
}

} // namespace

Extended Div(Extended dividend, Extended divisor) {
    // Tested before dividing, since the infinity from 5 / 0 would otherwise reach CheckRange and
    // be reported as Overflow.
    if (divisor == 0) {
        throw Fault(dividend == 0 ? FaultKind::InvalidOperation : FaultKind::ZeroDivide);
    }
    return CheckRange(dividend / divisor);
}

Extended Ln(Extended value) {
    // Written as a negation so that a not-a-number value, for which every comparison is false, is
    // refused too.
    if (!(value > 0)) {
        throw Fault(FaultKind::InvalidOperation);
    }
    return std::log(value);
}

Extended Exp(Extended value) {
    return CheckRange(std::exp(value));
}

Real48 Power(Real48 base, Real48 exponent) {
    const Extended logarithm = base.value() == 1 ? 0 : Ln(base);
    return Real48(Exp(exponent * logarithm));
}

std::int32_t Trunc(Extended value) {
    const Extended cut = std::trunc(value);
    // The range applies to the cut value, so 2147483647.9 still passes as 2147483647.
    if (std::isnan(cut) || cut < std::numeric_limits<std::int32_t>::min() ||
        cut > std::numeric_limits<std::int32_t>::max()) {
        throw Fault(FaultKind::InvalidOperation);
    }
    return static_cast<std::int32_t>(cut);
}

std::int16_t ToInt16(std::int32_t value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        throw Fault(FaultKind::RangeCheck);
    }
    return static_cast<std::int16_t>(value);
}

std::int16_t Increment16(std::int16_t counter) {
    if (counter == std::numeric_limits<std::int16_t>::max()) {
        throw Fault(FaultKind::IntegerOverflow);
    }
    return static_cast<std::int16_t>(counter + 1);
}

// 360.9 counts as 360; 40000 passes Trunc and then fails ToInt16 with RangeCheck.
std::int16_t CountOf(Extended value) {
    return ToInt16(Trunc(value));
}

} // namespace core
