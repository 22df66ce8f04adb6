// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "number_to_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace core {

namespace {

constexpr std::uint64_t kEighteenDigits = 1000000000000000000ULL; // 10^18

// 10^n in extended, by repeated multiplication by ten; exact up to 10^27, whose table the
// compiler fills with the same products.
Extended PowerOfTen(int n) {
    static constexpr auto kExact = [] {
        std::array<Extended, 28> powers{};
        Extended power = 1;
        for (Extended& p : powers) {
            p = power;
            power *= 10;
        }
        return powers;
    }();
    if (n >= 0 && n < static_cast<int>(kExact.size())) {
        return kExact[static_cast<std::size_t>(n)];
    }
    Extended result = 1;
    for (int i = 0; i < n; ++i) {
        result *= 10;
    }
    return result;
}

// The magnitude as an 18-digit whole number `digits` and the decimal exponent of its first
// digit: magnitude ~ digits * 10^(exponent10 - 17). The scaling runs in extended precision and
// the result is rounded to nearest, ties to even (rint rounds as nearbyint does; it only
// leaves the inexact flag raised, which nothing reads, and costs a tenth as much).
void EighteenDigits(Extended magnitude, std::uint64_t& digits, int& exponent10) {
    exponent10 = static_cast<int>(std::floor(std::log10(magnitude)));
    for (int attempt = 0; attempt < 3; ++attempt) {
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
        digits = static_cast<std::uint64_t>(whole);
        return;
    }
    digits = static_cast<std::uint64_t>(std::rint(17 - exponent10 >= 0
                                                      ? magnitude * PowerOfTen(17 - exponent10)
                                                      : magnitude / PowerOfTen(exponent10 - 17)));
}

std::string Pad(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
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
    return Pad(text, width);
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
        return Pad("NAN", width);
    }
    if (std::isinf(value)) {
        return Pad(negative ? "-INF" : "INF", width);
    }
    if (magnitude >= 1e36L) {
        return ExponentText(magnitude, negative, width);
    }

    // The digits before and after the point, in a buffer wide enough for 36 integer digits
    // and 18 decimals.
    std::string integerPart = "0";
    std::string fractionPart(static_cast<std::size_t>(decimals), '0');
    if (magnitude != 0) {
        std::uint64_t digits = 0;
        int exponent10 = 0;
        EighteenDigits(magnitude, digits, exponent10);
        std::string all = std::to_string(digits); // 18 characters
        // Place the digits on a grid: position k holds the digit of 10^(exponent10 - k).
        // Integer digits exist for exponents >= 0; keep `decimals` fraction digits and look at
        // the next one to round half up.
        const int integerDigits = exponent10 >= 0 ? exponent10 + 1 : 0;
        const int leadingZeros = exponent10 >= 0 ? 0 : -exponent10 - 1; // zeros after the point
        std::string grid; // integer digits followed by fraction digits
        if (integerDigits > 0) {
            grid = all;
            if (static_cast<int>(grid.size()) < integerDigits) {
                grid.append(static_cast<std::size_t>(integerDigits) - grid.size(), '0');
            }
        } else {
            grid = std::string(static_cast<std::size_t>(leadingZeros), '0') + all;
        }
        RoundHalfUp(grid, static_cast<std::size_t>(integerDigits + decimals));
        const std::size_t integerLength = grid.size() - static_cast<std::size_t>(decimals);
        integerPart = grid.substr(0, integerLength);
        fractionPart = grid.substr(integerLength);
        const std::size_t firstNonZero = integerPart.find_first_not_of('0');
        integerPart = firstNonZero == std::string::npos ? "0" : integerPart.substr(firstNonZero);
    }
    std::string text = negative ? "-" : "";
    text += integerPart;
    if (decimals > 0) {
        text += '.';
        text += fractionPart;
    }
    return Pad(text, width);
}

std::string BoxText(Extended value) {
    return NumberToText(value, 10, 2).substr(0, 20);
}

} // namespace core
