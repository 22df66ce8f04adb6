// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// Save Report as PDF in every printing window: the report Print prints, through the same
// report code, onto a PDF file; page for page the PDF quorvel-cli --report writes of the same
// figures. A stopped report leaves the file as it was.
#include "core/text_to_number.h"
#include "new_mortgage/new_mortgage_window.h"
#include "payoff/payoff_window.h"
#include "pdf_reader.h"
#include "print_dialog_script.h"
#include "refinance/refinance_window.h"
#include "schedules/amortization_window.h"
#include "schedules/biweekly_window.h"
#include "schedules/extra_payments_window.h"
#include "tests/support/dialog_script.h"
#include "tests/support/sample_loans.h"
#include "toolkit/printer.h"
#include "toolkit/save_file_dialog.h"
#include "toolkit/save_report_pdf.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <clocale>
#include <unistd.h>

class SaveReportPdf : public QObject {
    Q_OBJECT
private slots:
    // The first dialog of the run opens in the home folder.
    void initTestCase() { QCOMPARE(toolkit::SaveFolder(), QDir::homePath()); }
    void init() {
        printer = std::make_unique<toolkit::Printer>();
        boxes = std::make_unique<test_support::DialogScript>();
        dialogs = std::make_unique<test_support::PrintDialogScript>();
        asked.clear();
        answer.clear();
        saveAnswers =
            std::make_unique<toolkit::ScopedSaveFileHandler>([this](const QString& suggested) {
                asked << suggested;
                return answer;
            });
    }
    void cleanup() {
        saveAnswers.reset();
        QCOMPARE(dialogs->Unexpected(), 0);
        QCOMPARE(dialogs->Shown().size(), 0); // saving never asks for a printer
        dialogs.reset();
        boxes.reset();
    }

    void newMortgageWindow();
    void refinanceWindow();
    void payoffWindow();
    void amortizationWindow();
    void biWeeklyWindow();
    void extraPaymentsWindow();
    void enabledWithPrintOnlyAndReachedByKeyboard();
    void thePaperOfTheLocale();
    void cancelWritesNothing();
    void aFaultKeepsTheFileAsItWas();
    void aFileThatCannotBeWritten();
    void theDialogOpensWhereTheLastFileWentAndAddsTheSuffix();
    void writtenOnceTheWindowHasPaintedAgain();

private:
    // "100 000 at 8 %, 30 years" with the payment its Compute found, as the window stores it
    // and as quorvel-cli amortize takes it.
    static core::Loan EightPercentLoan() {
        const sample_loans::NewMortgage& sample = sample_loans::kEightPercentThirtyYears;
        return StoredLoan(sample.amount, sample.rate, sample.payment, sample.life);
    }
    static QStringList EightPercentArgs() {
        const sample_loans::NewMortgage& sample = sample_loans::kEightPercentThirtyYears;
        return {"amortize",  "--amount",     sample.amount, "--rate",   sample.rate,
                "--payment", sample.payment, "--life",      sample.life};
    }

    // Saves `action`'s report as `name` and compares its text with the CLI's --report PDF.
    void SameAsTheCli(
        QAction* action, const QString& suggested, QStringList cliArguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        QVERIFY(action->isEnabled());
        answer = folder.filePath("window.pdf");
        QFile::remove(answer);
        action->trigger();
        QCOMPARE(asked, QStringList{suggested});
        QCOMPARE(boxes->Texts(), QStringList{});
        const QString cliPdf = folder.filePath("cli.pdf");
        QFile::remove(cliPdf);
        QProcess cli;
        cli.setProcessEnvironment(environment);
        cli.start(QStringLiteral(QUORVEL_CLI), cliArguments << "--report" << cliPdf);
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        const QString saved = printing_test::RunTool("pdftotext", {"-layout", answer, "-"});
        QVERIFY(saved.contains(QStringLiteral("Quorvel")));
        // Form feeds part the pages: the same breaks, the same lines.
        QCOMPARE(saved, printing_test::RunTool("pdftotext", {"-layout", cliPdf, "-"}));
        QVERIFY(!printing_test::EmbeddedFonts(answer).isEmpty());
        QCOMPARE(printing_test::EmbeddedFonts(answer), printing_test::EmbeddedFonts(cliPdf));
        // The document is titled as the window is captioned (the CLI's has no title).
        const QString caption = qobject_cast<QWidget*>(action->parent())->window()->windowTitle();
        QVERIFY(!caption.isEmpty());
        QCOMPARE(Title(answer), caption);
        QCOMPARE(Title(cliPdf), QString());
    }

    static bool AReport(const QString& pdf) {
        return printing_test::RunTool("pdftotext", {pdf, "-"}).contains("Quorvel");
    }
    static QString Title(const QString& pdf) {
        const QRegularExpression title(R"(^Title:[ \t]*(.*)$)",
                                       QRegularExpression::MultilineOption);
        return title.match(printing_test::RunTool("pdfinfo", {pdf})).captured(1);
    }

    // A loan as quorvel-cli amortize and biweekly store it from the same texts.
    static core::Loan StoredLoan(const char* amount, const char* rate, const char* payment,
                                 const char* life) {
        core::Loan loan;
        loan.Amount = core::TextToNumber(amount).value;
        loan.Rate = core::TextToNumber(rate).value;
        loan.Payment = core::TextToNumber(payment).value;
        loan.Life = core::TextToNumber(life).value;
        loan.SumOfPayments = loan.Payment * (loan.Life * 12);
        return loan;
    }

    QTemporaryDir folder;
    QStringList asked;
    QString answer;
    std::unique_ptr<toolkit::Printer> printer;
    std::unique_ptr<toolkit::ScopedSaveFileHandler> saveAnswers;
    std::unique_ptr<test_support::DialogScript> boxes;
    std::unique_ptr<test_support::PrintDialogScript> dialogs;
};

void SaveReportPdf::newMortgageWindow() {
    core::Loan loan;
    core::WorkCells cells;
    core::RateSearchCells search;
    new_mortgage::TForm1 form(loan, cells, search, *printer);
    form.RadioButton1->click(); // find the payment
    form.Edit2->setText("100000");
    form.Edit3->setText("8");
    form.Edit4->setText("30");
    form.Button8->click();
    SameAsTheCli(
        form.SaveReportAction, "new-mortgage-report.pdf",
        {"solve", "--find", "payment", "--amount", "100000", "--rate", "8", "--life", "30"});
}

void SaveReportPdf::refinanceWindow() {
    core::Loan loan;
    core::WorkCells cells;
    refinance::RefinanceFigures figures;
    refinance::TForm4 form(loan, cells, figures, *printer);
    // "8.5 % into 6.5 %, 15 years".
    const sample_loans::Refinance& sample = sample_loans::kEightAndAHalfIntoSixAndAHalf;
    for (int box = 1; box <= 7; ++box) {
        form.Box(box)->setText(sample.typed[box - 1]);
    }
    form.Edit13->setText(sample.typed[7]); // what typing Edit2 copies
    form.Button1->click();
    SameAsTheCli(form.SaveReportAction, "refinance-report.pdf",
                 {"refinance", "--current-rate", "8.5", "--proposed-rate", "6.5", "--balance",
                  "100000", "--payment", "950", "--new-balance", "100000", "--cash-outlay", "1500",
                  "--proposed-life", "15"});
}

void SaveReportPdf::payoffWindow() {
    core::Loan loan;
    core::WorkCells cells;
    payoff::PayoffFigures figures;
    payoff::TForm5 form(loan, cells, figures, *printer);
    form.Edit3->setText("8");
    form.Edit5->setText("28");
    form.Edit6->setText("20");
    form.Button3->click();
    SameAsTheCli(form.SaveReportAction, "payoff-report.pdf",
                 {"payoff", "--rate", "8", "--marginal-tax", "28", "--capital-gains-tax", "20"});
}

// 360 months: a report of several pages.
void SaveReportPdf::amortizationWindow() {
    const core::Loan loan = EightPercentLoan();
    schedules::ScheduleGlobals schedule;
    schedules::TForm2 form(loan, schedule, *printer);
    form.FormActivate();
    SameAsTheCli(form.SaveReportAction, "amortization-report.pdf", EightPercentArgs());
    QVERIFY(form.ListMenu->actions().contains(form.SaveReportAction));
}

void SaveReportPdf::biWeeklyWindow() {
    const sample_loans::StoredLoan& sample = sample_loans::kThirteenPercentForAYear;
    const core::Loan loan = StoredLoan(sample.amount, sample.rate, sample.payment, sample.life);
    core::WorkCells cells;
    schedules::ScheduleGlobals schedule;
    schedules::BiWeeklyGlobals biWeekly;
    schedules::TForm6 form(loan, schedule, biWeekly, cells, *printer);
    form.FormActivate();
    SameAsTheCli(form.SaveReportAction, "bi-weekly-report.pdf",
                 {"biweekly", "--amount", sample.amount, "--rate", sample.rate, "--payment",
                  sample.payment, "--life", sample.life});
    QVERIFY(form.ListMenu->actions().contains(form.SaveReportAction));
}

// 30 years with 200 a month more, 1000 each fifth month of the loan year and 5000 once in
// month 24: a report of several pages.
void SaveReportPdf::extraPaymentsWindow() {
    const core::Loan loan = EightPercentLoan();
    schedules::TExtraPayments form(loan, *printer);
    form.FormActivate();
    QVERIFY(!form.SaveReportAction->isEnabled()); // as Print, until a Compute has completed
    form.MonthlyExtraBox->setText("200");
    form.YearlyExtraBox->setText("1000");
    form.YearlyMonthBox->setText("5");
    form.OneTime[0].month->setText("24");
    form.OneTime[0].amount->setText("5000");
    form.Compute();
    SameAsTheCli(form.SaveReportAction, "extra-payments-report.pdf",
                 EightPercentArgs() + QStringList{"--extra-monthly", "200", "--extra-yearly",
                                                  "1000", "--extra-month", "5", "--extra-once",
                                                  "24:5000"});
    // Every page begins with its number, every page of the table after the first with the two
    // heading lines too, and a heading has at least three rows under it.
    const QStringList pages =
        printing_test::RunTool("pdftotext", {"-layout", answer, "-"}).split('\f');
    QVERIFY(pages.size() > 3);
    int tablePages = 0;
    for (int number = 1; number < pages.size(); ++number) {
        QStringList lines;
        for (const QString& line : pages[number - 1].split('\n')) {
            if (!line.trimmed().isEmpty()) {
                lines << line.simplified();
            }
        }
        QCOMPARE(lines.front(), QString("Page %1").arg(number));
        const int heading = lines.indexOf("Beginning Principal Extra Interest Ending");
        if (heading < 0) {
            QCOMPARE(tablePages, 0);
            continue;
        }
        QCOMPARE(lines[heading + 1], QString("Month Balance Payment Payment Payment Balance"));
        QVERIFY(lines.size() - heading - 2 >= 3);
        QVERIFY(++tablePages == 1 || heading == 1);
    }
    QCOMPARE(tablePages, pages.size() - 2); // the summary's page, and the text after the last
    QVERIFY(form.ListMenu->actions().contains(form.SaveReportAction));
    QVERIFY(form.actions().contains(form.SaveReportAction));
}

// Where Print is disabled there is no report to save: the entry, its shortcut and the
// window's context menu follow the Print button.
void SaveReportPdf::enabledWithPrintOnlyAndReachedByKeyboard() {
    core::Loan loan;
    core::WorkCells cells;
    payoff::PayoffFigures figures;
    payoff::TForm5 form(loan, cells, figures, *printer);
    QCOMPARE(form.contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(form.actions().contains(form.SaveReportAction));
    QCOMPARE(form.SaveReportAction->shortcut(), QKeySequence("Ctrl+Shift+S"));
    QVERIFY(!form.SaveReportAction->isEnabled());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    answer = folder.filePath("keyboard.pdf");
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(asked.isEmpty());

    form.Edit3->setText("8");
    form.Edit5->setText("28");
    form.Edit6->setText("20");
    form.Button3->click();
    QVERIFY(form.SaveReportAction->isEnabled());
    QTest::keyClick(form.Edit3, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(asked, QStringList{"payoff-report.pdf"});
    QTRY_VERIFY(QFileInfo::exists(answer)); // written once the window has painted again
    QVERIFY(printing_test::LayoutLines(answer).contains("Breakeven Interest Rate: 7.20 %"));

    form.Button1->click(); // Exit
    QVERIFY(!form.isVisible());
}

// A4 where the locale's paper is A4, for the window and the CLI alike; Letter in the C locale.
void SaveReportPdf::thePaperOfTheLocale() {
    const QByteArray before = std::setlocale(LC_PAPER, nullptr);
    QVERIFY2(std::setlocale(LC_PAPER, "de_DE.UTF-8") != nullptr,
             "scripts/install-deps.sh test installs the locale de_DE.UTF-8");
    const core::Loan loan = EightPercentLoan();
    schedules::ScheduleGlobals schedule;
    schedules::TForm2 form(loan, schedule, *printer);
    form.FormActivate();
    QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
    german.remove("LC_ALL");
    german.insert("LC_PAPER", "de_DE.UTF-8");
    SameAsTheCli(form.SaveReportAction, "amortization-report.pdf", EightPercentArgs(), german);
    std::setlocale(LC_PAPER, before.constData());
    QVERIFY(printing_test::RunTool("pdfinfo", {answer}).contains("(A4)"));

    asked.clear();
    std::setlocale(LC_PAPER, "C");
    form.SaveReportPdf();
    std::setlocale(LC_PAPER, before.constData());
    QVERIFY(printing_test::RunTool("pdfinfo", {answer}).contains("(letter)"));
}

void SaveReportPdf::cancelWritesNothing() {
    core::Loan loan;
    schedules::ScheduleGlobals schedule;
    schedules::TForm2 form(loan, schedule, *printer);
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    form.SaveReportPdf(); // the dialog answers with no path
    QCOMPARE(asked.size(), 1);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before);
    QCOMPARE(boxes->Texts(), QStringList{});
}

// The report stops part way, as it would on paper: the fault box, and the file that was there
// stays whole; no half-written file is left beside it. The printer's font is not touched.
void SaveReportPdf::aFaultKeepsTheFileAsItWas() {
    const sample_loans::StoredLoan& sample = sample_loans::kThirteenPercentForAYear;
    const core::Loan loan = StoredLoan(sample.amount, sample.rate, sample.payment, sample.life);
    schedules::ScheduleGlobals schedule;
    schedules::TForm2 form(loan, schedule, *printer);
    form.FormActivate();
    QTemporaryDir own;
    answer = own.filePath("report.pdf");
    form.SaveReportPdf();
    QFile saved(answer);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray whole = saved.readAll();
    saved.close();
    const reports::FontDescription font = printer->Font();

    schedule.PeriodCount = 40000; // as a build that stopped would leave it
    form.SaveReportPdf();
    QCOMPARE(boxes->Texts(), QStringList{"Range check error."});
    QCOMPARE(boxes->Shown().at(0).kind, toolkit::DialogShown::FaultBox);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), whole);
    QCOMPARE(QDir(own.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
    QCOMPARE(printer->Font(), font);
}

void SaveReportPdf::aFileThatCannotBeWritten() {
    core::Loan loan;
    schedules::ScheduleGlobals schedule;
    schedules::TForm2 form(loan, schedule, *printer);
    form.FormActivate();
    // A folder that is not there, a device that takes no byte (a full disk), which stays the
    // device it is, and a folder that takes no new file (sysfs takes one from nobody, not even
    // the superuser): the box names the reason beside the path.
    QTemporaryDir closed;
    QFile::setPermissions(closed.path(), QFile::ReadOwner | QFile::ExeOwner);
    const QString locked =
        geteuid() == 0 ? QString("/sys/report.pdf") : closed.filePath("report.pdf");
    for (const QString& path :
         {QString("/nonexistent/folder/report.pdf"), QString("/dev/full"), locked}) {
        answer = path;
        form.SaveReportPdf();
    }
    QCOMPARE(boxes->Texts(),
             (QStringList{"Unable to write /nonexistent/folder/report.pdf: No such file or "
                          "directory",
                          "Unable to write /dev/full: No space left on device",
                          "Unable to write " + locked + ": Permission denied"}));
    for (const toolkit::DialogShown& shown : boxes->Shown()) {
        QCOMPARE(shown.kind, toolkit::DialogShown::Message);
        QCOMPARE(shown.type, toolkit::mtError);
    }
    QVERIFY(QFileInfo("/dev/full").exists() && !QFileInfo("/dev/full").isFile());
}

// A name typed without a suffix gets ".pdf" (".csv" for Export CSV), and the next dialog, the
// real one too, opens in the folder the last file went to.
void SaveReportPdf::theDialogOpensWhereTheLastFileWentAndAddsTheSuffix() {
    const core::Loan loan = EightPercentLoan();
    schedules::ScheduleGlobals schedule;
    schedules::TForm2 form(loan, schedule, *printer);
    form.FormActivate();
    QTemporaryDir first;
    answer = first.filePath("typed");
    form.SaveReportPdf();
    QVERIFY(AReport(first.filePath("typed.pdf")));
    QCOMPARE(toolkit::SaveFolder(), first.path());
    answer = first.filePath("table");
    form.ExportCsv();
    QVERIFY(QFileInfo(first.filePath("table.csv")).size() > 0);
    answer = first.filePath("kept.suffix");
    form.ExportCsv();
    QVERIFY(QFileInfo::exists(first.filePath("kept.suffix")));

    // The real dialog, answered as a user would: the name typed, then Save.
    QTemporaryDir second;
    answer = second.filePath("report.pdf");
    form.SaveReportPdf();
    QCOMPARE(toolkit::SaveFolder(), second.path());
    saveAnswers.reset();
    QString offered;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        offered = dialog->directory().absolutePath();
        dialog->selectFile("from the dialog");
        QMetaObject::invokeMethod(dialog, "accept"); // as Save does
    });
    form.SaveReportPdf();
    QCOMPARE(offered, second.path());
    QVERIFY(AReport(second.filePath("from the dialog.pdf")));
    QCOMPARE(boxes->Texts(), QStringList{});
}

// On the screen the file is written after the window has painted itself again where the
// dialog was, so the dialog is gone before a long report is written; its result, an error box
// or a fault box, follows as from a window that is not shown.
void SaveReportPdf::writtenOnceTheWindowHasPaintedAgain() {
    const core::Loan loan = EightPercentLoan();
    schedules::ScheduleGlobals schedule;
    schedules::TForm2 form(loan, schedule, *printer);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.FormActivate();
    answer = folder.filePath("shown.pdf");
    QFile::remove(answer);
    form.SaveReportPdf();
    QVERIFY(!QFileInfo::exists(answer));
    QTRY_VERIFY(QFileInfo::exists(answer));
    QVERIFY(AReport(answer));

    answer = "/nonexistent/folder/report.pdf";
    form.SaveReportPdf();
    QCOMPARE(boxes->Texts(), QStringList{});
    QTRY_COMPARE(boxes->Texts(), QStringList{"Unable to write /nonexistent/folder/report.pdf: "
                                             "No such file or directory"});
    boxes->Clear();
    answer = folder.filePath("stopped.pdf");
    schedule.PeriodCount = 40000; // as a build that stopped would leave it
    form.SaveReportPdf();
    QTRY_COMPARE(boxes->Texts(), QStringList{"Range check error."});
    QVERIFY(!QFileInfo::exists(answer));
}

QTEST_MAIN(SaveReportPdf)
#include "test_save_report_pdf.moc"
