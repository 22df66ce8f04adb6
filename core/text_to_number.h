// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "extended.h"

#include <string_view>

namespace core {

struct Conversion {
    Extended value = 0; // 0 whenever the conversion failed
    int code = 0;       // 0 on success, else the 1-based position of the first character not taken
};

// A box's text to a number: leading blanks (code 32 only) are skipped, then an optional sign,
// digits with an optional point, an optional power of ten from -4998 to 4998; nothing may
// follow. The value is the decimal text rounded once to extended. Never faults.
Conversion TextToNumber(std::string_view text);

} // namespace core
