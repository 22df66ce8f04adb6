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

} // namespace

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                        const QString& filter) {
    if (Handler()) {
        return Handler()(suggested);
    }
    return QFileDialog::getSaveFileName(parent, caption, QDir::home().filePath(suggested), filter);
}

ScopedSaveFileHandler::ScopedSaveFileHandler(SaveFileHandler handler)
    : previous_(std::exchange(Handler(), std::move(handler))) {}

ScopedSaveFileHandler::~ScopedSaveFileHandler() {
    Handler() = std::move(previous_);
}

} // namespace toolkit
