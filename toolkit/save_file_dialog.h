// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

// The platform's save-file dialog titled `caption`, asking where to write `suggested` (a file
// name) among the files `filter` shows. It opens in the folder of the last file saved in the
// run (the home folder at first). Returns the path chosen, with ".`suffix`" (by default the
// suffix of the filter's first pattern, "pdf" for "PDF files (*.pdf)") added when its name
// has no suffix, or an empty text when the user cancelled. `selectedFilter`, when given,
// receives the file type chosen among `filter`'s.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                        const QString& filter, const QString& suffix = QString(),
                        QString* selectedFilter = nullptr);

// The folder the next save-file dialog opens in.
QString SaveFolder();

// The error box of a file that could not be written: "Unable to write PATH: REASON".
void ShowUnableToWrite(const QString& path, const QString& reason);

// Answers every save-file dialog with `handler` for the life of the object (tests answer with
// a path, or an empty text to cancel, and the file type chosen: the dialog's first unless
// given); the dialog that answered before comes back when it ends. The answer is taken as the
// user's: its suffix added, its folder the next one offered.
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
