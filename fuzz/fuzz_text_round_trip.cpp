// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// Any text through TextToNumber, the Real48 store and NumberToText: the conversion reports a
// position inside the text or one past it, a stored value formats to a box text of at most 20
// characters, the fixed-point text reads back as the same value to its last decimal, and a
// large value's box text reads back as nearly the same value.
#include "core/fault.h"
#include "core/number_to_text.h"
#include "core/real48.h"
#include "core/text_to_number.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const core::Conversion converted = core::TextToNumber(text);
    if (converted.code < 0 || converted.code > static_cast<int>(size) + 1) {
        std::abort();
    }
    if (converted.code != 0 && converted.value != 0) {
        std::abort();
    }
    core::Real48 stored;
    try {
        stored = converted.value;
    } catch (const core::Fault& fault) {
        if (fault.kind() != core::FaultKind::Overflow) {
            std::abort();
        }
        return 0;
    }
    if (core::BoxText(stored).size() > 20) {
        std::abort();
    }
    const core::Extended value = stored;
    if (std::fabs(value) < 1e30L) {
        const std::string shown = core::NumberToText(value, 10, 2);
        const core::Conversion back = core::TextToNumber(shown);
        // Leading blanks are skipped, so a box's own text always reads back.
        if (back.code != 0 || std::fabs(back.value - value) > 0.005L + std::fabs(value) * 1e-17L) {
            std::abort();
        }
    } else if (std::fabs(value) >= 1e36L) {
        // From 10^36 on, the box text keeps its whole exponent and 13 significant digits;
        // between, the fixed-point text is cut to the box's 20 characters.
        const core::Conversion back = core::TextToNumber(core::BoxText(value));
        if (back.code != 0 || std::fabs(back.value - value) > std::fabs(value) * 1e-13L) {
            std::abort();
        }
    }
    return 0;
}
