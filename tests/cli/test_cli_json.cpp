// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The JSON of quorvel-cli: strings always valid UTF-8, and stored values with exactly the 17
// digits that "%.17Lg" gives.
#include "cli/json.h"
#include "core/real48.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(JsonString, EscapesAndKeepsWellFormedUtf8) {
    struct Case {
        const char* tag;
        std::string text;
        std::string json;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"plain text", "  768.91", "\"  768.91\""},
        {"quotes, backslashes and controls", "a\"b\\c\n\r\t\x01", R"("a\"b\\c\n\r\t\u0001")"},
        {"two, three and four bytes", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "\"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
        {"a stray continuation byte",
         "1\x80"
         "2",
         "\"1" + fffd + "2\""},
        {"a byte never in UTF-8", "\xFF\xFE", "\"" + fffd + fffd + "\""},
        {"a sequence cut short, then ASCII",
         "\xE2\x82"
         "1",
         "\"" + fffd + fffd + "1\""},
        {"a sequence cut short at the end", "9\xF0\x9F\x98", "\"9" + fffd + fffd + fffd + "\""},
        {"an overlong form of '/'", "\xC0\xAF", "\"" + fffd + fffd + "\""},
        {"an overlong three-byte form", "\xE0\x80\xAF", "\"" + fffd + fffd + fffd + "\""},
        {"a surrogate", "\xED\xA0\x80", "\"" + fffd + fffd + fffd + "\""},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\"" + fffd + fffd + fffd + fffd + "\""},
        {"the last code point", "\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\""},
        {"a nul byte", std::string("a\0b", 3), R"("a\u0000b")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(cli::JsonString(c.text), c.json);
    }
}

std::string Printf17(core::Extended value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Lg", value);
    return "\"" + std::string(buffer) + "\"";
}

// A Real48 from its 40-bit significand (2^39 <= m < 2^40) and the power of two of its
// leading bit, -128 to 126.
core::Extended Real48Of(std::uint64_t significand, int exponent, bool negative) {
    const core::Extended value =
        std::ldexp(static_cast<core::Extended>(significand), exponent - 39);
    return negative ? -value : value;
}

// Why the shortcut is exact everywhere: a Real48 has a 40-bit significand and a binary
// exponent from -128 to 126, so every one is a double (53 bits, exponents down to -1022),
// and std::to_chars with a precision converts that double as printf does the same number,
// correctly rounded, ties to even. The digits can differ only where the conversions could:
// at the ends of the significand, where a decimal power is crossed (the %g form switches
// between fixed and exponent notation there, and rounding can carry into a new digit), and
// where the 18th digit is an exact tie. Each is tested below for every exponent and sign.
TEST(JsonValue, SeventeenDigitsOfEveryReal48AsPrintfGivesThem) {
    constexpr std::uint64_t kLow = std::uint64_t{1} << 39;
    constexpr std::uint64_t kHigh = (std::uint64_t{1} << 40) - 1;
    long checked = 0;
    const auto check = [&](core::Extended value) {
        ASSERT_EQ(core::RoundToReal48(value), value) << "not a Real48";
        ASSERT_EQ(static_cast<core::Extended>(static_cast<double>(value)), value);
        ASSERT_EQ(cli::JsonValue(value), Printf17(value)) << static_cast<double>(value);
        char stored[cli::kJsonValueRoom]; // the same through the stored figure's own way
        ASSERT_EQ(std::string(stored, cli::WriteJsonValue(stored, core::Real48(value))),
                  Printf17(value));
        ++checked;
    };
    check(0);
    std::uint64_t state = 2026;
    for (int exponent = -128; exponent <= 126; ++exponent) {
        for (const bool negative : {false, true}) {
            // The ends of the significand, and a spread of it.
            for (std::uint64_t offset = 0; offset < 64; ++offset) {
                check(Real48Of(kLow + offset, exponent, negative));
                check(Real48Of(kHigh - offset, exponent, negative));
            }
            for (int i = 0; i < 2000; ++i) {
                state = state * 6364136223846793005u + 1442695040888963407u;
                check(Real48Of(kLow + (state >> 25) % kLow, exponent, negative));
            }
        }
    }
    // Around every power of ten in the range: the Real48s nearest below and above it.
    for (int power = -39; power <= 38; ++power) {
        const core::Extended ten = std::pow(10.0L, power);
        int exponent = 0;
        std::frexp(ten, &exponent);
        --exponent;
        const auto near = static_cast<std::uint64_t>(std::ldexp(ten, 39 - exponent));
        for (std::uint64_t m = near - 40; m <= near + 40; ++m) {
            if (m >= kLow && m <= kHigh && exponent >= -128) {
                check(Real48Of(m, exponent, false));
                check(Real48Of(m, exponent, true));
            }
        }
    }
    // Exact ties: m * 2^-k with m odd has exactly 18 significant digits, the last a 5, when
    // m * 5^k lies in [10^17, 10^18); for each k from 1 to 25 (beyond, 5^k alone has 19
    // digits), a spread of such m below 2^40. A positive power of two gives no tie: the
    // digits past the 17th would have to be 5 followed by zeros, a multiple of a smaller
    // power of two than the value is.
    for (int k = 1; k <= 25; ++k) {
        std::uint64_t five = 1;
        for (int i = 0; i < k; ++i) {
            five *= 5;
        }
        const std::uint64_t lowest = ((100000000000000000u + five - 1) / five) | 1;
        const std::uint64_t highest = std::min<std::uint64_t>(999999999999999999u / five, kHigh);
        if (lowest > highest) {
            continue;
        }
        const std::uint64_t step = 2 * std::max<std::uint64_t>(1, (highest - lowest) / 4000);
        for (std::uint64_t m = lowest; m <= highest; m += step) {
            check(std::ldexp(static_cast<core::Extended>(m), -k));
            check(-std::ldexp(static_cast<core::Extended>(m), -k));
        }
    }
    EXPECT_GT(checked, 1000000);
}

// A value that is not a double keeps the conversion of the extended format.
TEST(JsonValue, ExtendedValuesBeyondADouble) {
    for (const core::Extended value : {1.0L / 3, 0x1.0000000000001p0L + 0x1p-60L, 1e4000L}) {
        EXPECT_EQ(cli::JsonValue(value), Printf17(value));
    }
}

} // namespace
