// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

// The platform's save-file dialog titled `caption`, asking where to write `suggested` (a file
// name, offered in the home folder) among the files `filter` shows; returns the path chosen,
// or an empty text when the user cancelled.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                        const QString& filter);

// Replaces the dialog with `handler` (tests answer with a path); an empty handler restores it.
using SaveFileHandler = std::function<QString(const QString& suggested)>;
void SetSaveFileHandler(SaveFileHandler handler);

} // namespace toolkit
