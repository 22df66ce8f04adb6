// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "real48.h"

#include "fault.h"

#include <array>
#include <cmath>

namespace core {

Extended RoundToReal48(Extended value) {
    if (value == 0) {
        return 0;
    }
    if (std::isnan(value)) {
        throw Fault(FaultKind::InvalidOperation);
    }
    if (std::isinf(value)) {
        throw Fault(FaultKind::Overflow);
    }
    const bool negative = value < 0;
    int exponent2 = 0;
    // frexp gives 0.5 <= f < 1; the stored form counts the exponent of 1 <= m < 2.
    const Extended fraction = std::frexp(negative ? -value : value, &exponent2);
    int e = exponent2 - 1;
    if (e <= -129) {
        return 0;
    }
    if (e >= 127) {
        throw Fault(FaultKind::Overflow);
    }
    // 40 significant bits as a whole number in [2^39, 2^40); the first dropped bit decides,
    // and a tie goes away from zero. The scaling by 2^40 and the addition of one half are
    // exact at this magnitude.
    Extended significand = std::floor(fraction * 0x1p40L + 0.5L);
    if (significand == 0x1p40L) {
        significand = 0x1p39L;
        ++e;
        if (e > 126) {
            throw Fault(FaultKind::Overflow);
        }
    }
    // The significand times 2^(e - 39), exact for every stored exponent.
    static const auto kPowersOfTwo = [] {
        std::array<Extended, 128 + 127 + 1> powers{};
        for (std::size_t i = 0; i < powers.size(); ++i) {
            powers[i] = std::ldexp(1.0L, static_cast<int>(i) - 128 - 39);
        }
        return powers;
    }();
    const Extended magnitude = significand * kPowersOfTwo[static_cast<std::size_t>(e + 128)];
    return negative ? -magnitude : magnitude;
}

} // namespace core
