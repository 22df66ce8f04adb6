// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "print_dialog.h"

#include "platform_error.h"
#include "printer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QList>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <utility>

namespace toolkit {

namespace {

// The object names of the range choices in Qt's print dialog.
const char* const kRangeChoices[] = {"printRange",       "from",          "to",
                                     "pagesRadioButton", "pagesLineEdit", "printCurrentPage",
                                     "printSelection",   "pageSetCombo"};

PrintDialogHandler& Handler() {
    static PrintDialogHandler handler;
    return handler;
}

// Qt's dialog offers the print service's own page range, page set, current page and
// selection even when the application offers none, and has the service apply them; the
// reports are always printed whole, so each of those choices stays disabled, whatever the
// dialog re-enables when it is shown or another printer is picked.
class WholeReportPrintDialog : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;

    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (visible) {
            LockRangeChoices();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) {
            auto* choice = qobject_cast<QWidget*>(watched);
            if (choice != nullptr && choice->isEnabled()) {
                QMetaObject::invokeMethod(
                    this, [this] { LockRangeChoices(); }, Qt::QueuedConnection);
            }
        }
        return QPrintDialog::eventFilter(watched, event);
    }

private:
    void LockRangeChoices() {
        if (auto* all = findChild<QAbstractButton*>(QStringLiteral("printAll"))) {
            all->setChecked(true);
        }
        if (auto* pageSet = findChild<QComboBox*>(QStringLiteral("pageSetCombo"))) {
            pageSet->setCurrentIndex(0); // all pages
        }
        for (const char* name : kRangeChoices) {
            for (QWidget* choice : findChildren<QWidget*>(QString::fromLatin1(name))) {
                choice->setEnabled(false);
                if (!watched_.contains(choice)) {
                    watched_.append(choice);
                    choice->installEventFilter(this);
                }
            }
        }
    }

    QList<QWidget*> watched_;
};

bool ShowRealDialog(QWidget* parent, Printer& printer) {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        // Nothing to choose from: say so, rather than doing nothing visible.
        throw PlatformError("Printer selected is not valid");
    }
    if (printer.PrinterName().isEmpty()) {
        const QString fallback = QPrinterInfo::defaultPrinterName();
        printer.SelectPrinter(fallback.isEmpty() ? QPrinterInfo::availablePrinterNames().first()
                                                 : fallback);
    }
    QPrinter& device = printer.Device();
    const QString before = device.printerName();
    WholeReportPrintDialog dialog(&device, parent);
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
