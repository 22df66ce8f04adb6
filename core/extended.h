// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <cfloat>

namespace core {

// Every intermediate result is computed in the x87 80-bit format: a 64-bit significand,
// rounding to nearest with ties to even.
using Extended = long double;
static_assert(LDBL_MANT_DIG == 64, "Quorvel needs the x87 80-bit extended format");

} // namespace core
