// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "qt_page_pdf.h"

#include "qt_page_device.h"
#include "reports/text_device.h"
#include "toolkit/platform_error.h"
#include "toolkit/save_file.h"

#include <QFileInfo>
#include <QPdfWriter>

namespace toolkit {

void WriteReportPdf(const QString& path, reports::FontDescription& printerFont,
                    const reports::ReportBody& body) {
    if (!PdfFileWritable(path)) {
        throw PlatformError("Printer selected is not valid");
    }
    if (!SaveReportPdf(path, printerFont, body)) {
        throw PlatformError("Printer selected is not valid");
    }
}

bool SaveReportPdf(const QString& path, reports::FontDescription& printerFont,
                   const reports::ReportBody& body) {
    SaveFile file(path);
    if (!file.Open()) {
        return false;
    }
    // The writer finishes the document when the painter ends, before the file is kept.
    WriteReportPdf(file.Device(), printerFont, body);
    return file.Commit();
}

void WriteReportPdf(QIODevice& device, reports::FontDescription& printerFont,
                    const reports::ReportBody& body) {
    QPdfWriter writer(&device);
    writer.setPageLayout(PdfPageLayout());
    QtPageDevice page(writer, [&writer](const QString& name) { writer.setTitle(name); });
    reports::RunJob(page, printerFont, body);
}

bool PdfFileWritable(const QString& path) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        return target.isWritable(); // a device or a pipe, written in place
    }
    const QFileInfo folder(target.absolutePath());
    return !path.isEmpty() && folder.isDir() && folder.isWritable();
}

} // namespace toolkit
