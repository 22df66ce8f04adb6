// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "extended.h"

#include <string>

namespace core {

// Fixed-point text: the value taken to 18 significant digits, rounded half up at `decimals`
// (0 to 18), "-" for a negative value even when it rounds to zero, no separators, blanks in
// front up to `width`; a longer text keeps its length. Never faults.
std::string NumberToText(Extended value, int width, int decimals);

// The text a window box receives: width 10, 2 decimals, at most 20 characters (NumText).
std::string BoxText(Extended value);

} // namespace core
