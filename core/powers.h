// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>

namespace core {

// base^0 to base^(N-1) in T, each the product of the one before and the base, as the
// compiler works it out when the table is constexpr.
template <typename T, std::size_t N> constexpr std::array<T, N> PowersOf(T base) {
    std::array<T, N> powers{};
    T power = 1;
    for (T& p : powers) {
        p = power;
        power *= base;
    }
    return powers;
}

} // namespace core
