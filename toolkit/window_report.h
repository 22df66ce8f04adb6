// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "reports/report_writer.h"

#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

class Printer;
class TPrintDialog;

// A window's report on paper and in a file, from the window's one report function: Print runs
// the window's print dialog, then the report as one job of the printer; SaveAsPdf runs the
// save-file dialog, then the same report into a PDF file (SaveAsPdf in save_report_pdf.h).
// Both run inside guarded(), which shows what they raise. The report function is asked again
// each time, so each sees the window's figures as they stand.
class WindowReport {
public:
    WindowReport(QWidget* window, TPrintDialog& dialog, Printer& printer, QString pdfName,
                 std::function<reports::ReportBody()> report);

    void Print() const;
    void SaveAsPdf() const;

private:
    QWidget* window_;
    TPrintDialog& dialog_;
    Printer& printer_;
    QString pdfName_;
    std::function<reports::ReportBody()> report_;
};

} // namespace toolkit
