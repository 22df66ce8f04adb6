// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The refinance window as its user drives it: typing, Compute by click or Enter, the copy of
// the proposed rate, Exit, the tab order.
#include "refinance/break_even_chart.h"
#include "refinance/refinance_window.h"
#include "tests/support/dialog_script.h"
#include "tests/support/sample_loans.h"
#include "tests/support/typing.h"
#include "tests/support/window_state.h"
#include "toolkit/fonts.h"
#include "toolkit/printer.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using core::TColor;
using refinance::TForm4;

namespace {

using test_support::Type;

struct Figures {
    core::Loan loan;
    core::WorkCells cells;
    refinance::RefinanceFigures refinance;
    toolkit::Printer printer;
};

// Colours of the three result boxes and Print's state, e.g. "RRR -" or "WWW +".
QString ResultState(const TForm4& form) {
    QString state;
    for (const toolkit::TEdit* edit : {form.Edit8, form.Edit9, form.Edit10}) {
        state += edit->Colour() == TColor::clRed      ? 'R'
                 : edit->Colour() == TColor::clWindow ? 'W'
                                                      : '?';
    }
    return state + (form.Button3->isEnabled() ? " +" : " -");
}

} // namespace

class TestRefinanceWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { toolkit::InstallFontSubstitutions(); }

    void init() {
        figures_ = std::make_unique<Figures>();
        form_ = std::make_unique<TForm4>(figures_->loan, figures_->cells, figures_->refinance,
                                         figures_->printer);
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() {
        QCOMPARE(dialogs_.Unexpected(), 0);
        dialogs_.Clear();
        form_.reset();
    }

    void startsEmptyWithoutResults() {
        QCOMPARE(ResultState(*form_), QString("RRR -"));
        for (int box = 1; box <= 13; ++box) {
            QVERIFY(form_->Box(box)->text().isEmpty());
        }
        QCOMPARE(form_->pos(), QPoint(30, 41));
        QCOMPARE(form_->size(), QSize(482, 396));
        QCOMPARE(form_->windowTitle(), QString("Refinance an Existing Mortgage"));
    }

    void computeShowsNineIntoSeven_data() {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("click Compute") << "click";
        QTest::newRow("Enter in the discount rate") << "Edit13";
        QTest::newRow("Enter in the current rate") << "Edit1";
    }
    void computeShowsNineIntoSeven() {
        QFETCH(QString, trigger);
        TypeNineIntoSeven();
        if (trigger == "click") {
            QTest::mouseClick(form_->Button1, Qt::LeftButton);
        } else {
            QTest::keyClick(form_->findChild<QLineEdit*>(trigger), Qt::Key_Return);
        }
        QCOMPARE(dialogs_.Texts(), QStringList());
        const sample_loans::Refinance& sample = sample_loans::kNineIntoSeven;
        QStringList shown(sample.shown.begin(), sample.shown.end()); // Edit1 to Edit7
        shown << sample.netPresentValue << sample.monthlySavings << sample.totalSavings
              << sample.remainingLife << sample.proposedPayment
              << sample.shown[1]; // Edit13: the discount rate typed as Edit2's 7
        for (int box = 1; box <= 13; ++box) {
            QCOMPARE(form_->Box(box)->text(), shown[box - 1]);
        }
        QCOMPARE(ResultState(*form_), QString("WWW +"));
    }

    // Compute rewrites Edit2, whose copy lands in Edit13 before Edit13 is written itself.
    void computeLeavesEdit13WithTheDiscountRate() {
        TypeNineIntoSeven();
        Type(form_->Edit13, "6.5");
        form_->Button1->click();
        QCOMPARE(form_->Edit2->text(), QString(sample_loans::kNineIntoSeven.shown[1]));
        QCOMPARE(form_->Edit13->text(), QString("      6.50"));
    }

    void edit2ChangeCopiesEachText() {
        QSignalSpy copies(form_->Edit13, &QLineEdit::textChanged);
        QTest::keyClicks(form_->Edit2, "7.5");
        QCOMPARE(copies.size(), 3);
        QCOMPARE(copies.at(0).at(0).toString(), QString("7"));
        QCOMPARE(copies.at(1).at(0).toString(), QString("7."));
        QCOMPARE(copies.at(2).at(0).toString(), QString("7.5"));
        // A discount rate of its own stays until Edit2 changes again.
        Type(form_->Edit13, "6");
        QTest::keyClicks(form_->Edit1, "9");
        QCOMPARE(form_->Edit13->text(), QString("6"));
        QTest::keyClick(form_->Edit2, Qt::Key_Backspace);
        QCOMPARE(form_->Edit13->text(), QString("7."));
    }

    void rejectedComputeShowsOneErrorAndChangesNothing() {
        ComputeNineIntoSeven();
        Type(form_->Edit1, "150");
        Type(form_->Edit2, "");
        const QString edit13 = form_->Edit13->text();
        const QStringList before = test_support::WindowState(*form_);
        QCOMPARE(test_support::PressAndLookBehindTheBox(dialogs_, *form_, form_->Button1), before);
        QCOMPARE(dialogs_.Texts(), QStringList{"Current Interest cannot be greater than 100%"});
        QCOMPARE(dialogs_.Shown().front().caption, QString("Error"));
        QCOMPARE(dialogs_.Shown().front().type, toolkit::mtError);
        QCOMPARE(form_->Edit1->text(), QString("150"));
        QCOMPARE(form_->Edit13->text(), edit13);
        QCOMPARE(form_->Edit8->text(), QString(sample_loans::kNineIntoSeven.netPresentValue));
        QCOMPARE(ResultState(*form_), QString("WWW +"));
    }

    // A fault late in the Compute (a discount rate of -1200 in the net present value, when
    // every box but Edit8 has its new text) shows the window as it was when Compute was
    // pressed, already behind the fault box, and keeps the earlier result printable. Used to
    // leave the savings of "8.5 % into 6.5 %" beside the value of "9 % into 7 %", in the valid
    // colour, with Print on.
    void aFaultShowsTheWindowAsItWasBeforeTheCompute() {
        ComputeNineIntoSeven();
        // "8.5 % into 6.5 %, 15 years" with a discount rate of -1200.
        for (int box = 1; box <= 7; ++box) {
            Type(form_->Box(box), sample_loans::kEightAndAHalfIntoSixAndAHalf.typed[box - 1]);
        }
        Type(form_->Edit13, "-1200");
        const QStringList before = test_support::WindowState(*form_);
        QCOMPARE(test_support::PressAndLookBehindTheBox(dialogs_, *form_, form_->Button1), before);
        QCOMPARE(dialogs_.Texts(), QStringList{"Invalid floating point operation."});
        QCOMPARE(dialogs_.Shown().front().kind, toolkit::DialogShown::FaultBox);
        QCOMPARE(test_support::WindowState(*form_), before);
        QCOMPARE(form_->Edit8->text(), QString(sample_loans::kNineIntoSeven.netPresentValue));
        QCOMPARE(ResultState(*form_), QString("WWW +"));
        // The window goes on: the same inputs with a sound discount rate compute "8.5 % into 6.5 %,
        // 15 years".
        dialogs_.Clear();
        Type(form_->Edit13, "6.5");
        form_->Button1->click();
        QCOMPARE(dialogs_.Texts(), QStringList());
        QCOMPARE(form_->Edit8->text(), QString("  12055.64"));
        QCOMPARE(form_->Edit10->text(), QString("  25926.00"));
    }

    // On a fresh window the result boxes stay red and empty, Print disabled; used to turn the
    // empty boxes white.
    void aFaultOnAFreshWindowLeavesItFresh() {
        TypeNineIntoSeven();
        Type(form_->Edit13, "-1200");
        const QStringList before = test_support::WindowState(*form_);
        form_->Button1->click();
        QCOMPARE(dialogs_.Texts(), QStringList{"Invalid floating point operation."});
        QCOMPARE(dialogs_.Shown().front().caption, QString("Quorvel"));
        QCOMPARE(test_support::WindowState(*form_), before);
        QCOMPARE(ResultState(*form_), QString("RRR -"));
        QCOMPARE(form_->Edit8->text(), QString());
        QCOMPARE(form_->Edit13->text(), QString("-1200"));
        dialogs_.Clear();
        Type(form_->Edit13, "7");
        form_->Button1->click();
        QCOMPARE(dialogs_.Texts(), QStringList());
        QCOMPARE(form_->Edit8->text(), QString(sample_loans::kNineIntoSeven.netPresentValue));
    }

    void exitResetsTheResultsAndHides() {
        ComputeNineIntoSeven();
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        QVERIFY(!form_->isVisible());
        form_->Show();
        QCOMPARE(ResultState(*form_), QString("RRR -"));
        QCOMPARE(form_->Edit8->text(), QString(sample_loans::kNineIntoSeven.netPresentValue));
        QCOMPARE(form_->Edit1->text(), QString(sample_loans::kNineIntoSeven.shown[0]));
        // Compute works on the texts still in the boxes.
        form_->Button1->click();
        QCOMPARE(ResultState(*form_), QString("WWW +"));
        QCOMPARE(form_->Edit8->text(), QString(sample_loans::kNineIntoSeven.netPresentValue));
    }

    void closeBoxHidesWithoutTheResets() {
        ComputeNineIntoSeven();
        form_->close();
        QVERIFY(!form_->isVisible());
        form_->Show();
        QCOMPARE(ResultState(*form_), QString("WWW +"));
    }

    void tabOrderSkipsTheDisabledBoxes_data() {
        QTest::addColumn<bool>("computed");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("at start, Print disabled")
            << false << QStringList{"Edit1", "Edit2",   "Edit3",   "Edit4",  "Edit5", "Edit6",
                                    "Edit7", "Button1", "Button2", "Edit13", "Edit1"};
        QTest::newRow("after Compute")
            << true << QStringList{"Edit1", "Edit2",   "Edit3",   "Edit4",   "Edit5",  "Edit6",
                                   "Edit7", "Button1", "Button2", "Button3", "Edit13", "Edit1"};
    }
    void tabOrderSkipsTheDisabledBoxes() {
        QFETCH(bool, computed);
        QFETCH(QStringList, stops);
        if (computed) {
            ComputeNineIntoSeven();
        }
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        form_->Edit1->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, stops);
    }

    // The context menu's Break-Even... needs a completed Compute, as Print does; its chart
    // keeps the months of the last one, also when another window changes the shared loan.
    void breakEvenFollowsTheLastCompletedCompute() {
        QCOMPARE(form_->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList entries;
        for (const QAction* action : form_->actions()) {
            entries << action->text();
        }
        QCOMPARE(entries, (QStringList{"Break-Even...", "Save Report as PDF..."}));
        QVERIFY(!form_->BreakEvenAction->isEnabled());

        ComputeNineIntoSeven();
        QVERIFY(form_->BreakEvenAction->isEnabled());
        // From the keyboard: the Menu key on a button opens the window's menu, whose first
        // entry Enter chooses. The menu runs its own loop, so it is answered from inside it.
        QAction* offered = nullptr;
        QTimer::singleShot(0, this, [&offered] {
            QWidget* menu = QApplication::activePopupWidget();
            if (menu != nullptr) {
                offered = menu->actions().value(0);
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  form_->Button1->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(form_->Button1, &request);
        QCOMPARE(offered, form_->BreakEvenAction);
        refinance::BreakEvenChart* chart = form_->Chart();
        QVERIFY(chart && chart->isVisible());
        // Its caption is what a screen reader announces.
        QCOMPARE(chart->accessibleName(), QString("Refinance Break-Even"));
        QCOMPARE(chart->windowTitle(), chart->accessibleName());
        QCOMPARE(chart->accessibleDescription(),
                 QString("Cash outlay $2000.00 against the savings of 360 months. Simple "
                         "break-even: month 8. Discounted at 7.00 %: month 8."));
        figures_->loan.Payment = 100; // a Compute of another window

        // "8.5 % into 6.5 %, 15 years" while the chart is open: 20 and 21 months.
        for (int box = 1; box <= 7; ++box) {
            Type(form_->Box(box), sample_loans::kEightAndAHalfIntoSixAndAHalf.typed[box - 1]);
        }
        form_->Button1->click();
        QCOMPARE(chart->Shown().simpleMonth, std::optional<int>(20));
        QCOMPARE(chart->Shown().discountedMonth, std::optional<int>(21));
        QVERIFY(chart->Summary().contains("Simple break-even: month 20. Discounted at 6.50 %: "
                                          "month 21."));

        Type(form_->Edit1, "150"); // rejected: the chart keeps what it shows
        form_->Button1->click();
        QCOMPARE(dialogs_.Texts(), QStringList{"Current Interest cannot be greater than 100%"});
        dialogs_.Clear();
        QCOMPARE(chart->Shown().simpleMonth, std::optional<int>(20));

        form_->Button2->click(); // Exit: the chart of figures that no longer stand goes too
        QVERIFY(!form_->BreakEvenAction->isEnabled());
        QVERIFY(!form_->SaveReportAction->isEnabled());
        QVERIFY(!chart->isVisible());
        // The title bar's close box closes it as well.
        form_->Show();
        ComputeNineIntoSeven();
        form_->ShowBreakEven();
        QVERIFY(chart->isVisible());
        form_->close();
        QVERIFY(!form_->isVisible());
        QVERIFY(!chart->isVisible());
    }

    // With no cash outlay the refinance pays back at once (not "month 0"), unless the proposed
    // payment is the higher one; a Compute that stops at a fault leaves no break-even standing, and
    // the open chart says so.
    void breakEvenWithoutOutlayAndAfterAFault() {
        const QStringList noOutlay = {"9", "7", "80000", "804.62", "80000", "0", "30"};
        for (int box = 1; box <= 7; ++box) {
            Type(form_->Box(box), noOutlay[box - 1]);
        }
        form_->Button1->click();
        form_->ShowBreakEven();
        refinance::BreakEvenChart* chart = form_->Chart();
        QCOMPARE(chart->accessibleDescription(),
                 QString("No cash outlay: the refinance pays back at once. Savings of 360 "
                         "months."));
        QVERIFY(!chart->Summary().contains("month 0"));
        // No outlay, but 970.62 a month against 804.62: nothing is paid back at once.
        const QStringList dearer = {"9", "8", "80000", "804.62", "80000", "0", "10"};
        for (int box = 1; box <= 7; ++box) {
            Type(form_->Box(box), dearer[box - 1]);
        }
        form_->Button1->click();
        QVERIFY2(chart->accessibleDescription().startsWith(
                     "No cash outlay to recover, but the proposed payment is higher, so the "
                     "savings start below zero."),
                 qPrintable(chart->accessibleDescription()));

        // 32768 months of the net present value: beyond its 16-bit count.
        const QStringList tooLong = {"0.01", "7", "100000000", "3487.30", "1000", "0", "1", "0"};
        for (int box = 1; box <= 7; ++box) {
            Type(form_->Box(box), tooLong[box - 1]);
        }
        Type(form_->Edit13, tooLong[7]);
        form_->Button1->click();
        QCOMPARE(dialogs_.Texts(), QStringList{"Range check error."});
        dialogs_.Clear();
        const QString stopped("The last Compute stopped at \"Range check error.\": Compute again "
                              "to see when the refinance pays back.");
        QCOMPARE(chart->accessibleDescription(), stopped);
        QVERIFY(chart->Shown().plain.empty());
        // Opened again, it still says so; a completed Compute draws the months again.
        chart->close();
        form_->ShowBreakEven();
        QCOMPARE(chart->Summary(), stopped);
        ComputeNineIntoSeven();
        QCOMPARE(chart->Shown().simpleMonth, std::optional<int>(8));
    }

private:
    // "9 % into 7 %, 30 years", Edit1 to Edit7; typing Edit2 fills Edit13.
    void TypeNineIntoSeven() {
        for (int box = 1; box <= 7; ++box) {
            Type(form_->Box(box), sample_loans::kNineIntoSeven.typed[box - 1]);
        }
    }
    void ComputeNineIntoSeven() {
        TypeNineIntoSeven();
        form_->Button1->click();
        QCOMPARE(dialogs_.Texts(), QStringList());
    }

    test_support::DialogScript dialogs_;
    std::unique_ptr<Figures> figures_;
    std::unique_ptr<TForm4> form_;
};

QTEST_MAIN(TestRefinanceWindow)
#include "test_refinance_window.moc"
