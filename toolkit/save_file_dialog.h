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

// Answers every save-file dialog with `handler` for the life of the object (tests answer with
// a path, or an empty text to cancel); the dialog that answered before comes back when it
// ends.
using SaveFileHandler = std::function<QString(const QString& suggested)>;
class ScopedSaveFileHandler {
public:
    explicit ScopedSaveFileHandler(SaveFileHandler handler);
    ~ScopedSaveFileHandler();
    ScopedSaveFileHandler(const ScopedSaveFileHandler&) = delete;
    ScopedSaveFileHandler& operator=(const ScopedSaveFileHandler&) = delete;

private:
    SaveFileHandler previous_;
};

} // namespace toolkit
