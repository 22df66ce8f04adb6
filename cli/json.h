// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/extended.h"
#include "core/real48.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

// Appends `text` as a JSON string literal, quotes included. The result is always valid UTF-8:
// each byte that does not belong to a well-formed UTF-8 sequence becomes U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);
std::string JsonString(std::string_view text);
// The same written at `out`, which has room for JsonStringRoom(text) bytes; returns the end.
char* WriteJsonString(char* out, std::string_view text);
std::size_t LongJsonStringRoom(std::string_view text);
inline std::size_t JsonStringRoom(std::string_view text) {
    // Each byte takes at most six: a control byte is written \u00XX.
    return text.size() <= 256 ? 2 + 6 * text.size() : LongJsonStringRoom(text);
}

// Appends a value as a JSON string of its 17 significant digits, exactly as "%.17Lg" gives
// them. A value that is also a double (every stored Real48 is) takes the shortcut of
// std::to_chars, which converts the same number just as exactly.
void AppendJsonValue(std::string& out, core::Extended value);
std::string JsonValue(core::Extended value);
// The same written at `out`, which has room for kJsonValueRoom bytes; returns the end.
inline constexpr std::size_t kJsonValueRoom = 48;
char* WriteJsonValue(char* out, core::Extended value);
// A stored figure, which is always a double too.
char* WriteJsonValue(char* out, core::Real48 value);

// Builds one JSON object on one line, members in the order they are added.
class JsonObject {
public:
    JsonObject& raw(std::string_view key, std::string json);
    JsonObject& string(std::string_view key, std::string_view text);
    JsonObject& number(std::string_view key, long long value);
    JsonObject& value(std::string_view key, core::Extended v) { return raw(key, JsonValue(v)); }
    JsonObject& strings(std::string_view key, const std::vector<std::string>& items);
    std::string str() const;

private:
    std::vector<std::pair<std::string, std::string>> members_;
};

} // namespace cli
