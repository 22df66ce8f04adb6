// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "real48.h"

#include "fault.h"

#include <array>
#include <cmath>
#include <cstdint>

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
    // A zero exponent field holds magnitudes below 2^-16382, long flushed.
    const ExtendedFields fields = FieldsOf(value);
    if (fields.biased == 0) {
        return 0;
    }
    const std::uint64_t bits = fields.significand;
    int e = fields.exponent;
    if (e <= -129) {
        return 0;
    }
    if (e >= 127) {
        throw Fault(FaultKind::Overflow);
    }
    // 40 significant bits as a whole number in [2^39, 2^40]; the first dropped bit decides,
    // and a tie goes away from zero.
    std::uint64_t significand = (bits >> 24) + ((bits >> 23) & 1);
    if (significand == std::uint64_t{1} << 40) {
        significand = std::uint64_t{1} << 39;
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
    const Extended magnitude =
        static_cast<Extended>(significand) * kPowersOfTwo[static_cast<std::size_t>(e + 128)];
    return negative ? -magnitude : magnitude;
}

} // namespace core
