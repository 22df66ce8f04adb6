// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "money.h"

#include "core/text_to_number.h"

#include <cctype>
#include <cmath>
#include <cstdint>

namespace loan_costs {

namespace {

// 10^n for n from 0 to 38.
Int128 PowerOfTen(int n) {
    Int128 value = 1;
    for (int i = 0; i < n; ++i) {
        value *= 10;
    }
    return value;
}

std::string Grouped(const std::string& digits) {
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

std::string WholeText(Int128 value) {
    if (value == 0) {
        return "0";
    }
    std::string digits;
    for (; value > 0; value /= 10) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    }
    return digits;
}

} // namespace

Int128 RoundHalfUp(Int128 numerator, Int128 denominator) {
    const Int128 quotient = numerator / denominator;
    const Int128 remainder = numerator % denominator;
    if (remainder >= 0) {
        return 2 * remainder >= denominator ? quotient + 1 : quotient;
    }
    return -2 * remainder >= denominator ? quotient - 1 : quotient;
}

Cents CentsOf(core::Extended dollars) {
    if (!(dollars > 0)) {
        return 0;
    }
    // dollars = significand x 2^(exponent - 64) exactly, the significand a 64-bit whole number.
    int exponent = 0;
    const core::Extended fraction = std::frexp(dollars, &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int shift = 64 - exponent;
    if (shift >= 126) {
        return 0; // below 2^-62 dollars
    }
    return static_cast<Cents>(
        RoundHalfUp(static_cast<Int128>(significand) * 100, static_cast<Int128>(1) << shift));
}

std::int64_t DollarsOf(Cents amount) {
    return static_cast<std::int64_t>(RoundHalfUp(amount, 100));
}

core::Extended Decimal::ToExtended() const {
    return static_cast<core::Extended>(units_) / static_cast<core::Extended>(kOne);
}

DecimalReading ReadDecimal(std::string_view text) {
    DecimalReading reading;
    // The syntax is the box-reading rule itself; the digits are then taken exactly.
    if (core::TextToNumber(text).code != 0) {
        return reading;
    }
    std::size_t at = text.find_first_not_of(' ');
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    std::string digits;
    int fractionDigits = 0;
    bool afterPoint = false;
    for (; at < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.');
         ++at) {
        if (text[at] == '.') {
            afterPoint = true;
        } else {
            digits += text[at];
            fractionDigits += afterPoint ? 1 : 0;
        }
    }
    int exponent = 0;
    if (at < text.size()) { // "E" or "e" and a whole number, already checked
        ++at;
        bool negativeExponent = false;
        if (text[at] == '+' || text[at] == '-') {
            negativeExponent = text[at] == '-';
            ++at;
        }
        for (; at < text.size(); ++at) {
            exponent = exponent * 10 + (text[at] - '0');
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    reading.read = true;
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty()) {
        return reading; // zero
    }
    // The value in units of 10^-18 is digits x 10^scale.
    const int scale = exponent - fractionDigits + Decimal::kDecimals;
    const int wholeDigits = static_cast<int>(digits.size()) + scale;
    if (wholeDigits > 37) {
        reading.beyond = true;
        return reading;
    }
    Int128 units = 0;
    if (scale >= 0) {
        for (const char digit : digits) {
            units = units * 10 + (digit - '0');
        }
        units *= PowerOfTen(scale);
    } else if (wholeDigits >= 0) {
        for (int i = 0; i < wholeDigits; ++i) {
            units = units * 10 + (digits[static_cast<std::size_t>(i)] - '0');
        }
        // Half up at the 18th decimal.
        if (wholeDigits < static_cast<int>(digits.size()) &&
            digits[static_cast<std::size_t>(wholeDigits)] >= '5') {
            ++units;
        }
    }
    reading.value = Decimal::FromUnits(negative ? -units : units);
    return reading;
}

Cents CentsOf(Decimal dollars) {
    return static_cast<Cents>(RoundHalfUp(dollars.Units(), Decimal::kOne / 100));
}

std::string CentsText(Cents amount) {
    const Int128 magnitude = amount < 0 ? -static_cast<Int128>(amount) : amount;
    const int cents = static_cast<int>(magnitude % 100);
    return std::string(amount < 0 ? "-" : "") + WholeText(magnitude / 100) + "." +
           static_cast<char>('0' + cents / 10) + static_cast<char>('0' + cents % 10);
}

std::string CentsTextGrouped(Cents amount) {
    const Int128 magnitude = amount < 0 ? -static_cast<Int128>(amount) : amount;
    const int cents = static_cast<int>(magnitude % 100);
    return std::string(amount < 0 ? "-" : "") + Grouped(WholeText(magnitude / 100)) + "." +
           static_cast<char>('0' + cents / 10) + static_cast<char>('0' + cents % 10);
}

std::string DollarsTextGrouped(std::int64_t dollars) {
    const Int128 magnitude = dollars < 0 ? -static_cast<Int128>(dollars) : dollars;
    return std::string(dollars < 0 ? "-" : "") + Grouped(WholeText(magnitude));
}

std::string DecimalText(Decimal value) {
    const Int128 units = value.Units();
    const Int128 magnitude = units < 0 ? -units : units;
    std::string text = (units < 0 ? "-" : "") + WholeText(magnitude / Decimal::kOne);
    std::string fraction = WholeText(magnitude % Decimal::kOne);
    if (magnitude % Decimal::kOne != 0) {
        fraction.insert(0, static_cast<std::size_t>(Decimal::kDecimals) - fraction.size(), '0');
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "." + fraction;
    }
    return text;
}

} // namespace loan_costs
