// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "qt_page_device.h"

#include "toolkit/platform_error.h"

#include <QFontMetrics>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

namespace toolkit {

QFont PrinterFont(const reports::FontDescription& description) {
    QFont font(QString::fromStdString(description.family));
    font.setPointSize(description.PointSize());
    font.setBold(description.bold);
    font.setItalic(description.italic);
    font.setFixedPitch(description.fixedPitch);
    font.setStyleHint(description.fixedPitch ? QFont::TypeWriter : QFont::Serif);
    return font;
}

QPageLayout PdfPageLayout() {
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                       QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

QtPageDevice::QtPageDevice(QPagedPaintDevice& device,
                           std::function<void(const QString&)> nameDocument)
    : device_(device), nameDocument_(std::move(nameDocument)) {}

void QtPageDevice::BeginDocument(const std::string& name) {
    if (nameDocument_) {
        nameDocument_(QString::fromStdString(name));
    }
    pages_.assign(1, {});
}

void QtPageDevice::NewPage() {
    pages_.emplace_back();
}

void QtPageDevice::EndDocument() {
    QPainter painter;
    if (!painter.begin(&device_)) {
        pages_.clear();
        throw PlatformError("Printer selected is not valid");
    }
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (page > 0) {
            device_.newPage();
        }
        for (const Text& text : pages_[page]) {
            const QFont font = PrinterFont(text.font);
            painter.setFont(font);
            // The device draws at the baseline; the text device places a text by its top.
            painter.drawText(text.x, text.y + QFontMetrics(font, &device_).ascent(), text.text);
        }
    }
    painter.end();
    pages_.clear();
}

void QtPageDevice::AbortDocument() {
    pages_.clear();
}

int QtPageDevice::PageWidth() const {
    return device_.width();
}

int QtPageDevice::PageHeight() const {
    return device_.height();
}

int QtPageDevice::TextWidth(const reports::FontDescription& font, const std::string& text) const {
    return QFontMetrics(PrinterFont(font), &device_)
        .horizontalAdvance(QString::fromStdString(text));
}

int QtPageDevice::TextHeight(const reports::FontDescription& font, const std::string&) const {
    // Every text of a font is one character cell high.
    return QFontMetrics(PrinterFont(font), &device_).height();
}

void QtPageDevice::DrawText(const reports::FontDescription& font, int x, int y,
                            const std::string& text) {
    pages_.back().push_back({font, x, y, QString::fromStdString(text)});
}

} // namespace toolkit
