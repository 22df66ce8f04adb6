// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// A report printed through a CUPS queue backed by cups-pdf, when the test machine runs one
// (scripts/with-test-services.sh starts it): the PDF the queue writes holds the report.
#include "core/product.h"
#include "cups_queues.h"
#include "pdf_reader.h"
#include "print_dialog_script.h"
#include "sample_reports.h"
#include "tests/support/dialog_script.h"
#include "toolkit/guarded.h"
#include "toolkit/print_dialog.h"
#include "toolkit/print_report.h"
#include "toolkit/printer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QtTest>

using printing_test::ChooseQueueAfter;
using printing_test::Cups;
using printing_test::ExtraQueue;
using printing_test::JobsOf;
using printing_test::kQueue;
using printing_test::LineStartingWith;
using printing_test::OutputFolder;
using printing_test::SampleReports;
using printing_test::WaitForOutput;

class CupsPrinting : public QObject {
    Q_OBJECT
private slots:
    void init() {
        if (!QPrinterInfo::availablePrinterNames().contains(kQueue)) {
            QSKIP("no CUPS queue named PDF; run the tests under scripts/with-test-services.sh");
        }
    }
    void aReportThroughThePdfQueue();
    void theFirstJobToTheDefaultQueueHasNoMargins();
    void aQueueThatCannotTakeTheJob_data();
    void aQueueThatCannotTakeTheJob();
};

void CupsPrinting::aReportThroughThePdfQueue() {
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

    const QString pdf = WaitForOutput(kQueue, since);
    QVERIFY2(!pdf.isEmpty(), qPrintable("nothing in " + OutputFolder().path()));
    const QStringList text = printing_test::LayoutLines(pdf);
    for (const QString& line :
         {QString("Quorvel ") + core::kVersionTag,
          QString("Should you pay off your existing mortgage?"),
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

// The first report of a run, to the system's default queue without a dialog's page setup,
// fills the page up to the printer's own unprintable border (none for cups-pdf): the rate
// lines start 20 Courier blanks (144 pt) from the paper's edge, and the long note line of the
// pay-off report is whole. With the 10 pt margins it used to have, the note broke as
// "... NOT economical t" / "o".
void CupsPrinting::theFirstJobToTheDefaultQueueHasNoMargins() {
    QVERIFY(Cups("lpadmin", {"-d", kQueue}));
    const QDateTime since = QDateTime::currentDateTime().addSecs(-1);
    SampleReports samples;
    toolkit::Printer printer;
    QCOMPARE(printer.PrinterName(), kQueue);
    toolkit::TPrintDialog PrintDialog1;
    test_support::PrintDialogScript dialogs;
    dialogs.Confirm();
    QVERIFY(
        toolkit::PrintReport(nullptr, PrintDialog1, printer, samples.Body(SampleReports::Payoff)));
    const QString pdf = WaitForOutput(kQueue, since);
    QVERIFY2(!pdf.isEmpty(), qPrintable("nothing in " + OutputFolder().path()));
    const QList<printing_test::Word> rate = LineStartingWith(pdf, "Current");
    QVERIFY(!rate.isEmpty());
    QVERIFY2(qAbs(rate.first().xMin - 144.0) < 1.0, qPrintable(QString::number(rate.first().xMin)));
    QVERIFY(printing_test::LayoutLines(pdf).contains(
        "If you can earn more pretax interest than the Breakeven Rate, Then it is NOT "
        "economical to"));
    QFile::remove(pdf);
}

// A queue stopped, set to reject jobs, or removed between the dialog and the job: the error
// box says "Printer selected is not valid", nothing reaches the queue, and the next report
// prints (it used to be lost without a word).
void CupsPrinting::aQueueThatCannotTakeTheJob_data() {
    QTest::addColumn<QString>("command"); // run on the queue once the dialog is confirmed
    QTest::newRow("stopped") << "cupsdisable";
    QTest::newRow("rejecting jobs") << "cupsreject";
    QTest::newRow("removed since the dialog") << "lpadmin -x";
}
void CupsPrinting::aQueueThatCannotTakeTheJob() {
    QFETCH(QString, command);
    ExtraQueue queue(QStringLiteral("Quorvel-Unready"));
    QVERIFY(queue.ok);
    SampleReports samples;
    toolkit::Printer printer;
    toolkit::TPrintDialog PrintDialog1;
    test_support::DialogScript boxes;
    {
        const toolkit::ScopedPrintDialogHandler dialog(ChooseQueueAfter(command, queue.name));
        toolkit::guarded([&] {
            toolkit::PrintReport(nullptr, PrintDialog1, printer,
                                 samples.Body(SampleReports::Payoff));
        });
    }
    QCOMPARE(boxes.Texts(), QStringList{"Printer selected is not valid."});
    QCOMPARE(JobsOf(queue.name), QString());
    QVERIFY(!printer.Printing());

    // The application goes on: the next report prints on a queue that takes it.
    const QDateTime since = QDateTime::currentDateTime().addSecs(-1);
    test_support::PrintDialogScript dialogs;
    dialogs.ConfirmPrinter(kQueue);
    boxes.Clear();
    toolkit::guarded([&] {
        toolkit::PrintReport(nullptr, PrintDialog1, printer, samples.Body(SampleReports::Payoff));
    });
    QCOMPARE(boxes.Texts(), QStringList());
    const QString pdf = WaitForOutput(kQueue, since);
    QVERIFY(!pdf.isEmpty());
    QFile::remove(pdf);
}

QTEST_MAIN(CupsPrinting)
#include "test_cups_printing.moc"
