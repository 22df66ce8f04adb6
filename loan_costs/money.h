// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/extended.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace loan_costs {

// Lenders count money in whole cents, and a rate is the decimal digits the borrower was
// quoted: both are kept exactly, in integers; only the level payment and the APR's discount
// factors are worked in the 80-bit format.
using Cents = std::int64_t;
__extension__ typedef __int128 Int128;

// The one rounding rule of the loan's money: numerator / denominator (denominator > 0) to the
// nearest whole number, a half rounded up (away from zero for a negative quotient).
Int128 RoundHalfUp(Int128 numerator, Int128 denominator);

// cents(x) of an 80-bit value x in dollars (x >= 0, below 10^15), by RoundHalfUp of its exact
// binary value: a payment a hair below a half cent stays below it.
Cents CentsOf(core::Extended dollars);

// dollars(x): whole dollars, half up.
std::int64_t DollarsOf(Cents amount);

// An exact decimal of the digits typed, with up to 18 decimals, as a count of 10^-18.
class Decimal {
public:
    static constexpr int kDecimals = 18;
    static constexpr Int128 kOne = Int128{1000000000000000000}; // 10^18

    constexpr Decimal() = default;
    static constexpr Decimal FromUnits(Int128 units) {
        Decimal d;
        d.units_ = units;
        return d;
    }
    static constexpr Decimal Whole(std::int64_t value) { return FromUnits(Int128{value} * kOne); }

    constexpr Int128 Units() const { return units_; }
    // The decimal in the 80-bit format (within a unit in its last place), for the level
    // payment and the APR alone.
    core::Extended ToExtended() const;
    // Whether the decimal is a whole number.
    bool IsWhole() const { return units_ % kOne == 0; }

    friend constexpr auto operator<=>(Decimal, Decimal) = default;

private:
    Int128 units_ = 0;
};

// A box's text read by the program's box-reading rules (leading blanks skipped, an optional
// sign, digits with an optional point, an optional power of ten, nothing after it), held as the
// exact decimal of those digits. Digits past the 18th decimal are rounded half up there.
struct DecimalReading {
    bool read = false;   // false: the text is not a number (or is empty)
    bool beyond = false; // a number of 10^19 or more in magnitude, beyond every limit
    Decimal value;       // meaningful when read and not beyond
};
DecimalReading ReadDecimal(std::string_view text);

// A decimal number of dollars to whole cents by the rounding rule: "100000.005" is 100000.01.
Cents CentsOf(Decimal dollars);

// "1234.56", "-0.05": the amount with 2 decimals, no separators.
std::string CentsText(Cents amount);
// "1,234.56": with thousands separators, as the report and the summary show money.
std::string CentsTextGrouped(Cents amount);
// "12,345": whole dollars with thousands separators.
std::string DollarsTextGrouped(std::int64_t dollars);
// The decimal as typed, without trailing zeros: "3.875", "30", "0.5".
std::string DecimalText(Decimal value);

} // namespace loan_costs
