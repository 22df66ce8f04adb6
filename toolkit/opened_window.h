// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>

class QWidget;

namespace toolkit {

// A window opened from another: the window the user was in when asked for it. When it goes
// away while it has the keyboard (or nothing has), the keyboard goes back to that window, or,
// if that one has gone too, to the nearest window up the line of openers that is still shown:
// also on a desktop without a window manager to hand the keyboard on. Opening it again from
// another window makes that one its opener.
void OpenFrom(QWidget& window, QWidget* opener);
QWidget* OpenerOf(const QWidget& window);

// `follower` closes whenever `owner` is closed or hidden by the program (not when the desktop
// only minimizes it). Linking the same pair again changes nothing.
void CloseWith(QWidget& follower, QWidget& owner);

// The room a window has on the screen it opens on, in its own pixels: the screen's area for
// windows less a title bar and frame.
QSize RoomOnScreen(const QWidget& window);
// Places a window at the centre of the screen's area for windows.
void CentreOnScreen(QWidget& window);

// Shows a resizable window opened from `owner`, as the schedule and refinance windows open
// their charts: the first time at its own size, or smaller to fit the screen, at the centre of
// the screen; closed with `owner`; raised and given the keyboard.
void ShowOpenedFrom(QWidget& window, QWidget& owner);

} // namespace toolkit
