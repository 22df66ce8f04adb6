// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "number_to_text.h"

#include "powers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace core {

namespace {

constexpr std::uint64_t kEighteenDigits = 1000000000000000000ULL; // 10^18

// 10^n in extended, by repeated multiplication by ten; exact up to 10^27, whose table the
// compiler fills with the same products.
Extended PowerOfTen(int n) {
    static constexpr auto kExact = PowersOf<Extended, 28>(10);
    if (n >= 0 && n < static_cast<int>(kExact.size())) {
        return kExact[static_cast<std::size_t>(n)];
    }
    Extended result = 1;
    for (int i = 0; i < n; ++i) {
        result *= 10;
    }
    return result;
}

// The decimal exponent of a magnitude's first digit, or one less: floor(log10(2) * its binary
// exponent), read from the bits of the extended format without a logarithm. Subnormals, whose
// exponent field is zero, take frexp.
int DecimalExponentEstimate(Extended magnitude) {
    const ExtendedFields fields = FieldsOf(magnitude);
    std::int64_t binary = fields.exponent;
    if (fields.biased == 0) {
        int exponent = 0;
        std::frexp(magnitude, &exponent);
        binary = exponent - 1;
    }
    // 646456993 / 2^31 is log10(2) to ten digits: over the whole exponent range the product
    // is off by less than 10^-6, and no multiple of log10(2) but 0 comes that near a whole
    // number.
    return static_cast<int>((binary * 646456993) >> 31);
}

// A whole number from 1 to 2^63 - 1 in the extended format as an integer: its 64-bit
// significand without the bits below the point, read from the format itself (a cast would
// change the x87's rounding mode and back, llrint is a call into the maths library).
std::uint64_t WholeNumber(Extended whole) {
    const ExtendedFields fields = FieldsOf(whole); // an exponent from 0 to 62
    return fields.significand >> (63 - fields.exponent);
}

// The magnitude as an 18-digit whole number `digits` and the decimal exponent of its first
// digit: magnitude ~ digits * 10^(exponent10 - 17). The scaling runs in extended precision and
// the result is rounded to nearest, ties to even (rint rounds as nearbyint does; it only
// leaves the inexact flag raised, which nothing reads, and costs a tenth as much). The
// exponent is the one whose scaled value rounds to 18 digits; the estimate it starts from is
// at most one off.
void EighteenDigits(Extended magnitude, std::uint64_t& digits, int& exponent10) {
    exponent10 = DecimalExponentEstimate(magnitude);
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int shift = 17 - exponent10;
        const Extended scaled =
            shift >= 0 ? magnitude * PowerOfTen(shift) : magnitude / PowerOfTen(-shift);
        const Extended whole = std::rint(scaled);
        if (whole >= static_cast<Extended>(kEighteenDigits)) {
            ++exponent10;
            continue;
        }
        if (whole < static_cast<Extended>(kEighteenDigits / 10)) {
            --exponent10;
            continue;
        }
        digits = WholeNumber(whole);
        return;
    }
    digits = static_cast<std::uint64_t>(std::rint(17 - exponent10 >= 0
                                                      ? magnitude * PowerOfTen(17 - exponent10)
                                                      : magnitude / PowerOfTen(exponent10 - 17)));
}

// The 18 digits of `digits` (below 10^18) as characters.
void WriteEighteenDigits(std::uint64_t digits, char* out) {
    for (int i = 17; i >= 0; --i) {
        out[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
}

std::string Padded(const char* text, std::size_t length, int width) {
    const std::size_t size = std::max(length, static_cast<std::size_t>(std::max(width, 0)));
    std::string padded(size, ' ');
    std::memcpy(padded.data() + (size - length), text, length);
    return padded;
}

// Rounds the digit string `grid` half up to its first `kept` digits, carrying leftward; a
// carry out of the first digit puts a new "1" in front.
void RoundHalfUp(std::string& grid, std::size_t kept) {
    bool roundUp = false;
    if (grid.size() > kept) {
        roundUp = grid[kept] >= '5';
        grid.resize(kept);
    } else {
        grid.append(kept - grid.size(), '0');
    }
    if (!roundUp) {
        return;
    }
    int i = static_cast<int>(grid.size()) - 1;
    while (i >= 0 && grid[static_cast<std::size_t>(i)] == '9') {
        grid[static_cast<std::size_t>(i)] = '0';
        --i;
    }
    if (i >= 0) {
        ++grid[static_cast<std::size_t>(i)];
    } else {
        grid.insert(grid.begin(), '1');
    }
}

// Values of 10^36 and more are written in exponent notation, "d.dddE+nn", built from the same
// 18 digits as the fixed-point text, so no locale can change the point. The mantissa keeps as
// many digits as let a negative text fit the 20 characters of a box with its whole exponent:
// 14 significant digits for a two-digit exponent, one fewer for each further exponent digit.
std::string ExponentText(Extended magnitude, bool negative, int width) {
    std::uint64_t digits = 0;
    int exponent10 = 0;
    EighteenDigits(magnitude, digits, exponent10);
    std::string mantissa = std::to_string(digits);
    std::string exponent;
    for (;;) {
        exponent = std::to_string(exponent10);
        if (exponent.size() < 2) {
            exponent.insert(0, 1, '0');
        }
        // "-" "d" "." decimals "E+" exponent: 20 characters.
        const std::size_t significant = 20 - 5 - exponent.size() + 1;
        RoundHalfUp(mantissa, significant);
        if (mantissa.size() == significant) {
            break;
        }
        // 9.99...95 rounded up to 10.00...0: one more in the exponent, which may be one digit
        // longer and so keep one digit fewer.
        mantissa.resize(significant);
        ++exponent10;
    }
    std::string text = negative ? "-" : "";
    text += mantissa[0];
    text += '.';
    text += mantissa.substr(1);
    text += "E+";
    text += exponent;
    return Padded(text.data(), text.size(), width);
}

} // namespace

std::string NumberToText(Extended value, int width, int decimals) {
    if (decimals < 0) {
        decimals = 0;
    }
    if (decimals > 18) {
        decimals = 18;
    }
    const bool negative = std::signbit(value) && value != 0;
    const Extended magnitude = negative ? -value : value;
    if (std::isnan(value)) {
        return Padded("NAN", 3, width);
    }
    if (std::isinf(value)) {
        return negative ? Padded("-INF", 4, width) : Padded("INF", 3, width);
    }
    if (magnitude >= 1e36L) {
        return ExponentText(magnitude, negative, width);
    }

    // The text in a buffer wide enough for the sign, a carry, 36 integer digits, the point and
    // 18 decimals.
    char text[64];
    std::size_t length = 0;
    if (negative) {
        text[length++] = '-';
    }
    if (magnitude == 0) {
        text[length++] = '0';
        if (decimals > 0) {
            text[length++] = '.';
            std::memset(text + length, '0', static_cast<std::size_t>(decimals));
            length += static_cast<std::size_t>(decimals);
        }
        return Padded(text, length, width);
    }
    std::uint64_t digits = 0;
    int exponent10 = 0;
    EighteenDigits(magnitude, digits, exponent10);
    char all[18];
    WriteEighteenDigits(digits, all);
    // The digits on a grid: position k holds the digit of 10^(integerDigits - 1 - k), the
    // integer digits first (there are none below 1), then the zeros after the point and the
    // 18 digits. Keep `decimals` fraction digits and look at the next one to round half up.
    const int integerDigits = exponent10 >= 0 ? exponent10 + 1 : 0;
    const int firstDigit = exponent10 >= 0 ? 0 : -exponent10 - 1; // zeros after the point
    const auto gridDigit = [&](int k) {
        const int at = k - firstDigit;
        return at >= 0 && at < 18 ? all[at] : '0';
    };
    const int kept = integerDigits + decimals;
    char grid[56];
    grid[0] = '0'; // room for a carry out of the first digit
    for (int k = 0; k < kept; ++k) {
        grid[k + 1] = gridDigit(k);
    }
    if (gridDigit(kept) >= '5') {
        int i = kept;
        while (grid[i] == '9') {
            grid[i--] = '0';
        }
        ++grid[i];
    }
    // The integer part without its leading zeros, "0" when nothing is left of it.
    int integerStart = 0;
    while (integerStart < integerDigits + 1 && grid[integerStart] == '0') {
        ++integerStart;
    }
    if (integerStart == integerDigits + 1) {
        text[length++] = '0';
    } else {
        const auto integerLength = static_cast<std::size_t>(integerDigits + 1 - integerStart);
        std::memcpy(text + length, grid + integerStart, integerLength);
        length += integerLength;
    }
    if (decimals > 0) {
        text[length++] = '.';
        std::memcpy(text + length, grid + integerDigits + 1, static_cast<std::size_t>(decimals));
        length += static_cast<std::size_t>(decimals);
    }
    return Padded(text, length, width);
}

std::string BoxText(Extended value) {
    std::string text = NumberToText(value, 10, 2);
    if (text.size() > 20) {
        text.resize(20);
    }
    return text;
}

} // namespace core
