// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "save_file_dialog.h"

#include "message_dlg.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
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

// The folder of the last file saved in the run; empty before the first.
QString& LastFolder() {
    static QString folder;
    return folder;
}

} // namespace

QString SaveFolder() {
    return LastFolder().isEmpty() ? QDir::homePath() : LastFolder();
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                        const QString& filter, const QString& wanted, QString* selectedFilter) {
    const QString suffix =
        wanted.isEmpty()
            ? QRegularExpression(QStringLiteral(R"(\*\.(\w+))")).match(filter).captured(1)
            : wanted;
    QString path;
    if (Handler()) {
        path = Handler()(suggested);
        if (selectedFilter != nullptr) {
            *selectedFilter = HandlerFileType().isEmpty()
                                  ? filter.section(QStringLiteral(";;"), 0, 0)
                                  : HandlerFileType();
        }
    } else {
        QFileDialog dialog(parent, caption, QDir(SaveFolder()).filePath(suggested), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The dialog adds the suffix itself, so that it asks before replacing the file that
        // name means.
        dialog.setDefaultSuffix(suffix);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            path = dialog.selectedFiles().constFirst();
        }
        if (selectedFilter != nullptr) {
            *selectedFilter = dialog.selectedNameFilter();
        }
    }
    if (path.isEmpty()) {
        return path;
    }
    const QFileInfo chosen(path);
    if (!suffix.isEmpty() && chosen.suffix().isEmpty() && !chosen.fileName().isEmpty() &&
        !chosen.exists()) {
        path += QLatin1Char('.') + suffix;
    }
    LastFolder() = QFileInfo(path).absolutePath();
    return path;
}

void ShowUnableToWrite(const QString& path, const QString& reason) {
    QString text = QStringLiteral("Unable to write ") + path;
    if (!reason.isEmpty()) {
        text += QStringLiteral(": ") + reason;
    }
    MessageDlg(text, mtError, mbOK, 0);
}

ScopedSaveFileHandler::ScopedSaveFileHandler(SaveFileHandler handler, QString fileType)
    : previous_(std::exchange(Handler(), std::move(handler))),
      previousFileType_(std::exchange(HandlerFileType(), std::move(fileType))) {}

ScopedSaveFileHandler::~ScopedSaveFileHandler() {
    Handler() = std::move(previous_);
    HandlerFileType() = std::move(previousFileType_);
}

} // namespace toolkit
