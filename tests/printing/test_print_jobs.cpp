// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The print dialog, the application's printer and the job around a report: what a cancel, a
// printer that cannot be opened, a second job and a fault inside a report leave behind.
#include "core/fault.h"
#include "pdf_reader.h"
#include "print_dialog_script.h"
#include "reports/report_fonts.h"
#include "sample_reports.h"
#include "tests/support/dialog_script.h"
#include "toolkit/guarded.h"
#include "toolkit/platform_error.h"
#include "toolkit/print_dialog.h"
#include "toolkit/print_report.h"
#include "toolkit/printer.h"
#include "toolkit/qt_page_device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

using printing_test::SampleReports;

namespace {

// Runs small reports through PrintReport, which puts the scripted dialog first, or straight
// through Printer::Print, and then looks at the result, the error text, the printer's state and
// the PDF. Dialog answers are queued beforehand and used up in order, one for each dialog shown.
// The body made here writes a single line, so the text found in a PDF tells which job produced it;
// it keeps the pointer and not the characters, which suits string literals. PlatformMessage turns
// a printer error into text that can be compared, and guarded() turns it into an error box.
reports::ReportBody OneLine(const char* text) {
    return [text](reports::ReportWriter& out) { out.WriteLine({text}); };
}

// Gives the text of the platform error the action throws, or an empty string when it returns
// normally. An exception of another type is not caught here and goes on to the caller.
QString PlatformMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const toolkit::PlatformError& error) {
        return QString::fromStdString(error.what());
    }
    return QString();
}

} // namespace

class PrintJobs : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row; when it fails, QtTest does not run the
    // test itself.
    void init() { QVERIFY(folder.isValid()); }

    void cancelPrintsNothingAndKeepsThePrinter();
    void theConfirmedPrinterIsKeptForTheRun();
    void aPrinterThatCannotBeOpened_data();
    void aPrinterThatCannotBeOpened();
    void aPdfThatCannotBeWrittenKeepsWhatWasThere();
    void aSecondJobWhileOneIsOpenIsRefused();
    void aFaultInsideAReportDiscardsItsJob();
    void theGuardShowsPrinterErrorsAndFaults();
    void theFontCarriesOverAndACancelLeavesIt();
    void withoutPrintersPrintSaysThePrinterIsNotValid();
    void thePdfPageHasOnlyItsOwnBorder();

private:
    // Builds the path without creating the file, so a later check that the file is absent shows
    // that no job wrote it.
    QString Pdf(const QString& name) const { return folder.filePath(name); }

    // Lasts for the whole run, so a test that expects no file needs a name that no other test
    // prints to.
    QTemporaryDir folder;
};

void PrintJobs::cancelPrintsNothingAndKeepsThePrinter() {
    toolkit::Printer printer;
    // Chosen before any dialog, so there is a known printer for the cancel to keep.
    printer.SelectPdfFile(Pdf("chosen.pdf"));
    toolkit::TPrintDialog PrintDialog1;
    test_support::PrintDialogScript dialogs;
    dialogs.Cancel();
    // Accepts the dialog as it opens, without naming a printer: the second job reaches chosen.pdf
    // only if the cancel left the choice alone.
    dialogs.Confirm();

    QVERIFY(!toolkit::PrintReport(nullptr, PrintDialog1, printer, OneLine("cancelled")));
    QVERIFY(!QFile::exists(Pdf("chosen.pdf")));
    QCOMPARE(printer.PdfFile(), Pdf("chosen.pdf"));

    // The next dialog opens on the printer last confirmed.
    QVERIFY(toolkit::PrintReport(nullptr, PrintDialog1, printer, OneLine("printed")));
    QCOMPARE(dialogs.Shown().at(1).pdfFile, Pdf("chosen.pdf"));
    QVERIFY(printing_test::LayoutLines(Pdf("chosen.pdf")).contains("printed"));
    QCOMPARE(dialogs.Unexpected(), 0);
}

void PrintJobs::theConfirmedPrinterIsKeptForTheRun() {
    toolkit::Printer printer;
    toolkit::TPrintDialog PrintDialog1;
    // A second dialog object on the same printer: the choice has to live in the printer, not in
    // the dialog that made it.
    toolkit::TPrintDialog otherWindowsDialog;
    test_support::PrintDialogScript dialogs;
    dialogs.ConfirmPdf(Pdf("first.pdf"));
    dialogs.Cancel();
    dialogs.Confirm();

    QVERIFY(toolkit::PrintReport(nullptr, PrintDialog1, printer, OneLine("one")));
    QVERIFY(!toolkit::PrintReport(nullptr, otherWindowsDialog, printer, OneLine("two")));
    QVERIFY(toolkit::PrintReport(nullptr, otherWindowsDialog, printer, OneLine("three")));
    QCOMPARE(dialogs.Shown().at(1).pdfFile, Pdf("first.pdf"));
    QCOMPARE(dialogs.Shown().at(2).pdfFile, Pdf("first.pdf"));
    // The third job named no file and still landed in first.pdf, in place of the first job's page.
    QVERIFY(printing_test::LayoutLines(Pdf("first.pdf")).contains("three"));
}

void PrintJobs::aPrinterThatCannotBeOpened_data() {
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("pdf");
    // One of the two columns is filled in each row; an empty queue name tells the test to confirm
    // a PDF file instead.
    QTest::newRow("a queue the print service does not know") << "NoSuchQueue" << QString();
    QTest::newRow("a PDF in a folder that does not exist")
        << QString() << "/nonexistent/folder/x.pdf";
}

void PrintJobs::aPrinterThatCannotBeOpened() {
    QFETCH(QString, queue);
    QFETCH(QString, pdf);
    toolkit::Printer printer;
    toolkit::TPrintDialog PrintDialog1;
    test_support::PrintDialogScript dialogs;
    if (queue.isEmpty()) {
        dialogs.ConfirmPdf(pdf);
    } else {
        dialogs.ConfirmPrinter(queue);
    }
    // Set by the report body, to show that the error comes before any of the report is run.
    bool reportRan = false;
    // Both rows must give the same message, though one fails on a queue and the other on a folder.
    QCOMPARE(PlatformMessage([&] {
                 toolkit::PrintReport(nullptr, PrintDialog1, printer,
                                      [&](reports::ReportWriter&) { reportRan = true; });
             }),
             QString("Printer selected is not valid"));
    QVERIFY(!reportRan);
    // A printer still marked as printing would refuse the next job with "Printing in progress".
    QVERIFY(!printer.Printing());

    // A later printout may be tried, on another printer.
    dialogs.ConfirmPdf(Pdf("later.pdf"));
    QVERIFY(toolkit::PrintReport(nullptr, PrintDialog1, printer, OneLine("later")));
    QVERIFY(printing_test::LayoutLines(Pdf("later.pdf")).contains("later"));
}

// A PDF file is written whole or not at all: a device that takes no byte (a full disk) gives
// the platform error and stays the device it is; a file that was there is replaced whole.
void PrintJobs::aPdfThatCannotBeWrittenKeepsWhatWasThere() {
    toolkit::Printer printer;
    // On Linux this device can be opened for writing, but each write fails as if the disk were
    // full, so the error comes from writing and not from opening.
    printer.SelectPdfFile("/dev/full");
    QCOMPARE(PlatformMessage([&] { printer.Print(OneLine("lost")); }),
             QString("Unable to write /dev/full"));
    QVERIFY(!printer.Printing());
    // Replacing the path with a finished file would have turned the device into a regular file,
    // for which isFile() is true.
    QVERIFY(QFileInfo("/dev/full").exists() && !QFileInfo("/dev/full").isFile());

    // A folder of its own, so that the listing at the end holds nothing from other tests.
    QTemporaryDir own;
    const QString path = own.filePath("again.pdf");
    printer.SelectPdfFile(path);
    printer.Print(OneLine("first"));
    printer.Print(OneLine("second"));
    const QStringList text = printing_test::LayoutLines(path);
    QVERIFY(text.contains("second"));
    QVERIFY(!text.contains("first"));
    // Hidden files are listed too: a temporary file left beside the PDF by either job would show
    // up here.
    QCOMPARE(QDir(own.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"again.pdf"});
}

// A Print confirmed while a job is still open is refused and the open job goes on.
void PrintJobs::aSecondJobWhileOneIsOpenIsRefused() {
    toolkit::Printer printer;
    printer.SelectPdfFile(Pdf("open.pdf"));
    QString refusal;
    printer.Print([&](reports::ReportWriter& out) {
        out.WriteLine({"open job"});
        // Called from inside the open job's body. The message is kept and compared after the job,
        // since a failing QCOMPARE in here would leave just the lambda. The line written next
        // shows that the outer writer still works.
        refusal = PlatformMessage([&] { printer.Print(OneLine("second job")); });
        out.WriteLine({"goes on"});
    });
    QCOMPARE(refusal, QString("Printing in progress"));
    const QStringList text = printing_test::LayoutLines(Pdf("open.pdf"));
    QVERIFY(text.contains("open job"));
    QVERIFY(text.contains("goes on"));
    QVERIFY(!text.contains("second job"));
}

// Nothing half-printed reaches the printer, and the next job prints as usual.
void PrintJobs::aFaultInsideAReportDiscardsItsJob() {
    SampleReports samples;
    toolkit::Printer printer;
    printer.SelectPdfFile(Pdf("stopped.pdf"));
    samples.amortizationSchedule.PeriodCount = 40000; // left so by a build that stopped
    // No guarded() stands between, so the fault must come out of Print unchanged after the job has
    // been dropped.
    QVERIFY_THROWS_EXCEPTION(core::Fault, printer.Print(samples.Body(SampleReports::Amortization)));
    QVERIFY(!QFile::exists(Pdf("stopped.pdf")));
    QVERIFY(!printer.Printing());

    samples.amortizationSchedule.PeriodCount = 12;
    // The same printer and the same file, not selected again: the fault must cost neither the
    // choice nor the ability to print.
    printer.Print(samples.Body(SampleReports::Amortization));
    const QStringList text = printing_test::LayoutLines(Pdf("stopped.pdf"));
    QVERIFY(text.contains("Month Balance Payment Payment Balance"));
    // Month, beginning balance, principal, interest, ending balance: 67.09 + 666.67 = 733.76 is
    // the payment, and 100000.00 - 67.09 = 99932.91 is what remains.
    QVERIFY(text.contains("1 100000.00 67.09 666.67 99932.91"));
}

void PrintJobs::theGuardShowsPrinterErrorsAndFaults() {
    SampleReports samples;
    toolkit::Printer printer;
    toolkit::TPrintDialog PrintDialog1;
    test_support::PrintDialogScript dialogs;
    test_support::DialogScript boxes;
    // Two failures of different kinds: this queue fails before its report starts, while the PDF
    // confirmed next opens and its report faults inside.
    dialogs.ConfirmPrinter("NoSuchQueue");
    dialogs.ConfirmPdf(Pdf("fault.pdf"));
    samples.amortizationSchedule.PeriodCount = -40000;

    // The error has to end inside guarded(); if it came through, the second report would never be
    // tried.
    toolkit::guarded(
        [&] { toolkit::PrintReport(nullptr, PrintDialog1, printer, OneLine("never")); });
    toolkit::guarded([&] {
        toolkit::PrintReport(nullptr, PrintDialog1, printer,
                             samples.Body(SampleReports::Amortization));
    });
    // The box closes the message with a full stop that the exception text, compared in the tests
    // above, does not have.
    QCOMPARE(boxes.Texts(), (QStringList{"Printer selected is not valid.", "Range check error."}));
    for (const auto& shown : boxes.Shown()) {
        QCOMPARE(shown.kind, toolkit::DialogShown::FaultBox);
        QCOMPARE(shown.caption, QString("Quorvel"));
    }
    QVERIFY(!QFile::exists(Pdf("fault.pdf")));
}

void PrintJobs::theFontCarriesOverAndACancelLeavesIt() {
    SampleReports samples;
    toolkit::Printer printer;
    QCOMPARE(printer.Font(), reports::DefaultPrinterFont());
    toolkit::TPrintDialog PrintDialog1;
    test_support::PrintDialogScript dialogs;
    dialogs.ConfirmPdf(Pdf("mortgage.pdf"));
    dialogs.Cancel();
    QVERIFY(toolkit::PrintReport(nullptr, PrintDialog1, printer,
                                 samples.Body(SampleReports::NewMortgage)));
    // The last font a report sets stays on the printer after the job, and here that is the font of
    // the publisher's notice.
    QCOMPARE(printer.Font(), reports::NewMortgageFonts().publisher.font);
    QVERIFY(!toolkit::PrintReport(nullptr, PrintDialog1, printer, [](reports::ReportWriter& out) {
        // Would leave a font unlike the one kept, but a cancelled dialog means that this body is
        // not run.
        out.SetFont({"Courier New", 40});
    }));
    QCOMPARE(printer.Font(), reports::NewMortgageFonts().publisher.font);
}

// With no print queue at all, Print tells the user so in the error box (it used to do nothing
// visible) and keeps the printer; run without a print service by its own CTest entry.
void PrintJobs::withoutPrintersPrintSaysThePrinterIsNotValid() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
        QSKIP("print queues are installed; the real dialog would wait for a user");
    }
    toolkit::Printer printer;
    printer.SelectPdfFile(Pdf("kept.pdf"));
    // No print dialog script is set up in this test, so PrintReport meets the real dialog code;
    // the error box is still caught by the script below.
    toolkit::TPrintDialog PrintDialog1;
    test_support::DialogScript boxes;
    toolkit::guarded(
        [&] { toolkit::PrintReport(nullptr, PrintDialog1, printer, OneLine("never printed")); });
    QCOMPARE(boxes.Texts(), QStringList{"Printer selected is not valid."});
    QCOMPARE(boxes.Shown().front().kind, toolkit::DialogShown::FaultBox);
    QCOMPARE(printer.PdfFile(), Pdf("kept.pdf"));
    QVERIFY(!QFile::exists(Pdf("kept.pdf")));
}

// The PDF page's quarter-inch border is its own unprintable border, and no margin is added.
void PrintJobs::thePdfPageHasOnlyItsOwnBorder() {
    toolkit::Printer printer;
    toolkit::TPrintDialog PrintDialog1;
    test_support::PrintDialogScript dialogs;
    dialogs.ConfirmPdf(Pdf("border.pdf"));
    QVERIFY(toolkit::PrintReport(nullptr, PrintDialog1, printer, OneLine("x")));
    const QPageLayout layout = toolkit::PdfPageLayout();
    // A quarter of an inch is 72 / 4 = 18 points.
    QCOMPARE(layout.marginsPoints(), QMargins(18, 18, 18, 18));
    QCOMPARE(layout.minimumMargins(), layout.margins());
    const QList<printing_test::Word> words = printing_test::Words(Pdf("border.pdf"));
    // The report wrote a single "x", so the one word found is the one whose position is measured.
    QCOMPARE(words.size(), 1);
    // A margin added to the border would push the word to the right of 18 points.
    QVERIFY(qAbs(words.first().xMin - 18) < 1);
}

QTEST_MAIN(PrintJobs)
#include "test_print_jobs.moc"
