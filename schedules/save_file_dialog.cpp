// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "save_file_dialog.h"

#include <QDir>
#include <QFileDialog>

namespace schedules {

namespace {

SaveFileHandler& Handler() {
    static SaveFileHandler handler;
    return handler;
}

} // namespace

QString AskSaveFileName(QWidget* parent, const QString& suggested) {
    if (Handler()) {
        return Handler()(suggested);
    }
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Export CSV"),
                                        QDir::home().filePath(suggested),
                                        QStringLiteral("CSV files (*.csv);;All files (*)"));
}

void SetSaveFileHandler(SaveFileHandler handler) {
    Handler() = std::move(handler);
}

} // namespace schedules
