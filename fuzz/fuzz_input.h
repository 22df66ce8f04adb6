// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/fault.h"
#include "core/real48.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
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

// Stores the first bytes, read as doubles, into `stores` in order, as a computation's figures.
// False when there are too few bytes, or a double no stored figure can hold (not finite, or
// beyond the store's range).
inline bool StoreFigures(const std::uint8_t* data, std::size_t size,
                         std::initializer_list<core::Real48*> stores) {
    if (size < stores.size() * sizeof(double)) {
        return false;
    }
    for (core::Real48* store : stores) {
        double figure = 0;
        std::memcpy(&figure, data, sizeof figure);
        data += sizeof figure;
        if (!std::isfinite(figure)) {
            return false;
        }
        try {
            *store = figure;
        } catch (const core::Fault&) {
            return false;
        }
    }
    return true;
}
