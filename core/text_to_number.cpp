// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "text_to_number.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace core {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

Conversion Failed(std::size_t zeroBasedPosition) {
    return Conversion{0, static_cast<int>(zeroBasedPosition + 1)};
}

// The C locale, whatever the process locale is: a decimal comma must never be read as a point.
locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

Conversion TextToNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    if (pos == text.size()) {
        return Failed(pos);
    }
    const std::size_t start = pos;
    if (text[pos] == '+' || text[pos] == '-') {
        ++pos;
    }
    std::size_t digits = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
        ++digits;
    }
    bool point = false;
    if (pos < text.size() && text[pos] == '.') {
        point = true;
        ++pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            ++pos;
            ++digits;
        }
    }
    if (digits == 0 && !point) {
        return Failed(pos);
    }
    const std::size_t mantissaEnd = pos;
    long exponent = 0;
    bool exponentInRange = true;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negative = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negative = text[pos] == '-';
            ++pos;
        }
        std::size_t exponentDigits = 0;
        while (pos < text.size() && IsDigit(text[pos])) {
            if (exponent <= 4998) {
                exponent = exponent * 10 + (text[pos] - '0');
            }
            ++pos;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return Failed(pos);
        }
        exponentInRange = exponent <= 4998;
        if (negative) {
            exponent = -exponent;
        }
    }
    if (pos < text.size()) {
        return Failed(pos);
    }
    if (!exponentInRange) {
        return Failed(pos);
    }
    if (digits == 0) {
        return Conversion{0, 0}; // a lone point, with or without a sign, reads as 0
    }
    // Only what the scan above took reaches strtold, in the C locale, as digits and an exponent.
    std::string scanned(text.substr(start, mantissaEnd - start));
    scanned += 'e';
    scanned += std::to_string(exponent);
    errno = 0;
    const Extended value = strtold_l(scanned.c_str(), nullptr, CLocale());
    if (std::isinf(value)) {
        return Failed(pos);
    }
    return Conversion{value, 0};
}

} // namespace core
