// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

class QListWidget;
class QWidget;

namespace toolkit {

// Takes a control that only serves the program (a hidden label carrying a report's font) out
// of what assistive technology sees: its window no longer counts it among its children.
void HideFromAssistiveTechnology(QWidget* control);
bool IsHiddenFromAssistiveTechnology(const QWidget* control);

// Lets the windows' accessibility interfaces leave out the controls hidden above, and keeps
// the entries of every menu readable each time it opens; installed once, before the first
// window is created.
void InstallFormAccessibility();

// Tells a listening screen reader that lines `first` to `first + count - 1` of `list` now
// exist, so that it reads the filled list at once; a reset of the list alone reaches none.
void AnnounceNewLines(QListWidget& list, int first, int count);

} // namespace toolkit
