// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "window_report.h"

#include "guarded.h"
#include "page_job.h"
#include "print_report.h"
#include "printer.h"
#include "save_report_pdf.h"

#include <memory>

namespace toolkit {

WindowReport::WindowReport(QWidget* window, TPrintDialog& dialog, Printer& printer, QString pdfName,
                           std::function<reports::ReportBody()> report)
    : window_(window), dialog_(dialog), printer_(printer), pdfName_(std::move(pdfName)),
      report_(std::move(report)) {}

void WindowReport::Print() const {
    guarded([this] { PrintReport(window_, dialog_, printer_, report_()); });
}

void WindowReport::SaveAsPdf() const {
    guarded([this] {
        // A file is not a print job: the printer's font is where the report begins, and stays.
        auto font = std::make_shared<reports::FontDescription>(printer_.Font());
        toolkit::SaveAsPdf(window_, pdfName_, [font, body = report_()](const PageTarget& target) {
            ReportJob(*font, body)(target);
        });
    });
}

} // namespace toolkit
