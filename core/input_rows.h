// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "extended.h"
#include "loan.h"
#include "real48.h"
#include "text_to_number.h"

#include <cstddef>
#include <optional>

namespace core {

// One box that a Compute reads: the box, its check's error code and message, where its value
// is stored, and the check. Every box's text is converted and stored before it is checked; a
// text that is not a number fails with `notNumberCode` and the message of the whole reading.
template <class Box, class Store> struct InputRow {
    Box box;
    short notNumberCode; // the error code when the text is not a number
    short code;          // the error code when the stored value fails the check
    const char* message; // the error box's text for `code`
    Real48& (*stored)(Store& store);
    bool (*fails)(Extended value, const Store& store);
};

// What a failed box does to the reading.
enum class OnFailure {
    Stop,                       // the reading ends; the boxes after it are not read
    ReadEveryBoxAndShowTheLast, // every box is read and stored; the last failure is shown
};

// Reads `rows` in order from `view` into `store`, leaving each box's conversion code in
// cells.ValCode and 0 or the shown failure's code in cells.ErrorCode. Returns the shown
// failure's message, or nullptr when every box passed. `skipped` is a box not read at all.
template <class View, class Box, class Store, std::size_t N>
const char* ReadInputRows(const InputRow<Box, Store> (&rows)[N], const View& view, Store& store,
                          WorkCells& cells, OnFailure onFailure, const char* notNumberMessage,
                          std::optional<Box> skipped = std::nullopt) {
    cells.ErrorCode = 0;
    const char* message = nullptr;
    for (const InputRow<Box, Store>& row : rows) {
        if (row.box == skipped) {
            continue;
        }
        const Conversion converted = TextToNumber(view.BoxText(row.box));
        cells.ValCode = converted.code;
        Real48& stored = row.stored(store);
        stored = converted.value;
        if (cells.ValCode != 0) {
            cells.ErrorCode = row.notNumberCode;
            message = notNumberMessage;
        } else if (row.fails(stored, store)) {
            cells.ErrorCode = row.code;
            message = row.message;
        } else {
            continue;
        }
        if (onFailure == OnFailure::Stop) {
            break;
        }
    }
    return message;
}

} // namespace core
