// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

namespace core {

// A window's boxes are named in the logic by an enum per window whose values are the boxes'
// numbers in the window's design table (the "designer" numbers: 12 is Edit12). This is that
// number, for the window that finds the widget and for the plain-text views.
template <class Box> constexpr int BoxNumber(Box box) {
    return static_cast<int>(box);
}

} // namespace core
