// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "report_option.h"

#include "core/fault.h"
#include "options.h"
#include "reports/plain_text_writer.h"

#include <iostream>
#include <memory>

#ifdef QUORVEL_PDF_REPORTS
#include "reports/font_description.h"
#include "toolkit/platform_error.h"
#include "toolkit/qt_page_pdf.h"

#include <QGuiApplication>
#endif

namespace cli {

namespace {

#ifdef QUORVEL_PDF_REPORTS
void WritePdf(const std::string& path, const reports::ReportBody& body) {
    // The fonts and the PDF engine need a GUI application, but never a display.
    std::unique_ptr<QGuiApplication> application;
    if (QGuiApplication::instance() == nullptr) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "quorvel-cli";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    reports::FontDescription printerFont = reports::DefaultPrinterFont();
    toolkit::WriteReportPdf(QString::fromStdString(path), printerFont, body);
}
#endif

bool ToStandardOutput(const std::string& target) {
    return target == "-";
}

} // namespace

int WriteReport(const std::string& target, const reports::ReportBody& body) {
    try {
        if (ToStandardOutput(target)) {
            reports::PlainTextWriter text;
            body(text);
            std::cout << text.Text();
            return kExitOk;
        }
#ifdef QUORVEL_PDF_REPORTS
        WritePdf(target, body);
        return kExitOk;
#else
        throw UsageError("--report FILE.pdf needs the build with Qt; --report - writes text");
#endif
    } catch (const core::Fault& fault) {
        std::cerr << core::FaultBoxText(fault) << "\n";
#ifdef QUORVEL_PDF_REPORTS
    } catch (const toolkit::PlatformError& error) {
        std::cerr << error.what() << ".\n";
#endif
    }
    return kExitFault;
}

int FinishWithReport(const std::optional<std::string>& target, bool printable, int status,
                     const std::function<void()>& output, const reports::ReportBody& body) {
    if (!printable || !target || !ToStandardOutput(*target)) {
        output();
    }
    if (target && printable) {
        const int reportStatus = WriteReport(*target, body);
        if (reportStatus != kExitOk) {
            return reportStatus;
        }
    }
    return status;
}

} // namespace cli
