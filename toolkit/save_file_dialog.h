// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

// The platform's save-file dialog titled `caption`, asking where to write `suggested` (a file
// name, offered in the home folder) among the files `filter` shows; returns the path chosen,
// or an empty text when the user cancelled. `selectedFilter`, when given, receives the file
// type chosen among `filter`'s.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                        const QString& filter, QString* selectedFilter = nullptr);

// Answers every save-file dialog with `handler` for the life of the object (tests answer with
// a path, or an empty text to cancel, and the file type chosen: the dialog's first unless
// given); the dialog that answered before comes back when it ends.
using SaveFileHandler = std::function<QString(const QString& suggested)>;
class ScopedSaveFileHandler {
public:
    explicit ScopedSaveFileHandler(SaveFileHandler handler, QString fileType = QString());
    ~ScopedSaveFileHandler();
    ScopedSaveFileHandler(const ScopedSaveFileHandler&) = delete;
    ScopedSaveFileHandler& operator=(const ScopedSaveFileHandler&) = delete;

private:
    SaveFileHandler previous_;
    QString previousFileType_;
};

} // namespace toolkit
