// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "print_dialog.h"

#include "printer.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <utility>

namespace toolkit {

namespace {

PrintDialogHandler& Handler() {
    static PrintDialogHandler handler;
    return handler;
}

bool ShowRealDialog(QWidget* parent, Printer& printer) {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        return false;
    }
    if (printer.PrinterName().isEmpty()) {
        const QString fallback = QPrinterInfo::defaultPrinterName();
        printer.SelectPrinter(fallback.isEmpty() ? QPrinterInfo::availablePrinterNames().first()
                                                 : fallback);
    }
    QPrinter& device = printer.Device();
    const QString before = device.printerName();
    QPrintDialog dialog(&device, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) {
        if (device.printerName() != before) {
            device.setPrinterName(before);
        }
        return false;
    }
    device.setCopyCount(1);
    device.setPrintRange(QPrinter::AllPages);
    printer.SelectPrinter(device.printerName());
    return true;
}

} // namespace

ScopedPrintDialogHandler::ScopedPrintDialogHandler(PrintDialogHandler handler)
    : previous_(std::exchange(Handler(), std::move(handler))) {}

ScopedPrintDialogHandler::~ScopedPrintDialogHandler() {
    Handler() = std::move(previous_);
}

bool TPrintDialog::Execute(QWidget* parent, Printer& printer) {
    if (!Handler()) {
        return ShowRealDialog(parent, printer);
    }
    const PrintDialogShown shown{printer.PrinterName(), printer.PdfFile(),
                                 QPrinterInfo::availablePrinterNames()};
    const PrintDialogAnswer answer = Handler()(shown);
    if (!answer.confirmed) {
        return false;
    }
    if (!answer.pdfFile.isEmpty()) {
        printer.SelectPdfFile(answer.pdfFile);
    } else if (!answer.printerName.isEmpty()) {
        printer.SelectPrinter(answer.printerName);
    }
    return true;
}

} // namespace toolkit
