// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "json.h"

#include <cstdio>

namespace cli {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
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
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

std::string JsonValue(core::Extended value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Lg", value);
    return JsonString(buffer);
}

JsonObject& JsonObject::raw(std::string_view key, std::string json) {
    members_.emplace_back(std::string(key), std::move(json));
    return *this;
}

JsonObject& JsonObject::string(std::string_view key, std::string_view text) {
    return raw(key, JsonString(text));
}

JsonObject& JsonObject::number(std::string_view key, long long value) {
    return raw(key, std::to_string(value));
}

JsonObject& JsonObject::strings(std::string_view key, const std::vector<std::string>& items) {
    std::string json = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        json += (i ? "," : "") + JsonString(items[i]);
    }
    json += "]";
    return raw(key, std::move(json));
}

std::string JsonObject::str() const {
    std::string out = "{";
    for (std::size_t i = 0; i < members_.size(); ++i) {
        out += (i ? "," : "") + JsonString(members_[i].first) + ":" + members_[i].second;
    }
    out += "}";
    return out;
}

} // namespace cli
