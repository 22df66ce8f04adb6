// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "core/arithmetic.h"
#include "core/fault.h"
#include "tests/core/fault_of.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using core::Extended;
using namespace core_test;

// One checked step, the value it gives, or the fault it raises instead.
template <typename Value> struct StepCase {
    // Goes into SCOPED_TRACE, so a failure inside the shared loop names the row it came from.
    const char* tag;
    // A plain function pointer: the lambdas in the tables convert to it because they capture
    // nothing, so each row carries its own operands.
    Value (*step)();
    // Compared only in rows without a fault; rows that expect a fault hold 0 here as a filler.
    Value result;
    // The message without its full stop; an empty text means the step must return normally.
    std::string fault;
};

// Takes the table by reference to an array, so N is deduced and a new row needs no count to be
// updated.
template <typename Value, std::size_t N> void ExpectSteps(const StepCase<Value> (&rows)[N]) {
    for (const StepCase<Value>& row : rows) {
        SCOPED_TRACE(row.tag);
        // No row expects -1. A step that raises leaves this value in place, so an unexpected fault
        // can't pass as a correct result of 0.
        Value result = -1;
        EXPECT_EQ(FaultOf([&] { result = row.step(); }), row.fault);
        // A step that raised has assigned nothing, so there is no value to compare.
        if (row.fault.empty()) {
            EXPECT_EQ(result, row.result);
        }
    }
}

// The comparison is exact, without a tolerance, even for exponents as large as 1e30 and -1e38.
TEST(Power, BaseOneIsExactlyOneForAnyExponent) {
    for (const Extended exponent : {0.0L, 0.5L, 360.0L, -5.0L, 1e30L, -1e38L}) {
        SCOPED_TRACE(static_cast<double>(exponent));
        EXPECT_EQ(core::Power(1, exponent).value(), 1);
    }
}

// The base must be above 0: 0^0 and (-2)^2 fault although ordinary arithmetic gives them a value.
// Small and large results differ too: 0.5^200 is 2^-200 and quietly becomes 0, while 10^39 raises
// an overflow because a Real48 ends near 1.7e38.
TEST(Power, ValuesAndFaults) {
    const StepCase<Extended> rows[] = {
        {"2^10", [] { return core::Power(2, 10).value(); }, 1024, kNoFault},
        {"a square root", [] { return core::Power(4, 0.5L).value(); }, 2, kNoFault},
        {"a negative exponent", [] { return core::Power(2, -1).value(); }, 0.5L, kNoFault},
        {"a zero exponent", [] { return core::Power(7, 0).value(); }, 1, kNoFault},
        {"a result below 2^-128 is stored as 0", [] { return core::Power(0.5L, 200).value(); }, 0,
         kNoFault},
        {"a zero base", [] { return core::Power(0, 5).value(); }, 0, kInvalid},
        {"a zero base to the power 0", [] { return core::Power(0, 0).value(); }, 0, kInvalid},
        {"a negative base", [] { return core::Power(-2, 2).value(); }, 0, kInvalid},
        {"a result beyond Real48", [] { return core::Power(10, 39).value(); }, 0, kOverflow},
        {"a result beyond extended", [] { return core::Power(10, 5000).value(); }, 0, kOverflow},
    };
    ExpectSteps(rows);
    // The monthly factor of an 8.5 % loan over 30 years, to Real48 precision.
    EXPECT_NEAR(core::Power(1 + 8.5L / 1200, 360).value(), 12.6924988, 1e-6);
}

// What is divided by zero decides the fault: 1 / 0 and -1 / 0 are a zero divide, 0 / 0 is an
// invalid operation. Exp is lopsided in the same way as a store: e^20000 is about 10^8685 and
// overflows, e^-20000 gives 0.
TEST(CheckedArithmetic, DivisionAndLogarithm) {
    const StepCase<Extended> rows[] = {
        {"a plain division", [] { return core::Div(6, 3); }, 2, kNoFault},
        {"a non-zero value over zero", [] { return core::Div(1, 0); }, 0, kZeroDivide},
        {"a negative value over zero", [] { return core::Div(-1, 0); }, 0, kZeroDivide},
        {"zero over zero", [] { return core::Div(0, 0); }, 0, kInvalid},
        {"a quotient beyond extended", [] { return core::Div(LDBL_MAX, 0.5L); }, 0, kOverflow},
        {"the logarithm of 1", [] { return core::Ln(1); }, 0, kNoFault},
        {"the logarithm of 0", [] { return core::Ln(0); }, 0, kInvalid},
        {"the logarithm of a negative value", [] { return core::Ln(-1); }, 0, kInvalid},
        {"e to a power beyond extended", [] { return core::Exp(20000); }, 0, kOverflow},
        {"e to a very negative power is 0", [] { return core::Exp(-20000); }, 0, kNoFault},
    };
    ExpectSteps(rows);
}

// The cut comes before the range check, so 2147483647.9 still fits 32 bits. CountOf can fail in
// two ways: 40000 fits 32 bits but not 16 and gives a range check error, while 3e9 already fails
// at 32 bits as an invalid operation.
TEST(WholeNumbers, CutsTowardZeroAndChecksTheRanges) {
    // The braces in long{...} reject a narrowing conversion at compile time, so the widening to
    // one common row type can't lose a digit.
    const StepCase<long> rows[] = {
        {"a positive value is cut down", [] { return long{core::Trunc(3.7L)}; }, 3, kNoFault},
        {"a negative value is cut up", [] { return long{core::Trunc(-3.7L)}; }, -3, kNoFault},
        {"the largest 32-bit value", [] { return long{core::Trunc(2147483647.9L)}; }, 2147483647,
         kNoFault},
        {"the smallest 32-bit value", [] { return long{core::Trunc(-2147483648.9L)}; },
         -2147483648L, kNoFault},
        {"2^31 is beyond 32 bits", [] { return long{core::Trunc(2147483648.0L)}; }, 0, kInvalid},
        {"below -2^31", [] { return long{core::Trunc(-2147483649.0L)}; }, 0, kInvalid},
        {"1e10", [] { return long{core::Trunc(1e10L)}; }, 0, kInvalid},
        {"16 bits: 32767", [] { return long{core::ToInt16(32767)}; }, 32767, kNoFault},
        {"16 bits: -32768", [] { return long{core::ToInt16(-32768)}; }, -32768, kNoFault},
        {"16 bits: 32768", [] { return long{core::ToInt16(32768)}; }, 0, kRangeCheck},
        {"16 bits: -32769", [] { return long{core::ToInt16(-32769)}; }, 0, kRangeCheck},
        {"a count is cut toward zero", [] { return long{core::CountOf(359.999L)}; }, 359, kNoFault},
        {"a count beyond 16 bits", [] { return long{core::CountOf(40000)}; }, 0, kRangeCheck},
        {"a count beyond 32 bits", [] { return long{core::CountOf(3e9L)}; }, 0, kInvalid},
        {"a counter steps to 32767", [] { return long{core::Increment16(32766)}; }, 32767,
         kNoFault},
        {"a counter steps past 32767", [] { return long{core::Increment16(32767)}; }, 0,
         kIntegerOverflow},
        {"a counter steps up from -1", [] { return long{core::Increment16(-1)}; }, 0, kNoFault},
    };
    ExpectSteps(rows);
}

TEST(FaultBox, ShowsTheMessageAndAFullStop) {
    // The texts are spelled out with their full stop rather than built from the shared constants,
    // so this table checks the wording by itself.
    const struct {
        core::FaultKind kind;
        const char* text;
    } rows[] = {
        {core::FaultKind::InvalidOperation, "Invalid floating point operation."},
        {core::FaultKind::ZeroDivide, "Floating point division by zero."},
        {core::FaultKind::Overflow, "Floating point overflow."},
        {core::FaultKind::RangeCheck, "Range check error."},
        {core::FaultKind::IntegerOverflow, "Integer overflow."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(core::FaultBoxText(core::Fault(row.kind)), row.text);
    }
}

} // namespace
