// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/save_file_dialog.h"

#include <QString>

class QWidget;

namespace schedules {

// The save-file dialog of Export CSV, asking where to write `suggested` (a file name); returns
// the path chosen (".csv" added to a name without a suffix), or an empty text when the user
// cancelled.
QString AskSaveFileName(QWidget* parent, const QString& suggested);

// The one seam of every save-file dialog.
using toolkit::SaveFileHandler;
using toolkit::ScopedSaveFileHandler;
using toolkit::ShowUnableToWrite;

} // namespace schedules
