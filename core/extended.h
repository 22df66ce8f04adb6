// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>

namespace core {

// Every intermediate result is computed in the x87 80-bit format: a 64-bit significand,
// rounding to nearest with ties to even.
using Extended = long double;
static_assert(LDBL_MANT_DIG == 64, "Quorvel needs the x87 80-bit extended format");

// The fields of an extended value, read from its bytes: the 64-bit significand, whose first
// bit is the integer bit (set in every normal value), and the unbiased exponent of that bit,
// so that a normal value's magnitude is significand * 2^(exponent - 63). `biased` is the
// exponent field itself: 0 for zero and subnormals, 0x7FFF for infinities and NaNs.
struct ExtendedFields {
    std::uint64_t significand;
    int biased;
    int exponent; // biased - 16383
};

inline ExtendedFields FieldsOf(Extended value) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8,
                sizeof signAndExponent);
    const int biased = signAndExponent & 0x7FFF;
    return {significand, biased, biased - 16383};
}

} // namespace core
