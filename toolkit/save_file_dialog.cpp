// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "save_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <utility>

namespace toolkit {

namespace {

SaveFileHandler& Handler() {
    static SaveFileHandler handler;
    return handler;
}

// The file type the handler chose; empty for the first of the dialog's.
QString& HandlerFileType() {
    static QString fileType;
    return fileType;
}

} // namespace

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                        const QString& filter, QString* selectedFilter) {
    if (Handler()) {
        if (selectedFilter != nullptr) {
            *selectedFilter = HandlerFileType().isEmpty()
                                  ? filter.section(QStringLiteral(";;"), 0, 0)
                                  : HandlerFileType();
        }
        return Handler()(suggested);
    }
    return QFileDialog::getSaveFileName(parent, caption, QDir::home().filePath(suggested), filter,
                                        selectedFilter);
}

ScopedSaveFileHandler::ScopedSaveFileHandler(SaveFileHandler handler, QString fileType)
    : previous_(std::exchange(Handler(), std::move(handler))),
      previousFileType_(std::exchange(HandlerFileType(), std::move(fileType))) {}

ScopedSaveFileHandler::~ScopedSaveFileHandler() {
    Handler() = std::move(previous_);
    HandlerFileType() = std::move(previousFileType_);
}

} // namespace toolkit
