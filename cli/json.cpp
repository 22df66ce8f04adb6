// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "json.h"

#include <charconv>
#include <cstdio>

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

} // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t plain = 0; // the start of the run of bytes copied as they are
    const auto flush = [&](std::size_t upTo) { out.append(text.data() + plain, upTo - plain); };
    for (std::size_t i = 0; i < text.size();) {
        const auto u = static_cast<unsigned char>(text[i]);
        if (u >= 0x20 && u != '"' && u != '\\' && u < 0x80) {
            ++i;
            continue;
        }
        if (u >= 0x80) {
            // A well-formed sequence is stepped over whole and stays in the current run, to be
            // copied unchanged.
            if (const std::size_t length = Utf8SequenceLength(text.substr(i)); length != 0) {
                i += length;
                continue;
            }
        }
        flush(i);
        switch (u) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
                out += buffer;
            } else {
                // Only this one byte is replaced, and decoding resumes at the next. E2 82 41 gives
                // two replacement characters and then "A".
                out += "\xEF\xBF\xBD"; // U+FFFD REPLACEMENT CHARACTER
            }
        }
        // The next run starts just after the replaced byte, so that byte is not copied as well.
        plain = ++i;
    }
    flush(text.size());
    out += '"';
}

std::string JsonString(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

void AppendJsonValue(std::string& out, core::Extended value) {
    char buffer[64];
    char* end = buffer;
    const double narrow = static_cast<double>(value);
    // Equal only if narrowing to double lost nothing. A NaN never equals itself, so it takes the
    // other branch.
    if (static_cast<core::Extended>(narrow) == value) {
        end = std::to_chars(buffer, buffer + sizeof buffer, narrow, std::chars_format::general, 17)
                  .ptr;
    } else {
        const int length = std::snprintf(buffer, sizeof buffer, "%.17Lg", value);
        // A negative length means the formatting failed; the result is then an empty string in
        // quotes.
        end = buffer + (length > 0 ? length : 0);
    }
    out += '"';
    out.append(buffer, end);
    out += '"';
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
