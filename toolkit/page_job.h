// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "reports/font_description.h"
#include "reports/report_writer.h"

#include <QRectF>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace toolkit {

// Where a print job's pages go: a print queue's printer or a PDF writer, how the document is
// named there (a queue's job title, a PDF's title), and how what was painted is discarded
// before it reaches the queue (a PDF that is not whole is never kept anyway).
struct PageTarget {
    QPagedPaintDevice& device;
    std::function<void(const QString&)> nameDocument;
    std::function<void()> discard;
};

// What a print job puts on paper: it lays its pages out against the target's device and
// paints them there. The printer runs it; whatever it throws goes on after its pages were
// discarded.
using PageJob = std::function<void(const PageTarget&)>;

// Paints one page into `page`, the printable area of the device in its own units.
using PagePainter = std::function<void(QPainter& painter, const QRectF& page)>;

// A report laid out by the text device's rules, beginning in `printerFont` and leaving in it
// the font the report ended with; `printerFont` must outlive the job.
PageJob ReportJob(reports::FontDescription& printerFont, const reports::ReportBody& body);

// One page painted by `paint`, in a document without a name; a device that cannot be opened
// raises the platform error "Printer selected is not valid".
PageJob OnePageJob(const PagePainter& paint);

} // namespace toolkit
