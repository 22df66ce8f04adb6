// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "core/real48.h"
#include "core/text_to_number.h"
#include "tests/core/fault_of.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using core::Extended;
using core::Real48;
using core::TextToNumber;
using core_test::FaultOf;
using core_test::kNoFault;
using core_test::kOverflow;

// Runs TextToNumber over tables of texts and checks both fields of the Conversion it returns, the
// value and the code. The first test expects the exact extended value with code 0, or value 0 with
// the failing position. The second takes texts that convert without error and assigns the results
// to a Real48, where the narrower range makes them fault, flush to 0 or round.
struct ConversionCase {
    const char* tag;
    std::string text;
    // Stays 0 in each row with a nonzero code, so a failed conversion must not leave a partly read
    // number behind.
    Extended value;
    // 0 means the whole text was taken.
    int code;
};

// Codes are the 1-based position of the first character not taken, counted in the whole text
// with the skipped blanks; one past the end when the text ran out.
std::vector<ConversionCase> ConversionCases() {
    // Range failures show up only after the whole number is read, so their code is one past the
    // end: "1e5000" has 6 characters and gives 7, and two blanks in front make it 9.
    return {
        {"a plain decimal", "12.5", 12.5L, 0},
        {"leading blanks are skipped", "   7", 7, 0},
        {"a trailing blank fails at the blank", "7 ", 0, 2},
        {"the empty text ran out at once", "", 0, 1},
        {"three blanks ran out after them", "   ", 0, 4},
        {"a thousands separator", "1,000", 0, 2},
        {"a dollar sign", "$100", 0, 1},
        {"a percent sign", "8.5%", 0, 4},
        {"a lone point reads as 0", ".", 0, 0},
        {"a signed lone point reads as 0", "-.", 0, 0},
        {"a lone minus sign", "-", 0, 2},
        {"a lone plus sign", "+", 0, 2},
        {"a power of ten", "1e3", 1000, 0},
        {"a capital E", "2.5E2", 250, 0},
        {"a negative power of ten", "1e-3", 0.001L, 0},
        {"a plus sign and a negative value", "+5", 5, 0},
        {"a negative value", "-12.25", -12.25L, 0},
        {"no digits before the point", ".5", 0.5L, 0},
        {"no digits after the point", "5.", 5, 0},
        {"leading zeros", "007", 7, 0},
        {"the decimal text is rounded once to extended", "0.1", 0.1L, 0},
        {"more digits than extended holds", "3.14159265358979323846264338327950288",
         3.14159265358979323846264338327950288L, 0},
        {"leading zeros in the power of ten", "1e0000000000000003", 1000, 0},
        {"a value below the extended range reads as 0", "1e-4998", 0, 0},
        {"a power of ten without digits ran out", "1e", 0, 3},
        {"a signed power of ten without digits ran out", "1e+", 0, 4},
        {"a letter after the E", "1ex", 0, 3},
        {"a power of ten above 4998", "1e5000", 0, 7},
        {"a power of ten below -4998", "1e-4999", 0, 8},
        {"a power of ten far beyond 16 bits", "1e99999999999999999999", 0, 23},
        {"a value beyond the extended range", "2e4932", 0, 7},
        {"digits beyond the extended range", "1" + std::string(5000, '0'), 0, 5002},
        {"positions count the skipped blanks", "  1e5000", 0, 9},
        {"a letter after blanks", "   x", 0, 4},
        {"a second point", "1.2.3", 0, 4},
        {"a fractional power of ten", "1e3.5", 0, 4},
        {"an E without a number before it", "e3", 0, 1},
        {"two signs", "+-1", 0, 2},
        {"a blank after the sign", "- 1", 0, 2},
        {"a tab is not a blank", "\t7", 0, 1},
        {"a trailing newline", "7\n", 0, 2},
        {"infinity is not a number here", "inf", 0, 1},
        {"not-a-number is not a number here", "nan", 0, 1},
        {"hexadecimal stops at the x", "0x10", 0, 2},
        {"a decimal comma", "1,5", 0, 2},
    };
}

TEST(TextToNumber, ReadsTheValueOrTheFailingPosition) {
    for (const ConversionCase& row : ConversionCases()) {
        SCOPED_TRACE(row.tag);
        const core::Conversion converted = TextToNumber(row.text);
        EXPECT_EQ(converted.code, row.code);
        // Compared exactly, with no tolerance: the L literals are already rounded to extended, so
        // a conversion that rounded twice or went through double could miss them by a bit.
        EXPECT_EQ(converted.value, row.value);
    }
}

// The conversion works in extended; only the caller's store meets the Real48 range.
TEST(TextToNumber, ValuesBeyondReal48ConvertAndFaultWhenStored) {
    const struct {
        const char* text;
        Extended stored; // what the store keeps when it does not fault
        std::string fault;
    } rows[] = {
        {"1e39", 0, kOverflow},
        {"-1e39", 0, kOverflow},
        {"3e-39", 3e-39L, kNoFault}, // just above 2^-128, about 2.94e-39
        {"1e-39", 0, kNoFault},      // below 2^-128: stored as 0 without a fault
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const core::Conversion converted = TextToNumber(row.text);
        EXPECT_EQ(converted.code, 0);
        // Without this, the 1e-39 row would also pass if the conversion itself had returned 0,
        // rather than the store flushing it.
        EXPECT_NE(converted.value, 0);
        Real48 stored;
        // The conversion has already run outside the lambda, so a fault caught here comes from the
        // assignment.
        EXPECT_EQ(FaultOf([&] { stored = converted.value; }), row.fault);
        // Rows that expect a fault carry a filler 0 in stored, which is not compared.
        if (row.fault.empty()) {
            // The store keeps 40 significant bits, so 3e-39 does not survive exactly. Values from
            // 2^-128 up to 2^-127 lie 2^-167 apart, about 5.3e-51, and rounding is off by at most
            // half of that, well within 1e-50.
            EXPECT_NEAR(stored.value(), row.stored, 1e-50L);
        }
    }
}

} // namespace
