// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "page_job.h"
#include "reports/font_description.h"
#include "reports/report_writer.h"

#include <QString>

class QIODevice;

namespace toolkit {

// Writes the pages of `job` to a PDF file through a SaveFile, titled `title` where the job
// names its document nothing: the file at `path` is replaced only when the whole job is
// written, and a job that throws (the exception goes on) leaves it as it was. Returns false,
// leaving the file as it was and the reason in `error` when given, when the file cannot be
// written.
bool SavePdf(const QString& path, const QString& title, const PageJob& job,
             QString* error = nullptr);

// One report as a PDF written to an open device (the command line's output, which it checks
// and puts into place itself), laid out by the printer's text-device rules on the PDF
// printer's page, starting in `printerFont` and leaving in it the font the report ended with.
// Needs only Qt Gui and a QGuiApplication, so the command-line front end can use it without
// the widgets.
void WriteReportPdf(QIODevice& device, reports::FontDescription& printerFont,
                    const reports::ReportBody& body);

// Whether a PDF file can be written at `path`: its folder exists and takes new files, or it is
// a device or a pipe that may be written.
bool PdfFileWritable(const QString& path);

} // namespace toolkit
