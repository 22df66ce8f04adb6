// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "page_job.h"
#include "reports/report_writer.h"

class QWidget;

namespace toolkit {

class Printer;
class TPrintDialog;

// The whole of a window's Print handler: the window's print dialog, then the report as one job
// on the chosen printer. Returns false, having printed nothing and changed nothing, when the
// dialog was cancelled.
//
// Throws PlatformError ("Printer selected is not valid", "Printing in progress") when there
// is no printer to choose or the job cannot start, and passes on whatever the report throws (an
// arithmetic Fault) after discarding its job; so call it inside guarded(), which shows either in
// the fault box:
//
//     toolkit::guarded([this] {
//         toolkit::PrintReport(this, PrintDialog1, printer_, [this](reports::ReportWriter& out) {
//             payoff::WritePayoffReport(out, loan_, figures_);
//         });
//     });
bool PrintReport(QWidget* parent, TPrintDialog& dialog, Printer& printer,
                 const reports::ReportBody& body);

// The same for a window that prints one page (a chart): the print dialog, then the page
// `paint` paints, as one job of the printer.
bool PrintPage(QWidget* parent, TPrintDialog& dialog, Printer& printer, const PagePainter& paint);

} // namespace toolkit
