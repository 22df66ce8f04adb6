// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// A report printed through a CUPS queue backed by cups-pdf, when the test machine runs one
// (scripts/with-test-services.sh starts it): the PDF the queue writes holds the report.
#include "core/product.h"
#include "pdf_reader.h"
#include "print_dialog_script.h"
#include "sample_reports.h"
#include "toolkit/print_dialog.h"
#include "toolkit/print_report.h"
#include "toolkit/printer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QtTest>

using printing_test::SampleReports;

namespace {

const QString kQueue = "PDF";

// cups-pdf writes to the job owner's ~/PDF.
QDir OutputFolder() {
    const QString named = qEnvironmentVariable("QUORVEL_CUPS_PDF_DIR");
    return QDir(named.isEmpty() ? QDir::home().filePath("PDF") : named);
}

// The newest PDF the queue wrote since `since`, once its size has stopped growing.
QString WaitForOutput(const QDateTime& since) {
    QString newest;
    qint64 size = -1;
    for (int tick = 0; tick < 150; ++tick) {
        const QFileInfoList files =
            OutputFolder().entryInfoList({"*.pdf"}, QDir::Files, QDir::Time);
        if (!files.isEmpty() && files.first().lastModified() >= since) {
            if (files.first().absoluteFilePath() == newest && files.first().size() == size &&
                size > 0) {
                return newest;
            }
            newest = files.first().absoluteFilePath();
            size = files.first().size();
        }
        QTest::qWait(100);
    }
    return QString();
}

} // namespace

class CupsPrinting : public QObject {
    Q_OBJECT
private slots:
    void aReportThroughThePdfQueue();
};

void CupsPrinting::aReportThroughThePdfQueue() {
    if (!QPrinterInfo::availablePrinterNames().contains(kQueue)) {
        QSKIP("no CUPS queue named PDF; run the tests under scripts/with-test-services.sh");
    }
    // The file's time has whole seconds on some file systems.
    const QDateTime since = QDateTime::currentDateTime().addSecs(-1);
    SampleReports samples;
    toolkit::Printer printer;
    toolkit::TPrintDialog PrintDialog1;
    test_support::PrintDialogScript dialogs;
    dialogs.ConfirmPrinter(kQueue);
    QVERIFY(
        toolkit::PrintReport(nullptr, PrintDialog1, printer, samples.Body(SampleReports::Payoff)));
    QCOMPARE(printer.PrinterName(), kQueue);

    const QString pdf = WaitForOutput(since);
    QVERIFY2(!pdf.isEmpty(), qPrintable("nothing in " + OutputFolder().path()));
    const QStringList text = printing_test::LayoutLines(pdf);
    for (const QString& line :
         {QString("Quorvel v2.6"), QString("Should you pay off your existing mortgage?"),
          QString("Current Interest rate: 8.00 %"), QString("Marginal Tax Rate: 28.00 %"),
          QString("Capital Gains Tax Rate: 20.00 %"), QString("Breakeven Interest Rate: 7.20 %"),
          QString(core::kPublisherNotice)}) {
        QVERIFY2(text.contains(line), qPrintable("missing: " + line));
    }
    QCOMPARE(printing_test::EmbeddedFonts(pdf),
             (QStringList{"LiberationMono", "LiberationSerif", "LiberationSerif-Bold",
                          "LiberationSerif-Italic"}));
    QFile::remove(pdf);
}

QTEST_MAIN(CupsPrinting)
#include "test_cups_printing.moc"
