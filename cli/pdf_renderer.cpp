// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The library quorvel-cli loads for --report FILE.pdf: the fonts and the PDF device over Qt Gui.
#include "pdf_renderer.h"

#include "reports/font_description.h"
#include "toolkit/platform_error.h"
#include "toolkit/qt_page_pdf.h"

#include <QBuffer>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <type_traits>

namespace {

// The command line reports its own errors; Qt's notes ("QStandardPaths: XDG_RUNTIME_DIR not
// set") are not the user's business, only a critical or fatal message is.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) bool
quorvel_render_report_pdf(const reports::ReportBody& body, std::string& pdf,
                          std::string& platformError) {
    static_assert(std::is_same_v<decltype(&quorvel_render_report_pdf), cli::RenderReportPdf>);
    qInstallMessageHandler(QuietMessages);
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
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    reports::FontDescription printerFont = reports::DefaultPrinterFont();
    try {
        toolkit::WriteReportPdf(buffer, printerFont, body);
    } catch (const toolkit::PlatformError& error) {
        platformError = error.what();
        return false;
    }
    pdf.assign(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
    return true;
}
