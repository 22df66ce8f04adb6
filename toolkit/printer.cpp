// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "printer.h"

#include "toolkit/platform_error.h"
#include "toolkit/print_queue.h"
#include "toolkit/qt_page_device.h"
#include "toolkit/qt_page_pdf.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace toolkit {

Printer::Printer() = default;

Printer::~Printer() = default;

QPrinter& Printer::Made() const {
    if (!device_) {
        device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        queue_ = QPrinterInfo::defaultPrinterName();
        if (!queue_.isEmpty()) {
            device_->setOutputFormat(QPrinter::NativeFormat);
            device_->setPrinterName(queue_);
        }
    }
    return *device_;
}

QPrinter& Printer::Device() {
    return Made();
}

QString Printer::PrinterName() const {
    if (pdfFile_.isEmpty()) {
        Made();
    }
    return queue_;
}

void Printer::SelectPrinter(const QString& queueName) {
    Made();
    const bool sameQueue =
        device_->outputFormat() == QPrinter::NativeFormat && device_->printerName() == queueName;
    queue_ = queueName;
    pdfFile_.clear();
    if (sameQueue) {
        return;
    }
    device_->setOutputFormat(QPrinter::NativeFormat);
    device_->setPrinterName(queueName); // an unknown queue leaves the device as it was
}

void Printer::UseOwnBorderOnly() {
    Made();
    device_->setFullPage(false);
    if (device_->outputFormat() == QPrinter::NativeFormat) {
        // Setting the size again makes the queue's driver give its unprintable border for it,
        // whatever the print dialog's page setup left as margins.
        device_->setPageSize(device_->pageLayout().pageSize());
    }
    QPageLayout layout = device_->pageLayout();
    layout.setMargins(layout.minimumMargins());
    device_->setPageLayout(layout);
}

void Printer::SelectPdfFile(const QString& path) {
    Made();
    queue_.clear();
    pdfFile_ = path;
    device_->setOutputFormat(QPrinter::PdfFormat);
    device_->setOutputFileName(path);
    device_->setPageLayout(PdfPageLayout());
}

bool Printer::Valid() const {
    if (!pdfFile_.isEmpty()) {
        return PdfFileWritable(pdfFile_);
    }
    Made();
    return !queue_.isEmpty() && device_->outputFormat() == QPrinter::NativeFormat &&
           device_->printerName() == queue_ && !QPrinterInfo::printerInfo(queue_).isNull() &&
           QueueTakesJobs(queue_);
}

void Printer::Print(const PageJob& job) {
    if (printing_) {
        throw PlatformError("Printing in progress");
    }
    if (!Valid()) {
        throw PlatformError("Printer selected is not valid");
    }
    struct Open {
        bool& printing;
        explicit Open(bool& flag) : printing(flag) { printing = true; }
        ~Open() { printing = false; }
    } open(printing_);
    if (!pdfFile_.isEmpty()) {
        // A PDF file is written whole or not at all, as a saved report is.
        if (!SavePdf(pdfFile_, QString(), job)) {
            throw PlatformError("Unable to write " + pdfFile_.toStdString());
        }
        return;
    }
    UseOwnBorderOnly();
    job(PageTarget{*device_, [this](const QString& name) { device_->setDocName(name); },
                   [this] { device_->abort(); }});
}

void Printer::Print(const reports::ReportBody& body) {
    Print(ReportJob(font_, body));
}

void Printer::PrintPage(const PagePainter& paint) {
    Print(OnePageJob(paint));
}

} // namespace toolkit
