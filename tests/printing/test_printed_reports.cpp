// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// Each report printed for real: through QPrinter to a PDF, read back with poppler's tools.
#include "core/product.h"
#include "pdf_reader.h"
#include "print_dialog_script.h"
#include "sample_reports.h"
#include "toolkit/print_dialog.h"
#include "toolkit/print_report.h"
#include "toolkit/printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using printing_test::SampleReports;
using printing_test::Word;

namespace {

// The PDF printer's page: a quarter-inch border; the fixed font prints 12 points, each
// character 0.6 of that wide.
constexpr double kLeft = 18.0;
constexpr double kFixedCharacter = 7.2;

double EndOfColumn(int column) {
    return kLeft + column * kFixedCharacter;
}

const Word* Find(const QList<Word>& words, const QString& text, int page = 1) {
    for (const Word& word : words) {
        if (word.page == page && word.text == text) {
            return &word;
        }
    }
    return nullptr;
}

// The words of a sample report printed to a PDF through the application's kind of printer.
QList<Word> PrintedWords(int report) {
    QTemporaryDir temporary;
    const QString pdf = temporary.filePath("report.pdf");
    SampleReports samples;
    toolkit::Printer printer;
    printer.SelectPdfFile(pdf);
    printer.Print(samples.Body(report));
    return printing_test::Words(pdf);
}

// Where to keep the PDFs: a directory named by QUORVEL_REPORT_PREVIEWS (scripts/pictures.sh
// renders them), or a temporary one.
QString OutputDirectory(QTemporaryDir& temporary) {
    const QString kept = qEnvironmentVariable("QUORVEL_REPORT_PREVIEWS");
    if (!kept.isEmpty()) {
        QDir().mkpath(kept);
        return kept;
    }
    return temporary.path();
}

} // namespace

class PrintedReports : public QObject {
    Q_OBJECT
private slots:
    void eachReportAsPdf_data();
    void eachReportAsPdf();
    void aLongTableRunsOnOverPages();
    void aNoteTooLongForThePageContinuesAtTheLeft();
};

void PrintedReports::eachReportAsPdf_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<QStringList>("lines");
    // Printed lines, and the fixed-font columns (1-based) in which their last words end.
    QTest::addColumn<QStringList>("alignedLines");
    QTest::addColumn<QList<QList<int>>>("columns");

    const QString notice = core::kPublisherNotice;
    const QString payment = printing_test::EightPercentPaymentLine();
    const sample_loans::StoredLoan& forAYear = sample_loans::kThirteenPercentForAYear;
    using printing_test::AsRead;
    const QString biWeeklyPayment =
        AsRead(std::string("Bi-Weekly Payment* $") + forAYear.biWeeklyPayment);
    // The two payments, the net present value, the monthly and the total savings.
    const QStringList refinance = printing_test::NineIntoSevenFigureLines();
    QTest::newRow("new mortgage: figures end in column 63")
        << int(SampleReports::NewMortgage)
        << QStringList{QString("Quorvel ") + core::kVersionTag,
                       payment,
                       "Amount of Mortgage $ 100000.00",
                       "Interest Rate per Year 8.00%",
                       "Life of Mortgage in years 30.00",
                       "Sum of all payments $ 264153.60",
                       "* Payment is Principal and Interest (PI) only--this does not include "
                       "escrow payments (taxes and insurance)",
                       notice}
        << QStringList{payment, "Interest Rate per Year 8.00%", "Sum of all payments $ 264153.60"}
        << QList<QList<int>>{{51, 63}, {64}, {51, 63}};
    QTest::newRow("amortization: rows of width-14 fields behind 9 blanks")
        << int(SampleReports::Amortization)
        << QStringList{QString("Quorvel ") + core::kVersionTag, payment, notice,
                       "Beginning Principal Interest Ending",
                       "Month Balance Payment Payment Balance"}
        << QStringList{"1 100000.00 67.09 666.67 99932.91", "Beginning Principal Interest Ending",
                       "Month Balance Payment Payment Balance"}
        << QList<QList<int>>{{12, 26, 40, 54, 68}, {26, 41, 54, 66}, {13, 25, 40, 54, 67}};
    QTest::newRow("bi-weekly: 1 000 at 13 %, the first payment")
        << int(SampleReports::BiWeekly)
        << QStringList{"Payment per Month (PI) $ 100.00",
                       biWeeklyPayment,
                       AsRead(std::string("Life of Mortgage in years") + forAYear.biWeeklyLife),
                       AsRead(std::string("Sum of all payments ") + forAYear.reportBiWeeklySum),
                       "* Payment is one-half the Monthly Principal and Interest (PI) only--this "
                       "does not include escrow payments",
                       notice,
                       "Payment Beginning Principal Interest Ending",
                       "Number Balance Payment Payment Balance"}
        << QStringList{"1 1000.00 45.00 5.00 955.00", biWeeklyPayment}
        << QList<QList<int>>{{12, 26, 40, 54, 68}, {63}};
    QTest::newRow("refinance: current and proposed columns")
        << int(SampleReports::Refinance)
        << QStringList{QString("Quorvel ") + core::kVersionTag,
                       "CURRENT PROPOSED",
                       "Interest rate per year 9.00 % 7.00 %",
                       "Loan balance $ 80000.00",
                       refinance[0],
                       "New loan balance $ 80000.00",
                       "New cash outlay $ 2000.00",
                       "Life of loan in years 30.00",
                       "Cost of Capital --or-- Discount Rate 7.00 %",
                       refinance[1],
                       refinance[2],
                       refinance[3],
                       notice}
        << QStringList{"CURRENT PROPOSED",
                       refinance[0],
                       "Interest rate per year 9.00 % 7.00 %",
                       "Life of loan in years 30.00",
                       "Cost of Capital --or-- Discount Rate 7.00 %",
                       refinance[3]}
        << QList<QList<int>>{{51, 67}, {52, 56, 68}, {52, 54, 68, 70}, {61}, {61, 63}, {59, 65}};
    QTest::newRow("pay-off: rates of width 10 behind 49 characters")
        << int(SampleReports::Payoff)
        << QStringList{QString("Quorvel ") + core::kVersionTag,
                       "Should you pay off your existing mortgage?",
                       "Current Interest rate: 8.00 %",
                       "Marginal Tax Rate: 28.00 %",
                       "Capital Gains Tax Rate: 20.00 %",
                       "Breakeven Interest Rate: 7.20 %",
                       "pay off your mortgage.",
                       notice}
        << QStringList{"Current Interest rate: 8.00 %", "Marginal Tax Rate: 28.00 %",
                       "Capital Gains Tax Rate: 20.00 %", "Breakeven Interest Rate: 7.20 %"}
        << QList<QList<int>>{{59, 61}, {59, 61}, {59, 61}, {59, 61}};
}

void PrintedReports::eachReportAsPdf() {
    QFETCH(int, report);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, alignedLines);
    QFETCH(QList<QList<int>>, columns);

    QTemporaryDir temporary;
    const QString pdf =
        QDir(OutputDirectory(temporary)).filePath(SampleReports::Name(report) + ".pdf");
    QFile::remove(pdf);
    SampleReports samples;
    toolkit::Printer printer;
    toolkit::TPrintDialog PrintDialog1;
    test_support::PrintDialogScript dialogs;
    dialogs.ConfirmPdf(pdf);
    QVERIFY(toolkit::PrintReport(nullptr, PrintDialog1, printer, samples.Body(report)));

    const QStringList text = printing_test::LayoutLines(pdf);
    for (const QString& line : lines) {
        QVERIFY2(text.contains(line), qPrintable("missing: " + line));
    }
    // Bold title, fixed figures, regular notes, italic tag and notice: all in the faces that
    // stand in for Times New Roman and Courier New.
    QCOMPARE(printing_test::EmbeddedFonts(pdf),
             (QStringList{"LiberationMono", "LiberationSerif", "LiberationSerif-Bold",
                          "LiberationSerif-Italic"}));
    const QList<printing_test::PrintedLine> printed =
        printing_test::PrintedLines(printing_test::Words(pdf));
    for (int i = 0; i < alignedLines.size(); ++i) {
        const auto line = std::find_if(printed.begin(), printed.end(), [&](const auto& l) {
            return l.page == 1 && l.text == alignedLines[i];
        });
        QVERIFY2(line != printed.end(), qPrintable("not printed: " + alignedLines[i]));
        const QList<int>& ends = columns[i];
        const qsizetype first = line->words.size() - ends.size();
        for (qsizetype k = 0; k < ends.size(); ++k) {
            const Word& word = line->words[first + k];
            QVERIFY2(qAbs(word.xMax - EndOfColumn(ends[k])) < 0.3,
                     qPrintable(QString("%1 ends at %2, not at column %3")
                                    .arg(word.text)
                                    .arg(word.xMax)
                                    .arg(ends[k])));
        }
    }
}

// 360 months do not fit one page: the table runs on, each new page starting at the top of its
// printable area, to the last month.
void PrintedReports::aLongTableRunsOnOverPages() {
    const QList<Word> words = PrintedWords(SampleReports::Amortization);
    QVERIFY(!words.isEmpty());
    const int pages = words.last().page;
    QVERIFY(pages >= 5);
    for (int page = 2; page <= pages; ++page) {
        const auto first = std::find_if(words.begin(), words.end(),
                                        [page](const Word& w) { return w.page == page; });
        QVERIFY(first != words.end());
        QVERIFY2(first->yMin >= 18.0 && first->yMin < 22.0,
                 qPrintable(QString::number(first->yMin)));
    }
    QVERIFY(Find(words, "360", pages));
}

// The refinance report's first note is about 115 characters of 14-point Times New Roman,
// wider than a Letter page: it is cut after its last fitting character and goes on at the
// left edge of the next line.
void PrintedReports::aNoteTooLongForThePageContinuesAtTheLeft() {
    const QList<Word> words = PrintedWords(SampleReports::Refinance);
    const Word* escrow = Find(words, "escrow");
    QVERIFY(escrow);
    const Word* rest = nullptr;
    for (const Word& word : words) {
        if (word.yMin > escrow->yMin + 1 && word.xMin < kLeft + 0.5 && !rest) {
            rest = &word;
        }
    }
    QVERIFY(rest);
    QVERIFY2(rest->text.endsWith(")."), qPrintable(rest->text));
}

QTEST_MAIN(PrintedReports)
#include "test_printed_reports.moc"
