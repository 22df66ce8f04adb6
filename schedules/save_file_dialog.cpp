// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "save_file_dialog.h"

namespace schedules {

QString AskSaveFileName(QWidget* parent, const QString& suggested) {
    return toolkit::AskSaveFileName(parent, QStringLiteral("Export CSV"), suggested,
                                    QStringLiteral("CSV files (*.csv);;All files (*)"));
}

} // namespace schedules
