// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace toolkit {

class Printer;

// What a print dialog offers: the printer chosen so far (a queue, or a PDF file) and the
// queues to choose from.
struct PrintDialogShown {
    QString printer;
    QString pdfFile;
    QStringList printers;
};

// What the user answered: confirmed or not, and the printer chosen. A queue name, or a PDF
// file (the real dialog offers no file; scripts and tests may). Both empty keep the printer.
struct PrintDialogAnswer {
    bool confirmed = false;
    QString printerName;
    QString pdfFile;
};

// Answers every print dialog with `handler` for the life of the object (tests and scripted
// runs give the answers and record what was offered); the dialog that answered before comes
// back when it ends, so the newest of nested ones answers.
using PrintDialogHandler = std::function<PrintDialogAnswer(const PrintDialogShown&)>;
class ScopedPrintDialogHandler {
public:
    explicit ScopedPrintDialogHandler(PrintDialogHandler handler);
    ~ScopedPrintDialogHandler();
    ScopedPrintDialogHandler(const ScopedPrintDialogHandler&) = delete;
    ScopedPrintDialogHandler& operator=(const ScopedPrintDialogHandler&) = delete;

private:
    PrintDialogHandler previous_;
};

// The print dialog of a window (its PrintDialog1). The user picks a queue, may change its
// setup, and confirms or cancels; no page range, page set or selection can be chosen (the
// whole report is printed), printing to a file is not offered, and the number of copies is
// not used.
class TPrintDialog {
public:
    // True when the user confirmed: the chosen printer is then `printer`'s for the rest of the
    // run. False when the user cancelled; `printer` is then unchanged. With no print queue to
    // choose from, the real dialog raises the platform error "Printer selected is not valid"
    // instead of opening.
    bool Execute(QWidget* parent, Printer& printer);
};

} // namespace toolkit
