// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "real48.h"

#include "fault.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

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
    // The extended format's fields: a 64-bit significand whose first bit is the integer bit
    // (set for every normal value) and a biased 15-bit exponent, m * 2^(e - 63). A zero
    // exponent field holds magnitudes below 2^-16382, long flushed.
    std::uint64_t bits = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8,
                sizeof signAndExponent);
    if ((signAndExponent & 0x7FFF) == 0) {
        return 0;
    }
    int e = (signAndExponent & 0x7FFF) - 16383;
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
