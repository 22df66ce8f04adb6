// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "extended.h"

namespace core {

// Rounds an extended value to the 48-bit stored format: a 40-bit significand rounded half
// away from zero, magnitudes below 2^-128 flushed to 0, the overflow fault above
// (2 - 2^-39) * 2^126.
Extended RoundToReal48(Extended value);

// A stored quantity. Every construction or assignment from an extended value is a store and
// rounds; reading widens exactly, so arithmetic on Real48 values runs in extended precision.
class Real48 {
public:
    constexpr Real48() = default;
    Real48(Extended value) : value_(RoundToReal48(value)) {} // NOLINT: the store is implicit

    operator Extended() const { return value_; } // NOLINT: widening is exact
    Extended value() const { return value_; }

private:
    Extended value_ = 0;
};

} // namespace core
