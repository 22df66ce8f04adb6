// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The Extra Payments window as its user meets it: opened from the amortization table's menus,
// typed into and computed with Enter, refusing a wrong box with one error box that names it,
// giving the lines and report quorvel-cli gives, and its list's menu and chart.
#include "reports/plain_text_writer.h"
#include "schedules/amortization_window.h"
#include "schedules/balance_chart.h"
#include "schedules/extra_payments_window.h"
#include "tests/support/dialog_script.h"
#include "tests/support/typing.h"
#include "toolkit/fonts.h"
#include "toolkit/printer.h"
#include "toolkit/save_file_dialog.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

using schedules::TExtraPayments;
using schedules::TForm2;

namespace {

void SetLoan(core::Loan& loan, core::Extended amount, core::Extended rate, core::Extended payment,
             core::Extended life) {
    loan.Amount = amount;
    loan.Rate = rate;
    loan.Payment = payment;
    loan.Life = life;
    loan.SumOfPayments = payment * (life * 12);
}

bool Activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// quorvel-cli's standard output for `arguments`.
QString Cli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(QUORVEL_CLI), arguments);
    cli.waitForFinished(30000);
    return QString::fromUtf8(cli.readAllStandardOutput());
}

const QStringList kTwelvePercentForAYear = {"amortize",  "--amount", "1000",   "--rate", "12",
                                            "--payment", "100",      "--life", "1"};

} // namespace

class TestExtraPaymentsWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { toolkit::InstallFontSubstitutions(); }

    void init() {
        loan_ = {};
        SetLoan(loan_, 1000, 12, 100, 1);
        form2_ = std::make_unique<TForm2>(loan_, schedule_, printer_);
        form2_->Show();
        QVERIFY(Activate(form2_.get()));
        dialogs_ = std::make_unique<test_support::DialogScript>();
    }
    void cleanup() {
        QCOMPARE(dialogs_->Unexpected(), 0);
        dialogs_.reset();
        form2_.reset();
    }

    void openedFromTheTablesMenuAndItsChart() {
        const QList<QAction*> actions = form2_->List().Menu()->actions();
        QStringList texts;
        for (const QAction* action : actions) {
            texts << action->text();
        }
        QCOMPARE(texts,
                 (QStringList{"Copy Table", "Export CSV...", "Show Chart...", "Extra Payments...",
                              "Loan Costs...", "Save Report as PDF..."}));
        actions.at(3)->trigger();
        TExtraPayments* extra = form2_->ExtraPayments();
        QVERIFY(extra && extra->isVisible());
        QCOMPARE(extra->windowTitle(), QString("Extra Payments"));
        QCOMPARE(extra->LoanLabel->text(),
                 QString("For the loan the Amortization Table shows: $1000.00 at 12.00% a year, "
                         "$100.00 a month for 1.00 years, 12 months."));
        // The chart window's menu reaches the same window.
        extra->hide();
        form2_->List().ShowChart();
        schedules::BalanceChart* chart = form2_->List().Chart();
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QStringList chartMenu;
        QTimer::singleShot(0, this, [&chartMenu] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* action : menu->actions()) {
                chartMenu << action->text();
                if (action->text() == QLatin1String("Extra Payments...")) {
                    action->trigger();
                }
            }
            menu->close();
        });
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(50, 50),
                                  chart->mapToGlobal(QPoint(50, 50)));
        QApplication::sendEvent(chart, &request);
        QCOMPARE(chartMenu,
                 (QStringList{"Print...", "Save Report as PDF...", "Extra Payments..."}));
        QCOMPARE(form2_->ExtraPayments(), extra);
        QVERIFY(extra->isVisible());
        // Ctrl+E, shown in that menu, opens it from the chart window too.
        const QList<QAction*> chartActions = chart->actions();
        const auto withShortcut =
            std::find_if(chartActions.begin(), chartActions.end(), [](const QAction* action) {
                return action->text() == QLatin1String("Extra Payments...");
            });
        QVERIFY(withShortcut != chartActions.end());
        QCOMPARE((*withShortcut)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        extra->hide();
        chart->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chart));
        QTest::keyClick(chart, Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY(extra->isVisible());
    }

    void everyControlHasItsNameASpokenNameAndATabStopInOrder() {
        form2_->ShowExtraPayments();
        TExtraPayments& extra = *form2_->ExtraPayments();
        for (const QWidget* control : extra.findChildren<QWidget*>()) {
            if (control->parentWidget() != &extra &&
                control->parentWidget()->objectName() != QLatin1String("OneTimePanel")) {
                continue; // the parts of the scroll area and the list
            }
            QVERIFY2(!control->objectName().isEmpty(),
                     qPrintable(control->metaObject()->className()));
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
        QCOMPARE(extra.OneTime.size(), std::size_t{3});
        QCOMPARE(extra.OneTime[1].amount->accessibleName(), QString("One-Time Payment 2 Amount"));
        QVERIFY(extra.ComputeButton->isDefault());
        QVERIFY(!extra.Button2->isEnabled()); // Print waits for a Compute
        QVERIFY(extra.MonthsToPayOffBox->isReadOnly());
        // Tab goes down the boxes, then Add Payment, Compute, the figures, the list, Print, Exit.
        QList<QWidget*> order{extra.MonthlyExtraBox, extra.YearlyExtraBox, extra.YearlyMonthBox};
        for (const auto& row : extra.OneTime) {
            order << row.month << row.amount;
        }
        order << extra.AddPaymentButton << extra.ComputeButton << extra.MonthsToPayOffBox
              << extra.TimeToPayOffBox << extra.MonthsWithoutExtrasBox << extra.MonthsSavedBox
              << extra.TotalInterestBox << extra.InterestWithoutExtrasBox << extra.InterestSavedBox
              << extra.TotalExtrasBox << extra.ListBox1;
        QVERIFY(Activate(&extra));
        extra.MonthlyExtraBox->setFocus();
        for (int i = 0; i + 1 < order.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), order[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), order.back());
        // Add Payment adds a row in the chain, its month box focused.
        QTest::mouseClick(extra.AddPaymentButton, Qt::LeftButton);
        QCOMPARE(extra.OneTime.size(), std::size_t{4});
        QCOMPARE(extra.OneTime[3].month->accessibleName(), QString("One-Time Payment 4 Month"));
        QCOMPARE(QApplication::focusWidget(), extra.OneTime[3].month);
        QTest::keyClick(extra.OneTime[3].month, Qt::Key_Tab);
        QTest::keyClick(extra.OneTime[3].amount, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), extra.AddPaymentButton);
        QTest::keyClick(extra.AddPaymentButton, Qt::Key_Backtab);
        QTest::keyClick(extra.OneTime[3].amount, Qt::Key_Backtab);
        QTest::keyClick(extra.OneTime[3].month, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), extra.OneTime[2].amount);
    }

    // Typed, then Enter: the lines are quorvel-cli's for the same texts, and so is the report.
    void enterComputesTheLinesTheCliGives() {
        form2_->ShowExtraPayments();
        TExtraPayments& extra = *form2_->ExtraPayments();
        QVERIFY(Activate(&extra));
        test_support::Type(extra.MonthlyExtraBox, "100");
        test_support::Type(extra.YearlyExtraBox, "50");
        test_support::Type(extra.YearlyMonthBox, "3");
        test_support::Type(extra.OneTime[1].month, "2");
        test_support::Type(extra.OneTime[1].amount, " 25");
        QTest::keyClick(extra.OneTime[1].amount, Qt::Key_Return);
        QCOMPARE(dialogs_->Texts(), QStringList{});
        // 100 a month, 50 in month 3, 25 once in month 2, worked by hand in the report's test.
        QCOMPARE(extra.ListBox1->Lines(),
                 (QStringList{"  1    1000.00      90.00     100.00      10.00     810.00",
                              "  2     810.00      91.90     125.00       8.10     593.10",
                              "  3     593.10      94.07     150.00       5.93     349.03",
                              "  4     349.03      96.51     100.00       3.49     152.52",
                              "  5     152.52      98.47      54.05       1.53       0.00"}));
        const QStringList extras = {"--extra-monthly", "100", "--extra-yearly", "50",
                                    "--extra-month",   "3",   "--extra-once",   "2: 25"};
        QStringList cliLines = Cli(kTwelvePercentForAYear + extras).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(cliLines.mid(5), extra.ListBox1->Lines());
        QCOMPARE(cliLines.first(), QString("Months to pay off         5 (5 months)"));
        QCOMPARE(
            (QStringList{extra.MonthsToPayOffBox->text(), extra.TimeToPayOffBox->text(),
                         extra.MonthsWithoutExtrasBox->text(), extra.MonthsSavedBox->text(),
                         extra.TotalInterestBox->text(), extra.InterestWithoutExtrasBox->text(),
                         extra.InterestSavedBox->text(), extra.TotalExtrasBox->text()}),
            (QStringList{"5", "5 months", "11", "6", "29.05", "58.98", "29.94", "529.05"}));
        QVERIFY(extra.Button2->isEnabled());
        QVERIFY(extra.SaveReportAction->isEnabled());
        // Print's report is the CLI's --report, line for line.
        reports::PlainTextWriter report;
        extra.Report()(report);
        QCOMPARE(QString::fromStdString(report.Text()),
                 Cli(kTwelvePercentForAYear + extras + QStringList{"--report", "-"}));
    }

    // Save Report as PDF (Ctrl+Shift+S) writes exactly what quorvel-cli's --report writes.
    void theSavedPdfIsTheClisReport() {
        form2_->ShowExtraPayments();
        TExtraPayments& extra = *form2_->ExtraPayments();
        QVERIFY(Activate(&extra));
        QVERIFY(!extra.SaveReportAction->isEnabled()); // nothing computed yet
        extra.MonthlyExtraBox->setText("100");
        extra.YearlyExtraBox->setText("250");
        extra.YearlyMonthBox->setText("12");
        extra.Compute();
        QVERIFY(extra.SaveReportAction->isEnabled());
        QCOMPARE(extra.SaveReportAction->shortcut(), QKeySequence("Ctrl+Shift+S"));
        QTemporaryDir dir;
        const QString saved = dir.filePath("window.pdf");
        QString suggested;
        {
            const toolkit::ScopedSaveFileHandler answer([&](const QString& name) {
                suggested = name;
                return saved;
            });
            extra.SaveReportAction->trigger();
        }
        QCOMPARE(suggested, QString("extra-payments-report.pdf"));
        QTRY_VERIFY(QFileInfo::exists(saved)); // written once the window has painted again
        const QString cli = dir.filePath("cli.pdf");
        Cli(kTwelvePercentForAYear + QStringList{"--extra-monthly", "100", "--extra-yearly", "250",
                                                 "--extra-month", "12", "--report", cli});
        const auto text = [](const QString& pdf) {
            QProcess tool;
            tool.start("pdftotext", {"-layout", pdf, "-"});
            tool.waitForFinished(30000);
            return QString::fromUtf8(tool.readAllStandardOutput());
        };
        QVERIFY(text(saved).contains("Yearly Extra in Month 12"));
        QCOMPARE(text(saved), text(cli));
    }

    void aRefusedBoxShowsOneErrorBoxAndComputesNothing() {
        form2_->ShowExtraPayments();
        TExtraPayments& extra = *form2_->ExtraPayments();
        QVERIFY(Activate(&extra));
        extra.MonthlyExtraBox->setText("100");
        extra.Compute();
        const QStringList computed = extra.ListBox1->Lines();
        QCOMPARE(computed.size(), 6);
        const struct {
            QLineEdit* box;
            const char* text;
            const char* message;
        } cases[] = {
            {extra.MonthlyExtraBox, "1,000", "Monthly Extra must be a number"},
            {extra.MonthlyExtraBox, "-1", "Monthly Extra cannot be negative"},
            {extra.YearlyExtraBox, "abc", "Yearly Extra must be a number"},
            {extra.YearlyMonthBox, "13", "Month of Loan Year must be a whole number from 1 to 12"},
            {extra.OneTime[2].month, "13",
             "One-Time Payment 3 Month must be a whole number from 1 to 12"},
            {extra.OneTime[0].amount, "5$",
             "One-Time Payment 1 Month must be a whole number from 1 to 12"},
        };
        for (const auto& c : cases) {
            extra.MonthlyExtraBox->setText("100");
            extra.YearlyExtraBox->clear();
            extra.YearlyMonthBox->clear();
            for (const auto& row : extra.OneTime) {
                row.month->clear();
                row.amount->clear();
            }
            c.box->setText(c.text);
            extra.OneTime[0].month->setFocus();
            dialogs_->Clear();
            QTest::keyClick(extra.MonthlyExtraBox, Qt::Key_Return);
            QCOMPARE(dialogs_->Texts(), QStringList{c.message});
            QCOMPARE(dialogs_->Shown().front().caption, QString("Error"));
            QCOMPARE(dialogs_->Shown().front().type, toolkit::mtError);
            QCOMPARE(extra.ListBox1->Lines(), computed);
            QCOMPARE(extra.MonthsToPayOffBox->text(), QString("6"));
        }
        // The box named has the focus, its text selected for typing over.
        QCOMPARE(QApplication::focusWidget(), extra.OneTime[0].month);
        dialogs_->Clear();
    }

    void theLoanIsTheOneTheTableRead() {
        form2_->ShowExtraPayments();
        TExtraPayments& extra = *form2_->ExtraPayments();
        QVERIFY(Activate(&extra));
        // Another window stores a loan; the table has not read it yet.
        SetLoan(loan_, 2000, 0, 100, 2);
        extra.Compute();
        QCOMPARE(extra.ListBox1->count(), 11); // 1000 at 12 %, cleared in month 11
        // The list's rows are the rows of its lines, as the CSV and the chart read them.
        const std::vector<schedules::ScheduleRow>& rows = extra.List().Rows();
        QCOMPARE(rows.size(), extra.ExtraRows().size());
        QCOMPARE(rows.size(), std::size_t(11));
        for (std::size_t k = 0; k < rows.size(); ++k) {
            QCOMPARE(rows[k].number, extra.ExtraRows()[k].number);
            QCOMPARE(rows[k].EndBalance.value(), extra.ExtraRows()[k].EndBalance.value());
        }
        // Once the table has read it, the window shows it and drops the old figures.
        QVERIFY(Activate(form2_.get()));
        QVERIFY(Activate(&extra));
        QVERIFY(extra.LoanLabel->text().contains("$2000.00 at 0.00% a year"));
        QCOMPARE(extra.ListBox1->count(), 0);
        QVERIFY(extra.List().Rows().empty());
        QCOMPARE(extra.MonthsToPayOffBox->text(), QString());
        QVERIFY(!extra.Button2->isEnabled());
        extra.Compute();
        QCOMPARE(extra.ListBox1->count(), 20);
        // Closed and opened again, the boxes and figures are still there.
        extra.Close();
        form2_->ShowExtraPayments();
        QCOMPARE(extra.ListBox1->count(), 20);
        QCOMPARE(extra.List().Rows().size(), std::size_t(20));
    }

    void aLifeBeyondTheTablesCountIsItsRangeCheckFault() {
        form2_->ShowExtraPayments();
        TExtraPayments& extra = *form2_->ExtraPayments();
        QVERIFY(Activate(&extra));
        SetLoan(loan_, 1000, 12, 100, 2730.6L);
        QVERIFY(Activate(form2_.get())); // the table's own build stops with the fault
        QVERIFY(Activate(&extra));
        QVERIFY(extra.LoanLabel->text().endsWith("2730.60 years."));
        dialogs_->Clear();
        extra.Compute();
        QCOMPARE(dialogs_->Texts(), QStringList{"Range check error."});
        QCOMPARE(dialogs_->Shown().front().kind, toolkit::DialogShown::FaultBox);
        dialogs_->Clear();
    }

    void theListsMenuCopiesExportsAndChartsBothBalances() {
        form2_->ShowExtraPayments();
        TExtraPayments& extra = *form2_->ExtraPayments();
        QVERIFY(Activate(&extra));
        extra.OneTime[0].month->setText("2");
        extra.OneTime[0].amount->setText("800");
        SetLoan(loan_, 1000, 0, 100, 1);
        QVERIFY(Activate(form2_.get()));
        extra.Compute();
        extra.List().CopyTable();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("  1    1000.00     100.00       0.00       0.00     900.00\n"
                         "  2     900.00     100.00     800.00       0.00       0.00\n"));
        QTemporaryDir dir;
        const QString path = dir.filePath("extra.csv");
        QString suggested;
        {
            const toolkit::ScopedSaveFileHandler answer([&](const QString& name) {
                suggested = name;
                return path;
            });
            extra.List().ExportCsv();
        }
        QCOMPARE(suggested, QString("extra-payments.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QString("Month,Beginning Balance,Principal,Extra,Interest,Ending Balance\n"
                         "1,1000.00,100.00,0.00,0.00,900.00\n"
                         "2,900.00,100.00,800.00,0.00,0.00\n"));
        extra.List().ShowChart();
        const schedules::BalanceChart& chart = *extra.List().Chart();
        // With extras: 1000, 900, 0; without, ten payments of 100.
        QCOMPARE(chart.Series().balance.size(), std::size_t{3});
        QCOMPARE(static_cast<double>(chart.Series().extra.at(1)), 800.0);
        QCOMPARE(chart.Comparison().balance.size(), std::size_t{11});
        QCOMPARE(static_cast<double>(chart.Comparison().balance.back()), 0.0);
        // A new Compute draws the open chart again.
        extra.OneTime[0].amount->clear();
        extra.Compute();
        QCOMPARE(chart.Series().balance.size(), std::size_t{11});
    }

    // Extra Payments and the charts follow the table they were opened from: a new loan in
    // the table shows in Extra Payments at once (no click into it) and clears its figures and
    // its chart, saying why; the table's Exit closes all of them.
    void followsTheTableAndClosesWithIt() {
        form2_->List().ShowChart();
        schedules::BalanceChart* tableChart = form2_->List().Chart();
        form2_->ShowExtraPayments();
        TExtraPayments& extra = *form2_->ExtraPayments();
        QVERIFY(Activate(&extra));
        extra.Compute();
        QCOMPARE(extra.ListBox1->count(), 11);
        QVERIFY(!extra.ClearedNote->isVisible());
        extra.List().ShowChart();
        schedules::BalanceChart* extraChart = extra.List().Chart();
        QVERIFY(extraChart->isVisible());
        QCOMPARE(extraChart->Series().principal.size(), std::size_t{11});

        SetLoan(loan_, 2000, 0, 100, 2);
        QVERIFY(Activate(form2_.get()));
        QVERIFY(extra.LoanLabel->text().contains("$2000.00 at 0.00% a year"));
        QCOMPARE(extra.ListBox1->count(), 0);
        QVERIFY(extra.List().Rows().empty());
        QCOMPARE(extra.TotalInterestBox->text(), QString());
        const QString why("The Amortization Table now shows another loan: Compute to see what "
                          "the extra payments do to it.");
        QVERIFY(extra.ClearedNote->isVisible());
        QCOMPARE(extra.ClearedNote->text(), why);
        QCOMPARE(extra.ListBox1->accessibleDescription(), why);
        QVERIFY(extraChart->Series().principal.empty());
        QCOMPARE(extraChart->Summary(), why);
        QCOMPARE(tableChart->Series().principal.size(), std::size_t{24});
        // The same loan again clears nothing more; a Compute draws both again.
        extra.Compute();
        QVERIFY(!extra.ClearedNote->isVisible());
        QCOMPARE(extraChart->Series().principal.size(), std::size_t{20});
        QVERIFY(Activate(form2_.get()));
        QCOMPARE(extra.ListBox1->count(), 20);

        form2_->Button1Click(); // Exit
        QVERIFY(!form2_->isVisible());
        QVERIFY(!extra.isVisible());
        QVERIFY(!extraChart->isVisible());
        QVERIFY(!tableChart->isVisible());
        // Opened again, the window keeps its boxes and figures, as its own Exit does.
        form2_->Show();
        form2_->ShowExtraPayments();
        QCOMPARE(extra.ListBox1->count(), 20);
        QCOMPARE(extra.List().Rows().size(), std::size_t(20));
    }

    // A table stopped by a fault is no schedule: its chart says so instead of drawing the
    // rows up to the fault as a loan paid off.
    void theTablesChartSaysWhyATableStopped() {
        form2_->List().ShowChart();
        schedules::BalanceChart* chart = form2_->List().Chart();
        QCOMPARE(chart->Series().principal.size(), std::size_t{12});
        SetLoan(loan_, 1000, 12, 100, 2730.6L);
        QVERIFY(ActivateAgain(form2_.get()));
        QCOMPARE(dialogs_->Texts(), QStringList{"Range check error."});
        dialogs_->Clear();
        const QString why("The table stopped at \"Range check error.\", so there is no schedule "
                          "to chart.");
        QVERIFY(chart->Series().principal.empty());
        QCOMPARE(chart->accessibleDescription(), why);
        chart->close();
        form2_->List().ShowChart();
        QCOMPARE(chart->Summary(), why);
        SetLoan(loan_, 1000, 12, 100, 1);
        chart->close();
        QVERIFY(ActivateAgain(form2_.get()));
        form2_->List().ShowChart();
        QCOMPARE(chart->Series().principal.size(), std::size_t{12});
    }

private:
    // Activates `window` afresh, by way of another window.
    bool ActivateAgain(QWidget* window) {
        other_.show();
        return Activate(&other_) && Activate(window);
    }

    QWidget other_;
    core::Loan loan_;
    schedules::ScheduleGlobals schedule_;
    toolkit::Printer printer_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<test_support::DialogScript> dialogs_;
};

QTEST_MAIN(TestExtraPaymentsWindow)
#include "test_extra_payments_window.moc"
