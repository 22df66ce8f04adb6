// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// A JSON string of arbitrary bytes: one string literal with no raw control character, whose
// text, read back by the JSON rules, is the input with each byte outside a well-formed UTF-8
// sequence replaced by U+FFFD.
#include "cli/json.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0: the table of
// well-formed byte sequences of the Unicode standard, written out byte by byte.
std::size_t WellFormedLength(std::string_view text) {
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    const auto tail = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    const unsigned b = byte(0);
    if (text.empty()) {
        return 0;
    }
    if (b < 0x80) {
        return 1;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        return tail(1) ? 2 : 0;
    }
    if (b == 0xE0) {
        return tail(1, 0xA0) && tail(2) ? 3 : 0;
    }
    if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) {
        return tail(1) && tail(2) ? 3 : 0;
    }
    if (b == 0xED) {
        return tail(1, 0x80, 0x9F) && tail(2) ? 3 : 0;
    }
    if (b == 0xF0) {
        return tail(1, 0x90) && tail(2) && tail(3) ? 4 : 0;
    }
    if (b >= 0xF1 && b <= 0xF3) {
        return tail(1) && tail(2) && tail(3) ? 4 : 0;
    }
    if (b == 0xF4) {
        return tail(1, 0x80, 0x8F) && tail(2) && tail(3) ? 4 : 0;
    }
    return 0;
}

std::string Replaced(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        const std::size_t length = WellFormedLength(text);
        out += length == 0 ? std::string_view("\xEF\xBF\xBD") : text.substr(0, length);
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return out;
}

void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The text of one JSON string literal, which must be the whole of `json`.
std::string ReadBack(std::string_view json) {
    if (json.size() < 2 || json.front() != '"' || json.back() != '"') {
        std::abort();
    }
    std::string text;
    for (std::size_t i = 1; i + 1 < json.size(); ++i) {
        const auto c = static_cast<unsigned char>(json[i]);
        if (c < 0x20 || c == '"') {
            std::abort(); // must be escaped
        }
        if (c != '\\') {
            text += static_cast<char>(c);
            continue;
        }
        if (++i + 1 >= json.size()) {
            std::abort();
        }
        switch (json[i]) {
        case '"':
        case '\\':
        case '/':
            text += json[i];
            break;
        case 'b':
            text += '\b';
            break;
        case 'f':
            text += '\f';
            break;
        case 'n':
            text += '\n';
            break;
        case 'r':
            text += '\r';
            break;
        case 't':
            text += '\t';
            break;
        case 'u': {
            if (i + 5 > json.size() - 1) { // four digits before the closing quote
                std::abort();
            }
            const std::string hex(json.substr(i + 1, 4));
            if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
                std::abort();
            }
            const auto code = static_cast<unsigned>(std::stoul(hex, nullptr, 16));
            if (code >= 0xD800 && code <= 0xDFFF) {
                std::abort(); // the escapes never need a surrogate
            }
            AppendUtf8(text, code);
            i += 4;
            break;
        }
        default:
            std::abort();
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string json = cli::JsonString(input);
    if (ReadBack(json) != Replaced(input)) {
        std::abort();
    }
    std::string appended = "{";
    cli::AppendJsonString(appended, input);
    if (appended != "{" + json) {
        std::abort();
    }
    return 0;
}
