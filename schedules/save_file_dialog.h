// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace schedules {

// The platform's save-file dialog, asking where to write `suggested` (a file name); returns
// the path chosen, or an empty text when the user cancelled.
QString AskSaveFileName(QWidget* parent, const QString& suggested);

// Replaces the dialog with `handler` (tests answer with a path); an empty handler restores it.
using SaveFileHandler = std::function<QString(const QString& suggested)>;
void SetSaveFileHandler(SaveFileHandler handler);

} // namespace schedules
