// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "print_report.h"

#include "print_dialog.h"
#include "printer.h"

namespace toolkit {

bool PrintReport(QWidget* parent, TPrintDialog& dialog, Printer& printer,
                 const reports::ReportBody& body) {
    if (!dialog.Execute(parent, printer)) {
        return false;
    }
    printer.Print(body);
    return true;
}

bool PrintPage(QWidget* parent, TPrintDialog& dialog, Printer& printer, const PagePainter& paint) {
    if (!dialog.Execute(parent, printer)) {
        return false;
    }
    printer.PrintPage(paint);
    return true;
}

} // namespace toolkit
