// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "reports/page_device.h"

#include <QFont>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace toolkit {

// A report font at its point size under the designer's family name; fontconfig and the
// font substitutions give the metric-compatible Liberation face for Times New Roman and
// Courier New.
QFont PrinterFont(const reports::FontDescription& description);

// The page of the PDF printer: US Letter, portrait, with a quarter-inch unprintable border
// as a desk printer has.
QPageLayout PdfPageLayout();

// The page device over a Qt paged paint device: a QPrinter (a print queue or a PDF file) or a
// QPdfWriter. Text is measured against the device as the report is written, but the pages are
// painted onto it only when the document ends, so a report stopped halfway never reaches the
// printer.
class QtPageDevice final : public reports::PageDevice {
public:
    // `nameDocument` gives the device the document's name (a print queue's job title).
    QtPageDevice(QPagedPaintDevice& device, std::function<void(const QString&)> nameDocument);

    void BeginDocument(const std::string& name) override;
    void NewPage() override;
    // Paints the recorded pages; a device that cannot be opened raises the platform error
    // "Printer selected is not valid".
    void EndDocument() override;
    void AbortDocument() override;

    int PageWidth() const override;
    int PageHeight() const override;
    int TextWidth(const reports::FontDescription& font, const std::string& text) const override;
    int TextHeight(const reports::FontDescription& font, const std::string& text) const override;
    void DrawText(const reports::FontDescription& font, int x, int y,
                  const std::string& text) override;

private:
    struct Text {
        reports::FontDescription font;
        int x;
        int y;
        QString text;
    };

    QPagedPaintDevice& device_;
    std::function<void(const QString&)> nameDocument_;
    std::vector<std::vector<Text>> pages_;
};

} // namespace toolkit
