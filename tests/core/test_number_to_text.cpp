// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "core/loan.h"
#include "core/number_to_text.h"
#include "core/real48.h"
#include "core/text_to_number.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using core::Extended;
using core::NumberToText;
using core::Real48;

Extended P2(int e) {
    return std::ldexp(Extended{1}, e);
}

// (2 - 2^-39) * 2^126, the largest magnitude a store keeps.
Extended LargestStored() {
    return (2 - P2(-39)) * P2(126);
}

// The value a box would hold after the store.
Extended Stored(Extended value) {
    return Real48(value).value();
}

struct TextCase {
    const char* tag;
    Extended value;
    int width;
    int decimals;
    std::string text;
};

std::vector<TextCase> TextCases() {
    return {
        {"three blanks before 1234.50", 1234.5L, 10, 2, "   1234.50"},
        {"zero", 0, 10, 2, "      0.00"},
        {"a longer text keeps its length", 12345678.9L, 10, 2, "12345678.90"},
        {"0.1 as stored", Stored(0.1L), 10, 2, "      0.10"},
        {"a negative value that rounds to zero keeps its sign", -0.004L, 10, 2, "     -0.00"},
        {"a negative zero has no sign", -0.0L, 10, 2, "      0.00"},
        {"a carry through every digit", 9.999L, 10, 2, "     10.00"},
        {"a carry into a new integer digit", 999.995L, 10, 2, "   1000.00"},
        {"a negative carry", -9.999L, 10, 2, "    -10.00"},
        {"a negative value padded", -1234.5L, 10, 2, "  -1234.50"},
        {"a tiny value", 1e-20L, 10, 2, "      0.00"},
        {"a half cent in extended is raised", 0.005L, 10, 2, "      0.01"},
        {"a 21-character text", 1e17L, 10, 2, "100000000000000000.00"},
        // Binary edges: a stored value just below a half at the third decimal must stay
        // down; the exact half is raised.
        {"an exact 0.125 is raised", 0.125L, 10, 2, "      0.13"},
        {"the stored value below 0.125 stays down", 0.125L - P2(-43), 10, 2, "      0.12"},
        {"an exact 0.375 is raised", 0.375L, 10, 2, "      0.38"},
        {"the stored value below 0.375 stays down", 0.375L - P2(-41), 10, 2, "      0.37"},
        {"the stored value below 2.125 stays down", 2.125L - P2(-38), 10, 2, "      2.12"},
        {"2.675 is stored a hair below the half", Stored(2.675L), 10, 2, "      2.67"},
        {"1.005 is stored a hair below the half", Stored(1.005L), 10, 2, "      1.00"},
        {"0.015 is stored a hair above the half", Stored(0.015L), 10, 2, "      0.02"},
        // 18 significant digits come first, so a value within 2^-66 of the half becomes the
        // half and is raised.
        {"an extended hair below 0.125 reads as 0.125", 0.125L - P2(-66), 10, 2, "      0.13"},
        // The 18-digit step rounds ties to even; the decimals step rounds half up.
        {"18 digits: .90 in the 19th and 20th rounds up", 12345678901234567890.0L, 0, 0,
         "12345678901234567900"},
        {"18 digits: a tie after an even digit stays", 1234567890123456785.0L, 0, 0,
         "1234567890123456780"},
        {"18 digits: a tie after an odd digit goes up", 1234567890123456795.0L, 0, 0,
         "1234567890123456800"},
        {"18 decimals of two thirds", 2.0L / 3, 0, 18, "0.666666666666666667"},
        {"no point with 0 decimals", 360, 3, 0, "360"},
        {"0 decimals padded to 3", 7, 3, 0, "  7"},
        {"0 decimals round half up, not to even", 2.5L, 3, 0, "  3"},
        {"0 decimals below the half", 0.49L, 3, 0, "  0"},
        {"0 decimals of a negative half", -2.5L, 5, 0, "   -3"},
        {"0 decimals without padding", 1234.5L, 0, 0, "1235"},
        {"width 11", 768.91L, 11, 2, "     768.91"},
        {"width 12", 276808.85L, 12, 2, "   276808.85"},
        {"width 14", 100000, 14, 2, "     100000.00"},
        {"width 14 with 4 decimals", 8.5L, 14, 4, "        8.5000"},
        {"4 decimals of a third", 1.0L / 3, 0, 4, "0.3333"},
        {"the largest fixed-point texts stay fixed-point", 1e35L, 10, 2,
         "100000000000000000000000000000000000.00"},
    };
}

TEST(NumberToText, FixedPointTextRoundedHalfUpAndPadded) {
    for (const TextCase& row : TextCases()) {
        SCOPED_TRACE(row.tag);
        EXPECT_EQ(NumberToText(row.value, row.width, row.decimals), row.text);
    }
}

TEST(NumberToText, BoxesKeepTwentyCharactersThroughNumText) {
    EXPECT_EQ(core::BoxText(1e17L), "100000000000000000.0");
    EXPECT_EQ(core::BoxText(1234.5L), "   1234.50");
    core::WorkCells cells;
    const std::string& text = core::ToBox(cells, Real48(1e17L));
    EXPECT_EQ(text, "100000000000000000.0");
    EXPECT_EQ(cells.NumText, "100000000000000000.0");
}

// From 10^36 on: exponent notation with 14 significant digits for a two-digit exponent and
// one fewer per further exponent digit, so that even a negative text fits the 20 characters
// of a box whole. The widths and decimals asked for do not shorten the mantissa.
std::vector<TextCase> ExponentCases() {
    constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
    constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
    return {
        {"10^36 is the first exponent text", 1e36L, 10, 2, "1.0000000000000E+36"},
        {"the 15th digit 5 raises the 14th", 1.23456789012345e40L, 10, 2, "1.2345678901235E+40"},
        {"the 15th digit 4 drops", 1.23456789012344e40L, 10, 2, "1.2345678901234E+40"},
        // Used to be cut to "-9.99999999999918E+3" and read back as about -10.
        {"-1e38 as stored, 9.99999999999918186e37, fits a box whole", -Stored(1e38L), 10, 2,
         "-9.9999999999992E+37"},
        {"the largest stored value, 1.70141183460314e38", LargestStored(), 10, 2,
         "1.7014118346031E+38"},
        {"a carry through every digit raises the exponent", 9.99999999999995e36L, 10, 2,
         "1.0000000000000E+37"},
        {"a carry into a three-digit exponent keeps one digit fewer", 9.999999999999995e99L, 10, 2,
         "1.000000000000E+100"},
        {"a four-digit exponent", -1.2345678901234e4000L, 10, 2, "-1.23456789012E+4000"},
        {"a wide field pads", 1e36L, 24, 2, "     1.0000000000000E+36"},
        {"not a number", kNaN, 10, 2, "       NAN"},
        {"minus infinity", -kInfinity, 10, 2, "      -INF"},
    };
}

TEST(NumberToText, TenToThe36AndMoreInExponentNotation) {
    for (const TextCase& row : ExponentCases()) {
        SCOPED_TRACE(row.tag);
        EXPECT_EQ(NumberToText(row.value, row.width, row.decimals), row.text);
    }
}

// A box shows every large value with its whole exponent, and the text reads back as the
// value to 13 significant digits.
TEST(NumberToText, LargeBoxTextsReadBackAsNearlyTheSameValue) {
    for (const Extended value : {1e36L, -1e36L, Stored(-1e38L), Stored(1.3005364340269e38L),
                                 LargestStored(), -LargestStored(), -1e4000L}) {
        SCOPED_TRACE(static_cast<double>(value));
        const std::string text = core::BoxText(value);
        ASSERT_LE(text.size(), 20u);
        const core::Conversion back = core::TextToNumber(text);
        EXPECT_EQ(back.code, 0) << text;
        EXPECT_LE(std::fabs(back.value - value), std::fabs(value) * 1e-13L) << text;
    }
}

// Qt sets the C library's locale from the user's; a German one must not put a decimal comma
// into any box or report.
TEST(NumberToText, TheTextIgnoresTheLocale) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the de_DE.UTF-8 locale is missing; scripts/install-deps.sh generates it";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const std::string large = NumberToText(Stored(1.3005364340269e38L), 10, 2);
    const std::string small = NumberToText(1234.5L, 10, 2);
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(large, "1.3005364340269E+38");
    EXPECT_EQ(small, "   1234.50");
}

} // namespace
