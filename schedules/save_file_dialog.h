// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "schedule_csv.h"
#include "toolkit/save_file_dialog.h"

#include <QString>

class QWidget;

namespace schedules {

// The file type of Export CSV for a spreadsheet under a decimal-comma locale.
inline constexpr const char* kCsvDecimalCommaType = "CSV, decimal comma (*.csv)";

// The save-file dialog of Export CSV, asking where to write `suggested` (a file name); returns
// the path chosen (".csv" added to a name without a suffix), or an empty text when the user
// cancelled, and in `style` the CSV of the file type chosen.
QString AskSaveFileName(QWidget* parent, const QString& suggested, CsvStyle& style);

// The one seam of every save-file dialog.
using toolkit::SaveFileHandler;
using toolkit::ScopedSaveFileHandler;
using toolkit::ShowUnableToWrite;

} // namespace schedules
