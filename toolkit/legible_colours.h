// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

namespace toolkit {

// The contrast ratio of two colours by their relative luminance, (L1 + 0.05) / (L2 + 0.05)
// with the lighter first: 1 for equal colours, 21 for black on white.
double Contrast(const QColor& a, const QColor& b);

// The contrast that text needs on its background to be read with ease.
inline constexpr double kLegibleContrast = 4.5;

// `wanted` when it reads on `background`; else `wanted` moved step by step toward black or
// white, whichever stands further from the background, until it reads.
QColor Legible(const QColor& wanted, const QColor& background);

} // namespace toolkit
