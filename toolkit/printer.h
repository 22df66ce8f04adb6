// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "page_job.h"
#include "reports/font_description.h"
#include "reports/report_writer.h"

#include <QString>
#include <memory>

class QPrinter;

namespace toolkit {

// The application's printer, one per run, which the application object owns and hands to
// every window that prints: the printer chosen in the last confirmed print dialog (at first
// the system's default print queue), and the current font, which a report begins in and
// leaves for the next one. It prints to a queue of the system's print service (CUPS) or, for
// scripts and tests, to a PDF file. The Qt printer and the default queue are asked for at the
// first use, not at start-up: the print service's plug-in and libraries are several MiB that a
// run which never prints does not need.
class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Chooses a print queue by name, keeping the setup the print dialog made for it.
    void SelectPrinter(const QString& queueName);
    // Chooses a PDF file as the printer (US Letter, a quarter-inch border).
    void SelectPdfFile(const QString& path);
    // The chosen queue's name; empty when a PDF file is chosen or there is no printer.
    QString PrinterName() const;
    QString PdfFile() const { return pdfFile_; }

    // The current font (the canvas font of the printer).
    reports::FontDescription& Font() { return font_; }
    bool Printing() const { return printing_; }

    // One print job, the one path of everything the application prints: the pages of `job`
    // to the printer, on the whole page but the printer's own unprintable border. Raises the
    // platform error "Printing in progress" while another job is open and "Printer selected
    // is not valid" when the chosen printer cannot take the job (a queue that is gone,
    // stopped or rejecting jobs, a PDF file that cannot be written), printing nothing; when
    // `job` throws, its pages are discarded and the exception goes on, and the printer is
    // ready for the next job. A PDF file is written whole or not at all; one that cannot be
    // written raises "Unable to write PATH" and keeps what it had.
    void Print(const PageJob& job);
    // A report as one job: an empty document name, the report written by `body` in the
    // printer's current font, which it leaves for the next job.
    void Print(const reports::ReportBody& body);
    // One page painted by `paint` (a chart) as one job.
    void PrintPage(const PagePainter& paint);

    // The Qt printer behind the choice, for the print dialog.
    QPrinter& Device();

private:
    // The Qt printer, made at the first use with the system's default queue chosen.
    QPrinter& Made() const;
    bool Valid() const;
    // No margins but the printer's own unprintable border.
    void UseOwnBorderOnly();

    mutable std::unique_ptr<QPrinter> device_;
    mutable QString queue_;
    QString pdfFile_;
    reports::FontDescription font_ = reports::DefaultPrinterFont();
    bool printing_ = false;
};

} // namespace toolkit
