// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "qt_page_pdf.h"

#include "qt_page_device.h"
#include "reports/text_device.h"
#include "toolkit/platform_error.h"
#include "toolkit/save_file.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

namespace toolkit {

bool SavePdf(const QString& path, const QString& title, const PageJob& job, QString* error) {
    SaveFile file(path);
    bool written = file.Open();
    if (written) {
        // The writer finishes the document when the painter ends, before the file is kept.
        QPdfWriter writer(&file.Device());
        writer.setPageLayout(PdfPageLayout());
        writer.setTitle(title);
        job(PageTarget{writer,
                       [&writer, &title](const QString& name) {
                           writer.setTitle(name.isEmpty() ? title : name);
                       },
                       [] {}});
    }
    // Closing a device written in place forgets why a write failed: the reason is taken first.
    const QString writeError = file.ErrorString();
    written = written && file.Commit();
    if (!written && error) {
        const QString unknown = QFile().errorString();
        *error = file.ErrorString() != unknown ? file.ErrorString()
                 : writeError != unknown       ? writeError
                                               : QString();
    }
    return written;
}

PageJob ReportJob(reports::FontDescription& printerFont, const reports::ReportBody& body) {
    return [&printerFont, body](const PageTarget& target) {
        QtPageDevice page(target.device, target.nameDocument);
        reports::RunJob(page, printerFont, body);
    };
}

PageJob OnePageJob(const PagePainter& paint) {
    return [paint](const PageTarget& target) {
        target.nameDocument(QString());
        QPainter painter;
        if (!painter.begin(&target.device)) {
            throw PlatformError("Printer selected is not valid");
        }
        try {
            paint(painter, QRectF(0, 0, target.device.width(), target.device.height()));
        } catch (...) {
            target.discard();
            throw;
        }
        painter.end();
    };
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
