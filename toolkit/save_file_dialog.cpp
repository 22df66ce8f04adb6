// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "save_file_dialog.h"

#include <QDir>
#include <QFileDialog>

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

void SetSaveFileHandler(SaveFileHandler handler) {
    Handler() = std::move(handler);
}

} // namespace toolkit
