// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "page_job.h"
#include "reports/report_writer.h"

#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace toolkit {

class Printer;

// The whole of a window's "Save Report as PDF...": the save-file dialog, then exactly the
// report the window's Print would print (the same report code and text device, beginning in
// `printer`'s current font, which it leaves as it is) onto a PDF page, kept in the file only
// when the whole report is written, with the window's caption as the document's title.
// Returns false when the dialog was cancelled. The file is written once the window has
// painted itself again where the dialog was, so the dialog never stays on the screen while a
// long report is written. A file that cannot be written shows "Unable to write PATH: REASON"
// in an error box; a fault of the report shows in the fault box, as it does from Print,
// leaving no file. Call it inside guarded(), which shows the faults of `body`'s making:
//
//     toolkit::guarded([this] {
//         toolkit::SaveReportAsPdf(this, "payoff-report.pdf", printer_, Report());
//     });
bool SaveReportAsPdf(QWidget* parent, const QString& suggestedName, Printer& printer,
                     const reports::ReportBody& body);

// The same for a window of one page (a chart): the page `paint` paints, as Print prints it.
bool SavePageAsPdf(QWidget* parent, const QString& suggestedName, const PagePainter& paint);

// Gives `window` the action "Save Report as PDF..." that runs `save`: in the window's context
// menu, with Ctrl+Shift+S, enabled exactly while the window's Print button `print` is. Add it
// to a list's menu too where the list has its own.
QAction* AddSaveReportAction(QWidget* window, QWidget* print, const std::function<void()>& save);

// Makes `action` enabled exactly while `control` is.
void FollowEnabled(QAction* action, QWidget* control);

} // namespace toolkit
