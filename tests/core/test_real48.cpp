// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "core/real48.h"
#include "tests/core/fault_of.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using core::Extended;
using core::Real48;
using core_test::FaultOf;
using core_test::kNoFault;
using core_test::kOverflow;

// 2^e, exact.
Extended P2(int e) {
    return std::ldexp(Extended{1}, e);
}

// The largest stored magnitude, (2 - 2^-39) * 2^126.
Extended Largest() {
    return (2 - P2(-39)) * P2(126);
}

struct StoreCase {
    const char* tag;
    Extended typed;
    Extended stored;
};

// Every value is built from powers of two, so each row sits exactly where it says: on a tie,
// one bit of the extended significand either side of it, or at an end of the range.
std::vector<StoreCase> StoreCases() {
    return {
        {"one is kept", 1, 1},
        {"the 40th significant bit is kept", 1 + P2(-39), 1 + P2(-39)},
        {"a tie goes away from zero, not to even", 1 + P2(-40), 1 + P2(-39)},
        {"a tie after an odd last bit also goes up", 1 + 3 * P2(-40), 1 + P2(-38)},
        {"one extended bit below the tie goes down", 1 + P2(-40) - P2(-63), 1},
        {"one extended bit above the tie goes up", 1 + P2(-40) + P2(-63), 1 + P2(-39)},
        {"the carry out of 40 ones raises the exponent", 2 - P2(-40), 2},
        {"the carry at a negative exponent", (2 - P2(-40)) * P2(-10), P2(-9)},
        {"0.1 rounds to the nearest 40-bit value", 0.1L, 879609302221.0L * P2(-43)},
        {"the smallest magnitude 2^-128 is kept", P2(-128), P2(-128)},
        {"rounding in the smallest binade", P2(-128) * (1 + P2(-40)), P2(-128) * (1 + P2(-39))},
        {"a carry out of the smallest binade", P2(-128) * (2 - P2(-40)), P2(-127)},
        // The exponent decides before the rounding: this would round up to 2^-128.
        {"the value just below 2^-128 is flushed to 0", P2(-128) - P2(-192), 0},
        {"2^-129 is flushed to 0", P2(-129), 0},
        {"an extended subnormal is flushed to 0", P2(-16440), 0},
        {"the largest value is kept", Largest(), Largest()},
        {"a quarter unit above the largest rounds down to it", Largest() + P2(126 - 41), Largest()},
        {"zero stays zero", 0, 0},
    };
}

TEST(Real48Store, RoundsHalfAwayFromZeroFlushesTinyValues) {
    for (const StoreCase& row : StoreCases()) {
        SCOPED_TRACE(row.tag);
        EXPECT_EQ(Real48(row.typed).value(), row.stored);
        // Negative values round the same way on their magnitude.
        EXPECT_EQ(Real48(-row.typed).value(), -row.stored);
    }
}

TEST(Real48Store, OverflowsAtAndAboveTheLimit) {
    const struct {
        const char* tag;
        Extended value;
    } rows[] = {
        {"2^127", P2(127)},
        {"a tie above the largest value carries past the limit", (2 - P2(-40)) * P2(126)},
        {"1e39", 1e39L},
        {"1.5 * 2^127", 1.5L * P2(127)},
        {"the largest extended value", LDBL_MAX},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tag);
        EXPECT_EQ(FaultOf([&] { (void)Real48(row.value); }), kOverflow);
        EXPECT_EQ(FaultOf([&] { (void)Real48(-row.value); }), kOverflow);
    }
    EXPECT_EQ(FaultOf([] { (void)Real48(Largest()); }), kNoFault);
}

TEST(Real48Store, AssignmentAndArithmeticResultsAreStoresToo) {
    Real48 stored;
    EXPECT_EQ(stored.value(), 0);
    stored = 1 + P2(-40);
    EXPECT_EQ(stored.value(), 1 + P2(-39));
    // The sum runs in extended; only the store rounds it.
    const Real48 one = 1;
    const Real48 sum = one + P2(-40);
    EXPECT_EQ(sum.value(), 1 + P2(-39));
    EXPECT_EQ(static_cast<Extended>(one) + P2(-40), 1 + P2(-40));
    // There is one zero: a negative zero is stored as zero.
    EXPECT_FALSE(std::signbit(Real48(-0.0L).value()));
}

} // namespace
