// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace toolkit {

// From now on every window or dialog the program shows asks to become the active window, so
// that it takes the keyboard and runs its activation handler at once, also on a desktop
// without a window manager to focus new windows. Menus and tooltips are left alone, and so
// are windows shown again by the desktop (restored from an icon). A message box or dialog
// that goes away gives the keyboard back to the window it was opened over.
void ActivateWindowsOnShow();

// Whether the window that had the keyboard before `window` became active was a modal dialog
// opened over it (a message box, a print or file dialog): the keyboard only comes back from
// the program's own question, and nothing the window shows can have changed meanwhile. Any
// other activation, from another window of the program or from another program, is a new
// one. Follows the activations from the first call to TrackActiveWindows() on.
bool KeyboardReturnsFromOwnDialog(const QWidget* window);
void TrackActiveWindows();

} // namespace toolkit
