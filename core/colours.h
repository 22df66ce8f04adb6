// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

namespace core {

// The colours that carry a box's state: clRed for a box not to be typed into, clWindow for an
// input or a valid result, clBtnFace for a display box that reads like a label.
enum class TColor { clRed, clWindow, clBtnFace };

} // namespace core
