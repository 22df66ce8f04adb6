// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "qt_page_pdf.h"

#include "qt_page_device.h"
#include "reports/text_device.h"
#include "toolkit/platform_error.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // The writer finishes the document when the painter ends, before the file is kept.
    WriteReportPdf(file, printerFont, body);
    return file.commit();
}

void WriteReportPdf(QIODevice& device, reports::FontDescription& printerFont,
                    const reports::ReportBody& body) {
    QPdfWriter writer(&device);
    writer.setPageLayout(PdfPageLayout());
    QtPageDevice page(writer, [&writer](const QString& name) { writer.setTitle(name); });
    reports::RunJob(page, printerFont, body);
}

bool PdfFileWritable(const QString& path) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    return !path.isEmpty() && folder.isDir() && folder.isWritable();
}

} // namespace toolkit
