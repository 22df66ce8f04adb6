// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The two charts print as the reports do, through the printer's one job path: on a CUPS queue
// backed by cups-pdf (scripts/with-test-services.sh) with the printer's own border only,
// refused on a queue that cannot take the job, and to a PDF file whole or not at all; and
// Save Report as PDF writes the page Print prints, titled as the chart's window.
#include "cups_queues.h"
#include "pdf_reader.h"
#include "print_dialog_script.h"
#include "refinance/break_even_chart.h"
#include "refinance/refinance_window.h"
#include "schedules/amortization_window.h"
#include "schedules/balance_chart.h"
#include "tests/support/dialog_script.h"
#include "tests/support/sample_loans.h"
#include "toolkit/print_dialog.h"
#include "toolkit/printer.h"
#include "toolkit/save_file_dialog.h"

#include <QDateTime>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using printing_test::ChooseQueueAfter;
using printing_test::ExtraQueue;
using printing_test::JobsOf;
using printing_test::kQueue;
using printing_test::WaitForOutput;

namespace {

// The windows behind the two charts, with the loans of the sample reports: the amortization
// table of 100 000 at 8 % over 30 years, and the refinance of 8.5 % into 6.5 %.
struct Charts {
    explicit Charts(toolkit::Printer& printer)
        : table(loan, schedule, printer), refinance(refinanceLoan, cells, figures, printer) {
        loan.Amount = 100000;
        loan.Rate = 8;
        loan.Payment = 733.76L;
        loan.Life = 30;
        loan.SumOfPayments = loan.Payment * (loan.Life * 12);
        table.FormActivate();
        table.List().ShowChart();
        // "8.5 % into 6.5 %, 15 years".
        const sample_loans::Refinance& sample = sample_loans::kEightAndAHalfIntoSixAndAHalf;
        for (int box = 1; box <= 7; ++box) {
            refinance.Box(box)->setText(sample.typed[box - 1]);
        }
        refinance.Edit13->setText(sample.typed[7]); // what typing Edit2 copies
        refinance.Button1->click();
        refinance.ShowBreakEven();
    }
    // The chart named `name`, "balance" or "break-even": its Print, its Save, its caption
    // and a text it prints.
    struct Chart {
        std::function<void()> print;
        std::function<void()> save;
        QWidget* window;
        QString text;
    };
    Chart Named(const QString& name) {
        if (name == "balance") {
            schedules::BalanceChart* chart = table.List().Chart();
            return {[chart] { chart->PrintChart(); }, [chart] { chart->SaveChartPdf(); }, chart,
                    "Ending balance"};
        }
        refinance::BreakEvenChart* chart = refinance.Chart();
        return {[chart] { chart->PrintChart(); }, [chart] { chart->SaveChartPdf(); }, chart,
                "Cumulative savings against the cash outlay"};
    }

    core::Loan loan;
    schedules::ScheduleGlobals schedule;
    schedules::TForm2 table;
    core::Loan refinanceLoan;
    core::WorkCells cells;
    refinance::RefinanceFigures figures;
    refinance::TForm4 refinance;
};

bool HasQueue() {
    return QPrinterInfo::availablePrinterNames().contains(kQueue);
}

QString Title(const QString& pdf) {
    const QRegularExpression title(R"(^Title:[ \t]*(.*)$)", QRegularExpression::MultilineOption);
    return title.match(printing_test::RunTool("pdfinfo", {pdf})).captured(1);
}

} // namespace

class ChartPrinting : public QObject {
    Q_OBJECT
private slots:
    void init() {
        printer = std::make_unique<toolkit::Printer>();
        charts = std::make_unique<Charts>(*printer);
    }
    void cleanup() {
        charts.reset();
        printer.reset();
    }

    void throughTheQueueOnTheWholePage_data();
    void throughTheQueueOnTheWholePage();
    void aQueueThatCannotTakeTheJob_data();
    void aQueueThatCannotTakeTheJob();
    void toAPdfFileWholeOrNotAtAll_data() { Both(); }
    void toAPdfFileWholeOrNotAtAll();
    void saveReportAsPdf_data() { Both(); }
    void saveReportAsPdf();

private:
    static void Both() {
        QTest::addColumn<QString>("chart");
        QTest::newRow("balance") << "balance";
        QTest::newRow("break-even") << "break-even";
    }

    std::unique_ptr<toolkit::Printer> printer;
    std::unique_ptr<Charts> charts;
};

// Whatever margins the print dialog's page setup left, the chart fills the page up to the
// printer's own border (none for cups-pdf), not an inch further in.
void ChartPrinting::throughTheQueueOnTheWholePage_data() {
    Both();
}
void ChartPrinting::throughTheQueueOnTheWholePage() {
    if (!HasQueue()) {
        QSKIP("no CUPS queue named PDF; run the tests under scripts/with-test-services.sh");
    }
    QFETCH(QString, chart);
    // A queue of this test's own: the newest job of the shared one may be another test's.
    ExtraQueue queue(QStringLiteral("Quorvel-Chart-Page"));
    QVERIFY(queue.ok);
    const Charts::Chart shown = charts->Named(chart);
    printer->SelectPrinter(queue.name);
    printer->Device().setPageMargins(QMarginsF(72, 72, 72, 72), QPageLayout::Point);
    const QDateTime since = QDateTime::currentDateTime().addSecs(-1);
    test_support::DialogScript boxes;
    test_support::PrintDialogScript dialogs;
    dialogs.ConfirmPrinter(queue.name);
    shown.print();
    QCOMPARE(boxes.Texts(), QStringList());
    const QString pdf = WaitForOutput(queue.name, since);
    QVERIFY2(!pdf.isEmpty(), qPrintable("nothing in " + printing_test::OutputFolder().path()));
    QVERIFY(printing_test::LayoutLines(pdf).join('\n').contains(shown.text));
    const QList<printing_test::Word> words = printing_test::Words(pdf);
    double left = 1e9;
    for (const printing_test::Word& word : words) {
        left = std::min(left, word.xMin);
    }
    // The leftmost word (the dollar axis's name, or its labels that end 69 pt in) stands
    // within 60 pt of the paper's edge; with the inch of margin it was beyond 72 pt.
    QVERIFY2(left < 60, qPrintable(QString::number(left)));
    QFile::remove(pdf);
}

// A queue stopped, set to reject jobs, or removed between the dialog and the job: the error
// box says "Printer selected is not valid" and nothing reaches the queue.
void ChartPrinting::aQueueThatCannotTakeTheJob_data() {
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("command"); // run on the queue once the dialog is confirmed
    for (const char* chart : {"balance", "break-even"}) {
        QTest::addRow("%s, stopped", chart) << chart << "cupsdisable";
        QTest::addRow("%s, rejecting jobs", chart) << chart << "cupsreject";
        QTest::addRow("%s, removed since the dialog", chart) << chart << "lpadmin -x";
    }
}
void ChartPrinting::aQueueThatCannotTakeTheJob() {
    if (!HasQueue()) {
        QSKIP("no CUPS queue named PDF; run the tests under scripts/with-test-services.sh");
    }
    QFETCH(QString, chart);
    QFETCH(QString, command);
    ExtraQueue queue(QStringLiteral("Quorvel-Chart"));
    QVERIFY(queue.ok);
    test_support::DialogScript boxes;
    {
        const toolkit::ScopedPrintDialogHandler dialog(ChooseQueueAfter(command, queue.name));
        charts->Named(chart).print();
    }
    QCOMPARE(boxes.Texts(), QStringList{"Printer selected is not valid."});
    QCOMPARE(JobsOf(queue.name), QString());
    QVERIFY(!printer->Printing());
}

// A PDF file as the printer: a folder that is not there is refused before anything is
// painted; a file already there is replaced by the whole page, never by a part of it.
void ChartPrinting::toAPdfFileWholeOrNotAtAll() {
    QFETCH(QString, chart);
    const Charts::Chart shown = charts->Named(chart);
    test_support::DialogScript boxes;
    test_support::PrintDialogScript dialogs;
    dialogs.ConfirmPdf("/nonexistent/folder/chart.pdf");
    shown.print();
    QCOMPARE(boxes.Texts(), QStringList{"Printer selected is not valid."});

    QTemporaryDir folder;
    const QString path = folder.filePath("chart.pdf");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the file before");
    old.close();
    dialogs.ConfirmPdf(path);
    boxes.Clear();
    shown.print();
    QCOMPARE(boxes.Texts(), QStringList());
    QVERIFY(printing_test::LayoutLines(path).join('\n').contains(shown.text));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.pdf"});
}

void ChartPrinting::saveReportAsPdf() {
    QFETCH(QString, chart);
    const Charts::Chart shown = charts->Named(chart);
    QTemporaryDir folder;
    const QString path = folder.filePath("saved.pdf");
    QString suggested;
    test_support::DialogScript boxes;
    {
        const toolkit::ScopedSaveFileHandler answer([&](const QString& name) {
            suggested = name;
            return path;
        });
        shown.save();
    }
    QCOMPARE(suggested, chart + "-chart.pdf");
    QTRY_VERIFY(QFileInfo::exists(path)); // written once the chart has painted again
    QCOMPARE(boxes.Texts(), QStringList());
    QVERIFY(printing_test::LayoutLines(path).join('\n').contains(shown.text));
    QVERIFY(!shown.window->windowTitle().isEmpty());
    QCOMPARE(Title(path), shown.window->windowTitle());
    QCOMPARE(printing_test::RunTool("pdfinfo", {path}).contains(QRegularExpression("Pages: +1\n")),
             true);
}

QTEST_MAIN(ChartPrinting)
#include "test_chart_printing.moc"
