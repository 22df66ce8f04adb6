// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "json.h"

#include "core/powers.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace cli {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` (1 to 4), or 0 when
// its first byte starts none: no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text) {
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there and fail
    // the range tests below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The bounds test makes a sequence cut off by the end of the text count as malformed.
    const auto continuation = [&](std::size_t i) {
        return i < text.size() && (byte(i) & 0xC0) == 0x80;
    };
    // Reads the first byte unchecked, so the text must not be empty.
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only encode values below U+0080, which take
    // one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return continuation(1) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2)) {
            return 0;
        }
        const unsigned char second = byte(1);
        // E0 9F BF would be U+07FF, which fits in two bytes, and ED A0 80 would be U+D800, the
        // first surrogate.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F)) {
            return 0;
        }
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) {
            return 0;
        }
        const unsigned char second = byte(1);
        // F0 8F BF BF would be U+FFFF, which fits in three bytes, and F4 90 80 80 would be
        // U+110000, just past the limit.
        if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
            return 0;
        }
        return 4;
    }
    return 0;
}

__extension__ typedef unsigned __int128 Wide; // GCC and Clang: exact products up to 2^128

constexpr auto kPowersOfFive = core::PowersOf<Wide, 38>(5);

// The largest significand whose product with 5^n still fits 128 bits.
constexpr auto kMostForFive = [] {
    std::array<Wide, kPowersOfFive.size()> most{};
    for (std::size_t n = 0; n < most.size(); ++n) {
        most[n] = ~Wide{0} / kPowersOfFive[n];
    }
    return most;
}();

// 10^0 to 10^22, each exact in a double.
constexpr auto kExactPowersOfTen = core::PowersOf<double, 23>(10);

constexpr std::uint64_t kSixteenDigits = 10000000000000000u;    // 10^16
constexpr std::uint64_t kSeventeenDigits = 100000000000000000u; // 10^17

// m * 2^-k * 10^shift rounded to a whole number half to even, exactly: m * 5^shift * 2^(shift-k)
// in 128 bits, the bits shifted out deciding the rounding. False when the product does not fit.
bool ScaledDigits(std::uint64_t m, int k, int shift, std::uint64_t& digits) {
    if (shift < 0 || shift >= static_cast<int>(kPowersOfFive.size()) ||
        m > kMostForFive[static_cast<std::size_t>(shift)]) {
        return false;
    }
    const Wide product = m * kPowersOfFive[static_cast<std::size_t>(shift)];
    const int right = k - shift; // the power of two still to apply, as a shift to the right
    if (right <= 0) {
        if (right < -64 || (product << -right >> -right) != product) {
            return false;
        }
        const Wide whole = product << -right;
        if (whole >= kSeventeenDigits * Wide{10}) {
            return false;
        }
        digits = static_cast<std::uint64_t>(whole);
        return true;
    }
    if (right >= 128) {
        return false;
    }
    Wide whole = product >> right;
    const Wide rest = product & ((Wide{1} << right) - 1);
    const Wide half = Wide{1} << (right - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) {
        ++whole;
    }
    if (whole >= kSeventeenDigits * Wide{10}) {
        return false;
    }
    digits = static_cast<std::uint64_t>(whole);
    return true;
}

// The eight decimal digits of n < 10^8 as the bytes of a word, each digit's value (0 to 9),
// the first digit in the lowest byte: two groups of four, then four of two, then eight of one,
// each split side by side in lanes of the word by a multiplication that divides exactly in the
// range it is used (x * 10486 >> 20 is x / 100 below 10^4, x * 103 >> 10 is x / 10 below 100).
constexpr std::uint64_t EightDigitValues(std::uint32_t n) {
    const std::uint64_t fours = n / 10000 | std::uint64_t{n % 10000} << 32;
    const std::uint64_t hundreds = (fours * 10486 >> 20) & 0x0000007F0000007Fu;
    const std::uint64_t twos = hundreds | (fours - 100 * hundreds) << 16;
    const std::uint64_t tens = (twos * 103 >> 10) & 0x000F000F000F000Fu;
    return tens | (twos - 10 * tens) << 8;
}
static_assert(EightDigitValues(12345678) == 0x0807060504030201u);

// Writes the digits of EightDigitValues as characters, the first at `out`: the lowest byte
// first in memory, as on every processor with the x87 format the program needs.
static_assert(std::endian::native == std::endian::little);
void StoreEightDigits(char* out, std::uint64_t values) {
    const std::uint64_t characters = values + 0x3030303030303030u; // each value plus '0'
    std::memcpy(out, &characters, 8);
}

// Writes the 17 significant digits of a double as "%.17g" does, without a general conversion:
// the value is m * 2^-k, and its 17 digits at decimal exponent X are m * 10^(16-X) * 2^-k
// rounded half to even, as printf rounds the exact value, which ScaledDigits finds exactly
// while 10^(16-X) is a whole number and m * 5^(16-X) fits 128 bits. X comes from the binary
// exponent, at most one off. Then the %g form: fixed point for X from -4 to 16, else
// d.ddde+XX, trailing zeros of the fraction dropped. False (nothing written) for the values
// beyond that (of 10^17 and more, or tiny), zero, infinities and NaN, which take the general
// conversion; a loan's payment, amount, rate, life and sum take this way.
bool AppendSeventeenDigits(char*& end, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF) {
        return false;
    }
    std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    int k = 1075 - biased;
    const int trailing = std::countr_zero(m);
    m >>= trailing;
    k -= trailing;
    const int binaryExponent = static_cast<int>(std::bit_width(m)) - 1 - k; // of the first bit
    // 646456993 / 2^31 is log10(2) to ten digits, close enough for every double's exponent.
    int decimalExponent = static_cast<int>((std::int64_t{binaryExponent} * 646456993) >> 31);
    // The estimate is one low from 10^n up to the next power of two (100000 to 131072): the
    // exact powers of ten a double holds tell, so that the digits are mostly found at once.
    if (decimalExponent >= -1 && decimalExponent < 22 &&
        std::fabs(value) >= kExactPowersOfTen[static_cast<std::size_t>(decimalExponent + 1)]) {
        ++decimalExponent;
    }
    std::uint64_t digits = 0;
    // A value that rounds up into the next decade (9.99...97 to 10.0...0) is one more in the
    // exponent, where it rounds to 10^16.
    for (int attempt = 0;; ++attempt) {
        if (attempt == 4 || !ScaledDigits(m, k, 16 - decimalExponent, digits)) {
            return false;
        }
        if (digits >= kSeventeenDigits) {
            ++decimalExponent;
        } else if (digits < kSixteenDigits) {
            --decimalExponent;
        } else {
            break;
        }
    }
    // The 17 digits: the first, then two words of eight; trailing zeros dropped, counted from
    // the highest byte of the last word that is not all zeros.
    char text[17 + 15]; // and zeros after them, for the fixed-size copies below
    std::memset(text + 17, '0', 15);
    const std::uint64_t rest = digits % kSixteenDigits;
    const std::uint64_t first = EightDigitValues(static_cast<std::uint32_t>(rest / 100000000));
    const std::uint64_t second = EightDigitValues(static_cast<std::uint32_t>(rest % 100000000));
    text[0] = static_cast<char>('0' + digits / kSixteenDigits);
    StoreEightDigits(text + 1, first);
    StoreEightDigits(text + 9, second);
    const int count = second != 0  ? 17 - std::countl_zero(second) / 8
                      : first != 0 ? 9 - std::countl_zero(first) / 8
                                   : 1;
    // The room for the value (kJsonValueRoom) takes 17 or 16 characters of `text` copied at
    // once and then cut to what is kept; the digits after the kept ones are all zeros.
    char* out = end;
    if (value < 0) {
        *out++ = '-';
    }
    if (decimalExponent >= -4 && decimalExponent < 17) {
        if (decimalExponent < 0) {
            std::memcpy(out, "0.000", 5);
            out += 1 - decimalExponent; // "0." and the zeros after the point
            std::memcpy(out, text, 17);
            out += count;
        } else {
            const int integerDigits = decimalExponent + 1;
            std::memcpy(out, text, 17);
            out += integerDigits;
            if (count > integerDigits) {
                *out = '.';
                std::memcpy(out + 1, text + integerDigits, 16);
                out += 1 + count - integerDigits;
            }
        }
    } else {
        *out++ = text[0];
        if (count > 1) {
            *out++ = '.';
            std::memcpy(out, text + 1, static_cast<std::size_t>(count - 1));
            out += count - 1;
        }
        *out++ = 'e';
        *out++ = decimalExponent < 0 ? '-' : '+';
        const int magnitude = decimalExponent < 0 ? -decimalExponent : decimalExponent;
        if (magnitude >= 100) {
            *out++ = static_cast<char>('0' + magnitude / 100);
        }
        *out++ = static_cast<char>('0' + magnitude / 10 % 10);
        *out++ = static_cast<char>('0' + magnitude % 10);
    }
    end = out;
    return true;
}

} // namespace

std::size_t LongJsonStringRoom(std::string_view text) {
    // A long text is measured by writing it a piece at a time: a UTF-8 sequence cut between
    // two pieces counts as bytes replaced, which only makes the room larger.
    std::size_t room = 2;
    for (std::size_t i = 0; i < text.size(); i += 128) {
        const std::string_view piece = text.substr(i, 128);
        char buffer[2 + 6 * 128];
        room += static_cast<std::size_t>(WriteJsonString(buffer, piece) - buffer) - 2;
    }
    return room;
}

char* WriteJsonString(char* out, std::string_view text) {
    *out++ = '"';
    std::size_t plain = 0; // the start of the run of bytes copied as they are
    const auto flush = [&](std::size_t upTo) {
        std::memcpy(out, text.data() + plain, upTo - plain);
        out += upTo - plain;
    };
    const auto put = [&](const char* escaped, std::size_t length) {
        std::memcpy(out, escaped, length);
        out += length;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto u = static_cast<unsigned char>(text[i]);
        if (u >= 0x20 && u != '"' && u != '\\' && u < 0x80) {
            ++i;
            continue;
        }
        if (u >= 0x80) {
            if (const std::size_t length = Utf8SequenceLength(text.substr(i)); length != 0) {
                i += length;
                continue;
            }
        }
        flush(i);
        switch (u) {
        case '"':
            put("\\\"", 2);
            break;
        case '\\':
            put("\\\\", 2);
            break;
        case '\n':
            put("\\n", 2);
            break;
        case '\r':
            put("\\r", 2);
            break;
        case '\t':
            put("\\t", 2);
            break;
        default:
            if (u < 0x20) {
                constexpr char kHex[] = "0123456789abcdef";
                const char escaped[6] = {'\\', 'u', '0', '0', kHex[u >> 4], kHex[u & 15]};
                put(escaped, 6);
            } else {
                put("\xEF\xBF\xBD", 3); // U+FFFD REPLACEMENT CHARACTER
            }
        }
        plain = ++i;
    }
    flush(text.size());
    *out++ = '"';
    return out;
}

void AppendJsonString(std::string& out, std::string_view text) {
    const std::size_t at = out.size();
    out.resize(at + JsonStringRoom(text));
    out.resize(static_cast<std::size_t>(WriteJsonString(out.data() + at, text) - out.data()));
}

std::string JsonString(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

namespace {

// A double as the JSON string of its 17 significant digits.
char* WriteDoubleValue(char* out, double value) {
    *out++ = '"';
    if (!AppendSeventeenDigits(out, value)) {
        out =
            std::to_chars(out, out + kJsonValueRoom - 2, value, std::chars_format::general, 17).ptr;
    }
    *out++ = '"';
    return out;
}

} // namespace

char* WriteJsonValue(char* out, core::Extended value) {
    const double narrow = static_cast<double>(value);
    if (static_cast<core::Extended>(narrow) == value) {
        return WriteDoubleValue(out, narrow);
    }
    *out++ = '"';
    const int length = std::snprintf(out, kJsonValueRoom - 2, "%.17Lg", value);
    out += length > 0 ? length : 0;
    *out++ = '"';
    return out;
}

char* WriteJsonValue(char* out, core::Real48 value) {
    return WriteDoubleValue(out, static_cast<double>(value.value())); // 40 bits: exact
}

void AppendJsonValue(std::string& out, core::Extended value) {
    char buffer[kJsonValueRoom];
    out.append(buffer, WriteJsonValue(buffer, value));
}

std::string JsonValue(core::Extended value) {
    std::string out;
    AppendJsonValue(out, value);
    return out;
}

// The text is stored as it is, so the caller must pass complete, valid JSON. A key added twice
// appears twice in the output.
JsonObject& JsonObject::raw(std::string_view key, std::string json) {
    members_.emplace_back(std::string(key), std::move(json));
    return *this;
}

JsonObject& JsonObject::string(std::string_view key, std::string_view text) {
    return raw(key, JsonString(text));
}

// Writes a bare JSON number, whereas value writes its digits as a quoted string.
JsonObject& JsonObject::number(std::string_view key, long long value) {
    return raw(key, std::to_string(value));
}

JsonObject& JsonObject::strings(std::string_view key, const std::vector<std::string>& items) {
    std::string json = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0) {
            json += ',';
        }
        AppendJsonString(json, items[i]);
    }
    json += "]";
    return raw(key, std::move(json));
}

// Keys are escaped here; the member values are already JSON and must not be escaped again. An
// object without members gives "{}".
std::string JsonObject::str() const {
    std::string out = "{";
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (i != 0) {
            out += ',';
        }
        AppendJsonString(out, members_[i].first);
        out += ':';
        out += members_[i].second;
    }
    out += "}";
    return out;
}

} // namespace cli
