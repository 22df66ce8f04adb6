// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The two schedule windows as their user sees them: every activation builds one table from
// the loan of that moment, closing empties the list, faults and a full list end a build with
// the fault box and leave what was listed.
#include "core/number_to_text.h"
#include "schedules/amortization_window.h"
#include "schedules/balance_chart.h"
#include "schedules/biweekly_window.h"
#include "schedules/save_file_dialog.h"
#include "tests/printing/print_dialog_script.h"
#include "tests/support/dialog_script.h"
#include "tests/support/sample_loans.h"
#include "toolkit/fonts.h"
#include "toolkit/printer.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using schedules::TForm2;
using schedules::TForm6;

namespace {

struct State {
    core::Loan loan;
    schedules::ScheduleGlobals schedule;
    schedules::BiWeeklyGlobals biWeekly;
    core::WorkCells cells;
    toolkit::Printer printer;
};

void SetLoan(core::Loan& loan, core::Extended amount, core::Extended rate, core::Extended payment,
             core::Extended life) {
    loan.Amount = amount;
    loan.Rate = rate;
    loan.Payment = payment;
    loan.Life = life;
}

void SetLoan(core::Loan& loan, const sample_loans::StoredLoan& sample) {
    SetLoan(loan, sample_loans::Value(sample.amount), sample_loans::Value(sample.rate),
            sample_loans::Value(sample.payment), sample_loans::Value(sample.life));
}

bool Activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QStringList Boxes(const TForm6& form) {
    return {form.Edit1->text(), form.Edit2->text(), form.Edit3->text()};
}

// The three boxes of "1 000 at 13 %, 100 a month for a year" paid bi-weekly.
QStringList BiWeeklyBoxes() {
    const sample_loans::StoredLoan& sample = sample_loans::kThirteenPercentForAYear;
    return {sample.biWeeklyPayment, sample.biWeeklyLife, sample.biWeeklySum};
}

// The window by the name a test row gives.
schedules::ScheduleWindow* Window(const QString& name, TForm2& form2, TForm6& form6) {
    return name == "Form2" ? static_cast<schedules::ScheduleWindow*>(&form2) : &form6;
}

const QString kMonth1 = "  1    1000.00      90.00      10.00     910.00";
const QString kPayment1 = "  1    1000.00      45.00       5.00     955.00";

} // namespace

class TestScheduleWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        toolkit::InstallFontSubstitutions();
        other_.setObjectName("other");
        other_.resize(100, 100);
        other_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other_));
    }

    void init() {
        state_ = std::make_unique<State>();
        form2_ = std::make_unique<TForm2>(state_->loan, state_->schedule, state_->printer);
        form6_ = std::make_unique<TForm6>(state_->loan, state_->schedule, state_->biWeekly,
                                          state_->cells, state_->printer);
        QVERIFY(Activate(&other_));
    }
    void cleanup() {
        QCOMPARE(dialogs_.Unexpected(), 0);
        dialogs_.Clear();
        form2_.reset();
        form6_.reset();
    }

    void designedLayout() {
        QCOMPARE(form2_->windowTitle(), QString("Amortization Table"));
        QCOMPARE(form2_->size(), QSize(453, 330));
        QCOMPARE(form2_->ListBox1->geometry(), QRect(19, 54, 414, 211));
        QCOMPARE(form2_->Button1->geometry(), QRect(96, 278, 89, 33));
        QCOMPARE(form2_->Button2->toolTip(),
                 QString("Print Mortgage Information and Amortization Table"));
        QCOMPARE(form6_->windowTitle(), QString("Bi-Weekly Payment Results"));
        QCOMPARE(form6_->size(), QSize(449, 415));
        QCOMPARE(form6_->ListBox1->geometry(), QRect(19, 150, 414, 211));
        QCOMPARE(form6_->Button1->toolTip(),
                 QString("Exit Bi-Weekly Table - Return to New Mortgage Screen"));
        QVERIFY(!form6_->Edit1->isEnabled());
        // The report fonts ride on labels nobody sees.
        for (const QLabel* label :
             {form2_->Label2, form2_->Label11, form2_->Label12, form2_->Label13, form6_->Label13,
              form6_->Label14, form6_->Label15, form6_->Label16}) {
            QVERIFY(label->isHidden());
        }
        QCOMPARE(form2_->Label11->font().pixelSize(), 16);
        QVERIFY(form6_->Label13->font().bold());
        QVERIFY(form6_->Label16->font().italic());
    }

    // A line of month 1000 is 48 characters; it must show whole, beside the scroll bar of a
    // long table, so the columns stay under their headings.
    void widestUsualLineFitsTheList() {
        for (const toolkit::TListBox* list : {form2_->ListBox1, form6_->ListBox1}) {
            const QFontInfo face(list->font());
            QVERIFY(face.fixedPitch());
            const QFontMetrics metrics(list->font());
            QVERIFY(metrics.horizontalAdvance(QString(48, '0')) <=
                    list->width() - 2 * list->frameWidth() - 20);
        }
    }

    void everyControlHasItsNameAndASpokenName() {
        for (const QWidget* form :
             {static_cast<QWidget*>(form2_.get()), static_cast<QWidget*>(form6_.get())}) {
            for (const QWidget* control :
                 form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                QVERIFY2(!control->objectName().isEmpty(),
                         qPrintable(control->metaObject()->className()));
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            }
        }
    }

    void activationBuildsTheTable() {
        SetLoan(state_->loan, 1000, 12, 100, 1);
        form2_->Show();
        QVERIFY(Activate(form2_.get()));
        QCOMPARE(form2_->ListBox1->count(), 12);
        QCOMPARE(form2_->ListBox1->item(0)->text(), kMonth1);

        SetLoan(state_->loan, sample_loans::kThirteenPercentForAYear);
        form6_->Show();
        QVERIFY(Activate(form6_.get()));
        QCOMPARE(Boxes(*form6_), BiWeeklyBoxes());
        QCOMPARE(form6_->ListBox1->count(), 22);
        QCOMPARE(form6_->ListBox1->item(0)->text(), kPayment1);
        QCOMPARE(form6_->List().Rows().size(), std::size_t(22));
        QCOMPARE(dialogs_.Texts(), QStringList());
    }

    // Switching to another window and back builds again: one table, of the loan of that moment.
    void everyActivationRebuildsOneTable() {
        SetLoan(state_->loan, 1000, 12, 100, 1);
        form2_->Show();
        QVERIFY(Activate(form2_.get()));
        QVERIFY(Activate(&other_));
        QVERIFY(Activate(form2_.get()));
        QCOMPARE(form2_->ListBox1->count(), 12);

        SetLoan(state_->loan, 1000, 12, 100, 2);
        QVERIFY(Activate(&other_));
        QVERIFY(Activate(form2_.get()));
        QCOMPARE(form2_->ListBox1->count(), 24);
        QCOMPARE(form2_->List().Rows().size(), std::size_t(24));
        QCOMPARE(state_->schedule.PeriodCount.value(), core::Extended(24));

        SetLoan(state_->loan, sample_loans::kThirteenPercentForAYear);
        form6_->Show();
        QVERIFY(Activate(form6_.get()));
        QVERIFY(Activate(&other_));
        QVERIFY(Activate(form6_.get()));
        QCOMPARE(form6_->ListBox1->count(), 22);
        QCOMPARE(Boxes(*form6_), BiWeeklyBoxes());
    }

    void closeEmptiesTheListAndTheNextShowingRebuilds_data() {
        QTest::addColumn<bool>("exitButton");
        QTest::newRow("Exit") << true;
        QTest::newRow("close box") << false;
    }
    void closeEmptiesTheListAndTheNextShowingRebuilds() {
        QFETCH(bool, exitButton);
        SetLoan(state_->loan, sample_loans::kThirteenPercentForAYear);
        for (schedules::ScheduleWindow* form :
             {static_cast<schedules::ScheduleWindow*>(form2_.get()),
              static_cast<schedules::ScheduleWindow*>(form6_.get())}) {
            form->Show();
            QVERIFY(Activate(form));
            QVERIFY(form->ListBox1->count() > 0);
            if (exitButton) {
                QTest::mouseClick(form->Button1, Qt::LeftButton);
            } else {
                form->close();
            }
            QVERIFY(!form->isVisible());
            QCOMPARE(form->ListBox1->count(), 0);
            QVERIFY(form->List().Rows().empty());
        }
        // The bi-weekly boxes keep their texts while the window is hidden.
        QCOMPARE(form6_->Edit1->text(),
                 QString(sample_loans::kThirteenPercentForAYear.biWeeklyPayment));

        SetLoan(state_->loan, 1000, 12, 100, 1);
        form2_->Show();
        QVERIFY(Activate(form2_.get()));
        QCOMPARE(form2_->ListBox1->count(), 12);
        QCOMPARE(form2_->ListBox1->item(0)->text(), kMonth1);
    }

    // A count beyond 16 bits stops the build before the list is touched: the last table stays.
    void rangeCheckLeavesTheLastTable() {
        SetLoan(state_->loan, 1000, 12, 100, 1);
        form2_->Show();
        QVERIFY(Activate(form2_.get()));
        state_->loan.Life = 2731;
        QVERIFY(Activate(&other_));
        QVERIFY(Activate(form2_.get()));
        QCOMPARE(dialogs_.Texts(), QStringList{"Range check error."});
        QCOMPARE(dialogs_.Shown().front().caption, QString("Quorvel"));
        QCOMPARE(form2_->ListBox1->count(), 12);
        QCOMPARE(form2_->ListBox1->item(0)->text(), kMonth1);
    }

    // A balance doubling every month overflows in month 28; the 27 months before are listed.
    void faultPartWayKeepsTheLinesListed() {
        SetLoan(state_->loan, 1e30L, 1200, 0, 3);
        form2_->Show();
        QVERIFY(Activate(form2_.get()));
        QCOMPARE(dialogs_.Texts(), QStringList{"Floating point overflow."});
        QCOMPARE(form2_->ListBox1->count(), 27);
        QCOMPARE(form2_->List().Rows().size(), std::size_t(27));
    }

    void fullListEndsTheBuildAtTheRefusedLine() {
        SetLoan(state_->loan, 1000, 12, 100, 1);
        form2_->ListBox1->SetCapacity(5);
        form2_->Show();
        QVERIFY(Activate(form2_.get()));
        QCOMPARE(dialogs_.Texts(), QStringList{"Unable to insert a line."});
        QCOMPARE(form2_->ListBox1->count(), 5);
        QCOMPARE(form2_->ListBox1->item(0)->text(), kMonth1);
        QCOMPARE(form2_->List().Rows().size(), std::size_t(5));
        // The build stopped at month 6, before that month's ending balance was carried on.
        QCOMPARE(state_->schedule.Balance.value(), form2_->List().Rows().back().EndBalance.value());
        QVERIFY(state_->schedule.EndBalance.value() != state_->schedule.Balance.value());
    }

    // 32767 payments that never clear the loan overflow the count after Edit1 is set.
    void biWeeklyCountOverflowSetsOnlyTheFirstBox() {
        SetLoan(state_->loan, sample_loans::kThirteenPercentForAYear);
        form6_->Show();
        QVERIFY(Activate(form6_.get()));
        SetLoan(state_->loan, 1e9L, 0, 10, 1260.25L);
        QVERIFY(Activate(&other_));
        QVERIFY(Activate(form6_.get()));
        QCOMPARE(dialogs_.Texts(), QStringList{"Integer overflow."});
        // Edit1 has the new loan's payment, half of 10; the others keep the sample's.
        const sample_loans::StoredLoan& sample = sample_loans::kThirteenPercentForAYear;
        QCOMPARE(Boxes(*form6_),
                 (QStringList{"      5.00", sample.biWeeklyLife, sample.biWeeklySum}));
        QCOMPARE(form6_->ListBox1->count(), 22);
        QCOMPARE(form6_->ListBox1->item(0)->text(), kPayment1);
    }

    void tableMenuIsReachedByKeyboard_data() {
        QTest::addColumn<bool>("menuKey");
        QTest::newRow("Menu key") << true;
        QTest::newRow("Shift+F10") << false;
    }
    void tableMenuIsReachedByKeyboard() {
        QFETCH(bool, menuKey);
        SetLoan(state_->loan, 1000, 12, 100, 1);
        form2_->Show();
        QVERIFY(Activate(form2_.get()));
        toolkit::TListBox* list = form2_->ListBox1;
        list->setFocus();
        if (menuKey) {
            // The platform turns the Menu key into a context-menu request from the keyboard.
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(10, 10),
                                      list->mapToGlobal(QPoint(10, 10)));
            QApplication::sendEvent(list, &request);
        } else {
            QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
        }
        QTRY_VERIFY(form2_->List().Menu()->isVisible());
        QStringList entries;
        for (const QAction* action : form2_->List().Menu()->actions()) {
            entries << action->text();
        }
        QCOMPARE(entries,
                 (QStringList{"Copy Table", "Export CSV...", "Show Chart...", "Extra Payments...",
                              "Loan Costs...", "Save Report as PDF..."}));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(form2_->List().Menu(), Qt::Key_Down);
        QTest::keyClick(form2_->List().Menu(), Qt::Key_Return);
        QTRY_VERIFY(!form2_->List().Menu()->isVisible());
        QCOMPARE(QGuiApplication::clipboard()->text(), form2_->ListBox1->Lines().join('\n') + '\n');
    }

    void ctrlCCopiesTheSelectedLinesOrAll() {
        SetLoan(state_->loan, 1000, 12, 100, 1);
        form2_->Show();
        QVERIFY(Activate(form2_.get()));
        toolkit::TListBox* list = form2_->ListBox1;
        list->setFocus();
        list->clearSelection();
        QTest::keySequence(list, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text().count('\n'), 12);
        // Selected from the bottom up, copied in the list's order.
        list->item(10)->setSelected(true);
        list->item(0)->setSelected(true);
        QTest::keySequence(list, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 kMonth1 + "\n" + list->item(10)->text() + "\n");
    }

    // The file re-read gives the list's figures, field by field.
    void exportedCsvReadsBackAsTheList_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("amortization") << "Form2"
                                      << "Month"
                                      << "amortization-table.csv";
        QTest::newRow("bi-weekly") << "Form6"
                                   << "Payment"
                                   << "bi-weekly-table.csv";
    }
    void exportedCsvReadsBackAsTheList() {
        QFETCH(QString, window);
        QFETCH(QString, heading);
        QFETCH(QString, suggested);
        QTemporaryDir folder;
        const QString path = folder.filePath("table.csv");
        QString asked;
        SetLoan(state_->loan, sample_loans::kThirteenPercentForAYear);
        schedules::ScheduleWindow* form = Window(window, *form2_, *form6_);
        form->Show();
        QVERIFY(Activate(form));
        {
            const schedules::ScopedSaveFileHandler choose([&](const QString& name) {
                asked = name;
                return path;
            });
            form->List().Menu()->actions().at(1)->trigger();
        }
        QCOMPARE(asked, suggested);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList records =
            QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(records.front(), heading + ",Beginning Balance,Principal,Interest,Ending Balance");
        const QStringList lines = form->ListBox1->Lines();
        QCOMPARE(records.size(), lines.size() + 1);
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(records[i + 1].split(','), lines[i].split(' ', Qt::SkipEmptyParts));
        }
        QCOMPARE(dialogs_.Texts(), QStringList());
    }

    // The file type "CSV, decimal comma" writes the same table for a decimal-comma locale.
    void exportAsDecimalCommaWritesSemicolonsAndCommas() {
        QTemporaryDir folder;
        const QString path = folder.filePath("table.csv");
        SetLoan(state_->loan, 1000, 12, 100, 1);
        form2_->Show();
        QVERIFY(Activate(form2_.get()));
        {
            const schedules::ScopedSaveFileHandler choose([&](const QString&) { return path; },
                                                          schedules::kCsvDecimalCommaType);
            form2_->List().ExportCsv();
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList records = QString::fromLatin1(file.readAll()).split('\n');
        QCOMPARE(records.size(), 14);
        QCOMPARE(records[0], QString("Month;Beginning Balance;Principal;Interest;Ending Balance"));
        QCOMPARE(records[1], QString("1;1000,00;90,00;10,00;910,00"));
        QCOMPARE(records[12], QString("12;0,00;0,00;0,00;0,00"));
        QCOMPARE(dialogs_.Texts(), QStringList());
    }

    void exportThatCannotWriteSaysSoAndCancelWritesNothing() {
        SetLoan(state_->loan, 1000, 12, 100, 1);
        form2_->Show();
        QVERIFY(Activate(form2_.get()));
        {
            const schedules::ScopedSaveFileHandler cancel([](const QString&) { return QString(); });
            form2_->List().ExportCsv();
        }
        QCOMPARE(dialogs_.Texts(), QStringList());
        // A folder that is not there, a device that takes no byte (a full disk) and a folder
        // that takes no new file: the box names the reason beside the path.
        // (The superuser writes into any folder; sysfs takes a new file from nobody.)
        QTemporaryDir closed;
        QFile::setPermissions(closed.path(), QFile::ReadOwner | QFile::ExeOwner);
        const QString locked =
            geteuid() == 0 ? QString("/sys/table.csv") : closed.filePath("table.csv");
        for (const QString& path :
             {QString("/nonexistent-folder/table.csv"), QString("/dev/full"), locked}) {
            const schedules::ScopedSaveFileHandler unwritable(
                [path](const QString&) { return path; });
            form2_->List().ExportCsv();
        }
        QCOMPARE(dialogs_.Texts(),
                 (QStringList{"Unable to write /nonexistent-folder/table.csv: No such file or "
                              "directory",
                              "Unable to write /dev/full: No space left on device",
                              "Unable to write " + locked + ": Permission denied"}));
        QCOMPARE(dialogs_.Shown().front().caption, QString("Error"));
        QVERIFY(QFileInfo("/dev/full").exists() && !QFileInfo("/dev/full").isFile());
    }

    // The chart draws the table the list shows, and follows it when the window rebuilds it.
    void chartFollowsTheTable() {
        SetLoan(state_->loan, 1000, 12, 100, 1);
        form2_->Show();
        QVERIFY(Activate(form2_.get()));
        form2_->List().Menu()->actions().at(2)->trigger();
        schedules::BalanceChart* chart = form2_->List().Chart();
        QVERIFY(chart && chart->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        const schedules::BalanceSeries& series = chart->Series();
        QCOMPARE(series.principal.size(), std::size_t(12));
        for (int i = 0; i < 12; ++i) {
            const QString line = form2_->ListBox1->item(i)->text();
            QCOMPARE(QString::fromStdString(core::NumberToText(series.principal[i], 11, 2)),
                     line.mid(14, 11));
            QCOMPARE(QString::fromStdString(core::NumberToText(series.balance[i + 1], 11, 2)),
                     line.mid(36, 11));
        }

        // Hovering over the middle of the plots reads out a month.
        const QPointF middle = QRectF(chart->rect()).center();
        QMouseEvent move(QEvent::MouseMove, middle, chart->mapToGlobal(middle), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
        QVERIFY(chart->Hovered() >= 0);
        QVERIFY(chart->ReadOut().startsWith("Month "));

        SetLoan(state_->loan, 1000, 12, 100, 2);
        QVERIFY(Activate(&other_));
        QVERIFY(Activate(form2_.get()));
        QCOMPARE(chart->Series().principal.size(), std::size_t(24));
        // A screen reader reads the chart by its caption and a summary that follows the table.
        QCOMPARE(chart->accessibleName(), QString("Balance Chart - Amortization Table"));
        QVERIFY2(chart->accessibleDescription().startsWith(
                     "A loan of $1000.00 paid off in month 24 (2.00 years), with total interest "
                     "of $"),
                 qPrintable(chart->accessibleDescription()));
    }

    // Ctrl+P, shown beside the chart menu's Print..., prints through the print dialog.
    void chartPrintsThroughThePrintDialog() {
        QTemporaryDir folder;
        test_support::PrintDialogScript printDialogs;
        printDialogs.ConfirmPdf(folder.filePath("chart.pdf"));
        SetLoan(state_->loan, sample_loans::kThirteenPercentForAYear);
        form6_->Show();
        QVERIFY(Activate(form6_.get()));
        form6_->List().ShowChart();
        schedules::BalanceChart* chart = form6_->List().Chart();
        QCOMPARE(chart->PrintAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        chart->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), chart);
        QTest::keyClick(chart, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(printDialogs.Unexpected(), 0);
        QFile pdf(folder.filePath("chart.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
        QCOMPARE(dialogs_.Texts(), QStringList());
    }

private:
    QWidget other_;
    std::unique_ptr<State> state_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm6> form6_;
    test_support::DialogScript dialogs_;
};

QTEST_MAIN(TestScheduleWindows)
#include "test_schedule_windows.moc"
