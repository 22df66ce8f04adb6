// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/extended.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

// A JSON string literal, quotes included.
std::string JsonString(std::string_view text);

// A stored value as a JSON string with 17 significant digits.
std::string JsonValue(core::Extended value);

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
