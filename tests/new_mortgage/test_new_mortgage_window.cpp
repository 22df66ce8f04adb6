// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The new-mortgage window as its user drives it: radio buttons, typing, Enter, Exit.
#include "core/fault.h"
#include "core/text_to_number.h"
#include "new_mortgage/new_mortgage_window.h"
#include "tests/support/dialog_script.h"
#include "tests/support/typing.h"
#include "tests/support/window_state.h"
#include "toolkit/fonts.h"
#include "toolkit/printer.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>

using core::TColor;
using new_mortgage::TForm1;

Q_DECLARE_METATYPE(TColor)

namespace {

using test_support::Type;

struct Figures {
    core::Loan loan;
    core::WorkCells cells;
    core::RateSearchCells search;
    toolkit::Printer printer;
};

// What the user sees of the four boxes and the buttons, as one comparable string, e.g.
// "R- W+ W+ W+ | C+ T- P- B-": colour (R red, W window) and enabled (+/-) of Edit1..Edit4,
// then Compute, Payment Table, Print, Bi-Weekly.
QString StateOf(const TForm1& form) {
    QStringList parts;
    for (int box = 1; box <= 4; ++box) {
        const toolkit::TEdit* edit = form.Box(box);
        parts << QString(edit->Colour() == TColor::clRed ? "R" : "W") +
                     (edit->isEnabled() ? "+" : "-");
    }
    parts << "|";
    const std::pair<const toolkit::TButton*, const char*> buttons[] = {
        {form.Button8, "C"}, {form.Button5, "T"}, {form.Button6, "P"}, {form.Button1, "B"}};
    for (const auto& [button, letter] : buttons) {
        parts << QString(letter) + (button->isEnabled() ? "+" : "-");
    }
    return parts.join(' ');
}

void ClickRadio(toolkit::TRadioButton* radio) {
    QTest::mouseClick(radio, Qt::LeftButton, {}, radio->IndicatorRect().center());
}

} // namespace

class TestNewMortgageWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { toolkit::InstallFontSubstitutions(); }

    void init() {
        figures_ = std::make_unique<Figures>();
        form_ = std::make_unique<TForm1>(figures_->loan, figures_->cells, figures_->search,
                                         figures_->printer);
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() {
        QCOMPARE(dialogs_.Unexpected(), 0);
        dialogs_.Clear();
        form_.reset();
    }

    void startsWithNothingChosen() {
        QCOMPARE(StateOf(*form_), QString("R- R- R- R- | C- T- P- B-"));
        QCOMPARE(form_->Edit5->Colour(), TColor::clBtnFace);
        QVERIFY(!form_->Edit5->isEnabled());
        QCOMPARE(form_->SelectedUnknown(), core::Unknown::None);
        // Enter does nothing while Compute is disabled.
        QTest::keyClick(form_.get(), Qt::Key_Return);
        QVERIFY(dialogs_.Shown().isEmpty());
    }

    void radioButtonChoosesTheQuantity_data() {
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("state");
        QTest::newRow("payment") << 1 << "R- W+ W+ W+ | C+ T- P- B-";
        QTest::newRow("amount") << 2 << "W+ R- W+ W+ | C+ T- P- B-";
        QTest::newRow("rate") << 3 << "W+ W+ R- W+ | C+ T- P- B-";
        QTest::newRow("life") << 4 << "W+ W+ W+ R- | C+ T- P- B-";
    }
    void radioButtonChoosesTheQuantity() {
        QFETCH(int, radio);
        QFETCH(QString, state);
        toolkit::TRadioButton* radios[] = {form_->RadioButton1, form_->RadioButton2,
                                           form_->RadioButton3, form_->RadioButton4};
        ClickRadio(radios[radio - 1]);
        QVERIFY(radios[radio - 1]->isChecked());
        QCOMPARE(StateOf(*form_), state);
    }

    // The road of a typical use, by keyboard in the boxes: Enter in a box runs Compute.
    void computeByEnterShowsAllFiveValues_data() {
        QTest::addColumn<int>("radio");
        QTest::addColumn<QStringList>("typed"); // Edit1..Edit4, the unknown's left empty
        QTest::addColumn<QStringList>("shown"); // Edit1..Edit5 afterwards
        QTest::newRow("payment") << 1 << QStringList{"", "100000", "8.5", "30"}
                                 << QStringList{"    768.91", " 100000.00", "      8.50",
                                                "     30.00", " 276808.85"};
        QTest::newRow("rate") << 3 << QStringList{"768.91", "100000", "", "30"}
                              << QStringList{"    768.91", " 100000.00", "      8.50", "     30.00",
                                             " 276807.60"};
        QTest::newRow("life") << 4 << QStringList{"1000", "100000", "6", ""}
                              << QStringList{"   1000.00", " 100000.00", "      6.00", "     11.58",
                                             " 138975.72"};
    }
    void computeByEnterShowsAllFiveValues() {
        QFETCH(int, radio);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        toolkit::TRadioButton* radios[] = {form_->RadioButton1, form_->RadioButton2,
                                           form_->RadioButton3, form_->RadioButton4};
        ClickRadio(radios[radio - 1]);
        toolkit::TEdit* lastTyped = nullptr;
        for (int box = 1; box <= 4; ++box) {
            if (box != radio) {
                Type(form_->Box(box), typed[box - 1]);
                lastTyped = form_->Box(box);
            }
        }
        QTest::keyClick(lastTyped, Qt::Key_Return);
        QVERIFY(dialogs_.Shown().isEmpty());
        for (int box = 1; box <= 5; ++box) {
            QCOMPARE(form_->Box(box)->text(), shown[box - 1]);
        }
        // The found box turns to the window colour and stays disabled.
        QCOMPARE(form_->Box(radio)->Colour(), TColor::clWindow);
        QVERIFY(!form_->Box(radio)->isEnabled());
        QVERIFY(form_->Button1->isEnabled() && form_->Button5->isEnabled() &&
                form_->Button6->isEnabled());
    }

    void rejectedInputShowsOneErrorAndKeepsResultButtons() {
        ComputePayment();
        Type(form_->Edit2, "1,000");
        form_->Button8->click();
        QCOMPARE(dialogs_.Texts(), QStringList{"All three missing values must have entries"});
        QCOMPARE(dialogs_.Shown().front().caption, QString("Error"));
        QCOMPARE(dialogs_.Shown().front().type, toolkit::mtError);
        QCOMPARE(form_->Edit2->text(), QString("1,000"));
        QCOMPARE(form_->Edit1->text(), QString("    768.91"));
        QCOMPARE(StateOf(*form_), QString("W- W+ W+ W+ | C+ T+ P+ B+"));
    }

    // A fault shows the fault box over the window as it was when Compute was pressed: the
    // found box keeps its red (it used to turn to the window colour), the other boxes and the
    // buttons are as before, and the window goes on working.
    void faultLeavesTheWindowAsItWas() {
        ClickRadio(form_->RadioButton1);
        Type(form_->Edit2, "100000");
        Type(form_->Edit3, "0");
        Type(form_->Edit4, "30");
        const QStringList before = test_support::WindowState(*form_);
        QCOMPARE(test_support::PressAndLookBehindTheBox(dialogs_, *form_, form_->Button8), before);
        QCOMPARE(dialogs_.Texts(), QStringList{"Invalid floating point operation."});
        QCOMPARE(dialogs_.Shown().front().kind, toolkit::DialogShown::FaultBox);
        QCOMPARE(dialogs_.Shown().front().caption, QString("Quorvel"));
        QCOMPARE(test_support::WindowState(*form_), before);
        QCOMPARE(StateOf(*form_), QString("R- W+ W+ W+ | C+ T- P- B-"));
        QCOMPARE(form_->Edit1->text(), QString());
        dialogs_.Clear();
        Type(form_->Edit3, "8.5");
        form_->Button8->click();
        QVERIFY(dialogs_.Shown().isEmpty());
        QCOMPARE(form_->Edit1->text(), QString("    768.91"));
    }

    // A rate search that does not settle shows its message over the window as it was: after
    // a computed payment, the rate box stays red and the result buttons stay disabled as the
    // radio button left them.
    void anUnsettledRateSearchLeavesTheWindowAsItWas() {
        ComputePayment();
        ClickRadio(form_->RadioButton3);
        // Trial rates that lead to each other near 2.56e7 a month (the solver's own test).
        Type(form_->Edit1, "40000000");
        Type(form_->Edit2, "1");
        Type(form_->Edit4, "0.005");
        const QStringList before = test_support::WindowState(*form_);
        QCOMPARE(test_support::PressAndLookBehindTheBox(dialogs_, *form_, form_->Button8), before);
        QCOMPARE(dialogs_.Texts(), QStringList{core::kRateNotFoundMessage});
        QCOMPARE(StateOf(*form_), QString("W+ W+ R- W+ | C+ T- P- B-"));
    }

    // A figure of 10^36 or more shows in exponent notation with its whole exponent and a
    // decimal point, also when the user's locale writes a decimal comma (this test runs
    // under a German locale too).
    void largeFiguresShowTheirWholeExponent() {
        ClickRadio(form_->RadioButton2);
        Type(form_->Edit1, "1e34");
        Type(form_->Edit3, "8.5");
        Type(form_->Edit4, "30");
        form_->Button8->click();
        QVERIFY(dialogs_.Shown().isEmpty());
        // 10^34 times the annuity factor of 360 months at 8.5 %, about 130.05.
        const QString amount = form_->Edit2->text();
        QVERIFY2(QRegularExpression(R"(^1\.3005\d{9}E\+36$)").match(amount).hasMatch(),
                 qPrintable(amount));
        const core::Conversion back = core::TextToNumber(amount.toStdString());
        QCOMPARE(back.code, 0);
        const core::Extended stored = figures_->loan.Amount;
        QVERIFY(std::fabs(back.value - stored) <= stored * 1e-13L);
    }

    void choosingAgainKeepsTheValues() {
        ComputePayment();
        ClickRadio(form_->RadioButton3);
        QCOMPARE(StateOf(*form_), QString("W+ W+ R- W+ | C+ T- P- B-"));
        QCOMPARE(form_->Edit3->text(), QString("      8.50"));
        QCOMPARE(form_->Edit1->text(), QString("    768.91"));
    }

    void exitResetsColoursAndHidesKeepingTexts() {
        ComputePayment();
        form_->Button7->click();
        QVERIFY(!form_->isVisible());
        form_->Show();
        QCOMPARE(StateOf(*form_), QString("R- R+ R+ R+ | C+ T- P- B-"));
        QCOMPARE(form_->Edit2->text(), QString(" 100000.00"));
        QVERIFY(form_->RadioButton1->isChecked());
        // Compute works at once and turns only the chosen box to the window colour.
        form_->Button8->click();
        QCOMPARE(StateOf(*form_), QString("W- R+ R+ R+ | C+ T+ P+ B+"));
    }

    void closeBoxHidesWithoutTheResets() {
        ComputePayment();
        form_->close();
        QVERIFY(!form_->isVisible());
        form_->Show();
        QCOMPARE(StateOf(*form_), QString("W- W+ W+ W+ | C+ T+ P+ B+"));
    }

    void showingAVisibleWindowChangesNothing() {
        ComputePayment();
        const QPoint where = form_->pos();
        form_->move(where + QPoint(15, 10));
        const QPoint moved = form_->pos();
        form_->Show();
        QCOMPARE(form_->pos(), moved);
        QCOMPARE(form_->Edit1->text(), QString("    768.91"));
    }

    void accelerators() {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keyClick(form_.get(), Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(form_->RadioButton4->isChecked());
        QCOMPARE(StateOf(*form_), QString("W+ W+ W+ R- | C+ T- P- B-"));
    }

    void controlsHaveNamesForTestsAndScreenReaders() {
        QCOMPARE(form_->findChild<QLineEdit*>("Edit3")->accessibleName(),
                 QString("Interest Rate per Year"));
        QCOMPARE(form_->findChild<QPushButton*>("Button8")->accessibleName(), QString("Compute"));
        QCOMPARE(form_->Button8->toolTip(),
                 QString("Compute unknown value after three blank boxes are filled"));
        QCOMPARE(form_->windowTitle(), QString("Computing a New Mortgage"));
        QCOMPARE(form_->size(), QSize(525, 432));
    }

private:
    void ComputePayment() {
        ClickRadio(form_->RadioButton1);
        Type(form_->Edit2, "100000");
        Type(form_->Edit3, "8.5");
        Type(form_->Edit4, "30");
        form_->Button8->click();
        QVERIFY(dialogs_.Shown().isEmpty());
    }

    test_support::DialogScript dialogs_;
    std::unique_ptr<Figures> figures_;
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(TestNewMortgageWindow)
#include "test_new_mortgage_window.moc"
