// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The pay-off window as its user drives it: Compute by click or Enter, when Print becomes
// enabled, Exit, the tab order.
#include "payoff/payoff_window.h"
#include "tests/support/dialog_script.h"
#include "tests/support/typing.h"
#include "tests/support/window_state.h"
#include "toolkit/fonts.h"
#include "toolkit/printer.h"

#include <QTest>

using payoff::TForm5;

namespace {

using test_support::Type;

// What a form is constructed with, made anew for each test so that no rate or result of one test
// reaches the next.
struct Figures {
    core::Loan loan;
    core::WorkCells cells;
    payoff::PayoffFigures payoff;
    toolkit::Printer printer;
};

} // namespace

class TestPayoffWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before all tests, so the fonts are substituted before the first form
    // is built.
    void initTestCase() { toolkit::InstallFontSubstitutions(); }

    // Runs before every test function and again before every data row, so the row "after a
    // Compute" has to do its own first Compute. The wait for exposure makes sure the window is
    // really on screen before clicks and keys are sent.
    void init() {
        figures_ = std::make_unique<Figures>();
        form_ = std::make_unique<TForm5>(figures_->loan, figures_->cells, figures_->payoff,
                                         figures_->printer);
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    // A dialog that no test expected fails the test here, even if its own checks passed. The
    // script object lives as long as the test class, so it is cleared for the next test, and the
    // form goes before init replaces the figures it was built with.
    void cleanup() {
        QCOMPARE(dialogs_.Unexpected(), 0);
        dialogs_.Clear();
        form_.reset();
    }

    // Edit7 is disabled because it only shows a result; this is also why Tab passes it by in the
    // tab order test.
    void startsEmptyWithPrintDisabled() {
        QVERIFY(!form_->Button2->isEnabled());
        QVERIFY(!form_->Edit7->isEnabled());
        QVERIFY(form_->Edit3->text().isEmpty() && form_->Edit7->text().isEmpty());
        QCOMPARE(form_->pos(), QPoint(174, 11));
        QCOMPARE(form_->size(), QSize(448, 380));
        QCOMPARE(form_->windowTitle(), QString("Paying Off an Existing Mortgage"));
    }

    // The trigger is either "click" or the object name of the edit that receives Enter; the name
    // is looked up with findChild, so it must match the form's object name exactly.
    void computeShowsTheBreakevenRate_data() {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("click Compute") << "click";
        QTest::newRow("Enter in the capital gains rate") << "Edit6";
        QTest::newRow("Enter in the current rate") << "Edit3";
    }
    void computeShowsTheBreakevenRate() {
        QFETCH(QString, trigger);
        Type(form_->Edit3, "8");
        Type(form_->Edit5, "28");
        Type(form_->Edit6, "20");
        if (trigger == "click") {
            QTest::mouseClick(form_->Button3, Qt::LeftButton);
        } else {
            QTest::keyClick(form_->findChild<QLineEdit*>(trigger), Qt::Key_Return);
        }
        // Compared first, so that a rejected Compute fails with its message text instead of with a
        // puzzling difference in the boxes.
        QCOMPARE(dialogs_.Texts(), QStringList());
        QCOMPARE(form_->Edit3->text(), QString("      8.00"));
        QCOMPARE(form_->Edit5->text(), QString("     28.00"));
        QCOMPARE(form_->Edit6->text(), QString("     20.00"));
        QCOMPARE(form_->Edit7->text(), QString("      7.20"));
        QVERIFY(form_->Button2->isEnabled());
    }

    // Print waits for a breakeven rate: a rejected Compute does not enable it.
    void rejectedComputeShowsTheMessageAndLeavesPrintDisabled() {
        form_->Button3->click();
        QCOMPARE(dialogs_.Texts(), QStringList{"All active boxes must have values"});
        QCOMPARE(dialogs_.Shown().front().caption, QString("Error"));
        QVERIFY(!form_->Button2->isEnabled());
        // The loan of a fresh window starts at 0 and must still be 0, so the rejected Compute
        // stored no rate.
        QCOMPARE(figures_->loan.Rate.value(), core::Extended(0));
    }

    // A breakeven rate beyond the stored range (the overflow fault after the three rates were
    // rewritten) shows the window as it was when Compute was pressed, behind the fault box too.
    void aFaultShowsTheWindowAsItWasBeforeTheCompute_data() {
        QTest::addColumn<bool>("computedBefore");
        QTest::newRow("fresh window") << false;
        QTest::newRow("after a Compute") << true;
    }
    void aFaultShowsTheWindowAsItWasBeforeTheCompute() {
        QFETCH(bool, computedBefore);
        if (computedBefore) {
            Type(form_->Edit3, "8");
            Type(form_->Edit5, "28");
            Type(form_->Edit6, "20");
            form_->Button3->click();
            QCOMPARE(dialogs_.Texts(), QStringList());
        }
        // (1 + 10^36) * 100 / (1 - 0.999) is about 10^41.
        Type(form_->Edit3, "100");
        Type(form_->Edit5, "-1e38");
        Type(form_->Edit6, "99.9");
        // Taken after typing and before the press, so it holds the raw typed texts. The same state
        // is then required twice: while the fault box is open and after it has closed.
        const QStringList before = test_support::WindowState(*form_);
        QCOMPARE(test_support::PressAndLookBehindTheBox(dialogs_, *form_, form_->Button3), before);
        QCOMPARE(dialogs_.Texts(), QStringList{"Floating point overflow."});
        QCOMPARE(test_support::WindowState(*form_), before);
        // ComputePayoff leaves the input boxes rewritten after this kind of fault, so finding the
        // typed text here shows that the window put it back.
        QCOMPARE(form_->Edit5->text(), QString("-1e38"));
        QCOMPARE(form_->Edit7->text(), computedBefore ? QString("      7.20") : QString());
        QCOMPARE(form_->Button2->isEnabled(), computedBefore);
    }

    // Exit only hides the form. The same object is shown again, so its result and the enabled
    // Print button are still there.
    void exitHidesKeepingEverything() {
        Type(form_->Edit3, "8");
        Type(form_->Edit5, "28");
        Type(form_->Edit6, "20");
        form_->Button3->click();
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QVERIFY(!form_->isVisible());
        form_->Show();
        QCOMPARE(form_->Edit7->text(), QString("      7.20"));
        QVERIFY(form_->Button2->isEnabled());
    }

    // Each list ends with Edit3 again to prove that the order wraps round. Button2 comes last,
    // after Button1, and drops out while disabled, since Qt gives no focus to a disabled widget.
    void tabOrderSkipsTheResult_data() {
        QTest::addColumn<bool>("computed");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("at start, Print disabled")
            << false << QStringList{"Edit3", "Edit5", "Edit6", "Button3", "Button1", "Edit3"};
        QTest::newRow("after Compute")
            << true
            << QStringList{"Edit3", "Edit5", "Edit6", "Button3", "Button1", "Button2", "Edit3"};
    }
    void tabOrderSkipsTheResult() {
        QFETCH(bool, computed);
        QFETCH(QStringList, stops);
        if (computed) {
            Type(form_->Edit3, "8");
            Type(form_->Edit5, "28");
            Type(form_->Edit6, "20");
            form_->Button3->click();
        }
        // QApplication::focusWidget() is null while no window of the application is active, so
        // without this wait the first objectName() call could go through a null pointer.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        form_->Edit3->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        // Starts at 1 because the focused Edit3 is already recorded: six expected stops take five
        // Tabs. Each key goes to the widget that has the focus at that moment, as a real key press
        // would.
        for (int i = 1; i < stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, stops);
    }

private:
    test_support::DialogScript dialogs_;
    std::unique_ptr<Figures> figures_;
    // Declared after figures_, so at destruction the form goes first and the figures it was built
    // with are still alive.
    std::unique_ptr<TForm5> form_;
};

// Supplies main() with a QApplication and runs the private slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPayoffWindow)
#include "test_payoff_window.moc"
