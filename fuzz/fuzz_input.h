// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Arbitrary fuzzer bytes as `count` box texts, split at newlines; missing texts are empty.
inline std::vector<std::string> SplitBoxes(const std::uint8_t* data, std::size_t size,
                                           std::size_t count) {
    std::vector<std::string> texts(count);
    std::size_t box = 0;
    for (std::size_t i = 0; i < size && box < count; ++i) {
        if (data[i] == '\n') {
            ++box;
        } else {
            texts[box] += static_cast<char>(data[i]);
        }
    }
    return texts;
}

// Exact equality of every stored field of two structs of Real48 fields.
template <class T> bool SameBits(const T& a, const T& b) {
    return std::equal(reinterpret_cast<const unsigned char*>(&a),
                      reinterpret_cast<const unsigned char*>(&a) + sizeof(T),
                      reinterpret_cast<const unsigned char*>(&b));
}
