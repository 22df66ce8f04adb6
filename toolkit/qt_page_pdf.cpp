#include "qt_page_pdf.h"

#include "qt_page_device.h"
#include "reports/text_device.h"

#include <QPdfWriter>

namespace toolkit {

void WriteReportPdf(const QString& path, reports::FontSpec& printerFont,
                    const reports::ReportBody& body) {
    QPdfWriter writer(path);
    writer.setPageLayout(PdfPageLayout());
    QtPageDevice page(writer, [&writer](const QString& name) { writer.setTitle(name); });
    reports::RunJob(page, printerFont, body);
}

} // namespace toolkit
