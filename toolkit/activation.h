// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

namespace toolkit {

// From now on every window or dialog the program shows asks to become the active window, so
// that it takes the keyboard and runs its activation handler at once, also on a desktop
// without a window manager to focus new windows. Menus and tooltips are left alone, and so
// are windows shown again by the desktop (restored from an icon). A message box or dialog
// that goes away gives the keyboard back to the window it was opened over.
void ActivateWindowsOnShow();

} // namespace toolkit
