// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "page_job.h"

#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace toolkit {

// The whole of "Save Report as PDF..." but the pages: the save-file dialog, then the pages of
// `job` (the job Print would print) into a PDF file, kept only when the whole job is written,
// with the window's caption as the document's title. Returns false when the dialog was
// cancelled. The file is written once the window has painted itself again where the dialog
// was, so the dialog never stays on the screen while a long report is written. A file that
// cannot be written shows "Unable to write PATH: REASON" in an error box; a fault of the job
// shows in the fault box, as it does from Print, leaving no file. Call it inside guarded(),
// which shows the faults of the job's making; a window's report has WindowReport for both.
bool SaveAsPdf(QWidget* parent, const QString& suggestedName, const PageJob& job);

// Gives `window` the action "Save Report as PDF..." that runs `save`: in the window's context
// menu, with Ctrl+Shift+S, enabled exactly while the window's Print button `print` is. Add it
// to a list's menu too where the list has its own.
QAction* AddSaveReportAction(QWidget* window, QWidget* print, const std::function<void()>& save);

// Makes `action` enabled exactly while `control` is.
void FollowEnabled(QAction* action, QWidget* control);

} // namespace toolkit
