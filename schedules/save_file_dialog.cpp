// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "save_file_dialog.h"

namespace schedules {

QString AskSaveFileName(QWidget* parent, const QString& suggested, CsvStyle& style) {
    const QString decimalComma = QString::fromLatin1(kCsvDecimalCommaType);
    QString fileType;
    const QString path = toolkit::AskSaveFileName(
        parent, QStringLiteral("Export CSV"), suggested,
        QStringLiteral("CSV files (*.csv);;") + decimalComma + QStringLiteral(";;All files (*)"),
        QString(), &fileType);
    style = fileType == decimalComma ? kCsvDecimalComma : kCsvPoint;
    return path;
}

} // namespace schedules
