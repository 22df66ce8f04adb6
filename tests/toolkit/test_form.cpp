// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// What every window inherits from toolkit::TForm: Show on a visible form changes nothing, a
// close asks FormCloseQuery and only hides the form, activation runs FormActivate (the
// keyboard coming back from the form's own box does not), Escape does not close it, and Enter
// presses the focused button or else the default one.
#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <QtTest>

namespace {

// A form that counts its handlers and answers the close query as told.
class CountingForm : public toolkit::TForm {
public:
    CountingForm() : toolkit::TForm("CountingForm") {
        SetClientSize(200, 100);
        SetPlacement(Placement::Designed, 40, 30);
    }
    bool mayClose = true;
    int activations = 0;
    int queries = 0;
    int closes = 0;

protected:
    void FormActivate() override { ++activations; }
    bool FormCloseQuery() override {
        ++queries;
        return mayClose;
    }
    void FormClose() override { ++closes; }
};

} // namespace

class TestForm : public QObject {
    Q_OBJECT
private slots:
    void showWhileVisibleChangesNothing() {
        CountingForm form;
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.pos(), QPoint(40, 30));
        form.move(form.pos() + QPoint(7, 5));
        const QPoint moved = form.pos();
        const int activations = form.activations;
        form.Show();
        QCOMPARE(form.pos(), moved);
        QCOMPARE(form.activations, activations);
        QVERIFY(form.isVisible());
    }

    void closeAsksTheQueryAndOnlyHides() {
        CountingForm form;
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.mayClose = false;
        form.Close();
        QVERIFY(form.isVisible());
        QCOMPARE(form.queries, 1);
        QCOMPARE(form.closes, 0);
        form.mayClose = true;
        form.Close();
        QVERIFY(!form.isVisible());
        QCOMPARE(form.queries, 2);
        QCOMPARE(form.closes, 1);
        // Shown again, the same form comes back where it was left.
        form.Show();
        QVERIFY(form.isVisible());
        QCOMPARE(form.pos(), QPoint(40, 30));
    }

    void escapeDoesNotClose() {
        CountingForm form;
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(form.isVisible());
        QCOMPARE(form.queries, 0);
    }

    void keyboardBackFromTheFormsOwnBoxIsNoActivation() {
        CountingForm form;
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const int shown = form.activations;
        // A modal box over the form, answered: the keyboard comes back, the handler does not
        // run.
        QDialog box(&form);
        box.setModal(true);
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.hide();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCoreApplication::processEvents();
        QCOMPARE(form.activations, shown);
        // From another window, the activation is a new one.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCoreApplication::processEvents();
        QCOMPARE(form.activations, shown + 1);
    }

    void enterPressesTheFocusedButtonElseTheDefault() {
        // A window as Extra Payments is: a box, Add Payment, and Compute the default.
        CountingForm form;
        auto* box = new toolkit::TEdit(&form, "Edit1", {10, 10, 80, 24});
        auto* add = new toolkit::TButton(&form, "Button4", {10, 50, 80, 30}, "&Add Payment");
        auto* compute = new toolkit::TButton(&form, "Button3", {100, 50, 80, 30}, "&Compute");
        compute->setDefault(true);
        QStringList pressed;
        connect(add, &QPushButton::clicked, [&] { pressed << "add"; });
        connect(compute, &QPushButton::clicked, [&] { pressed << "compute"; });
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const struct {
            QWidget* focus;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* expected;
        } cases[] = {
            {add, Qt::Key_Return, Qt::NoModifier, "add"},
            {add, Qt::Key_Enter, Qt::KeypadModifier, "add"},
            {compute, Qt::Key_Return, Qt::NoModifier, "compute"},
            {box, Qt::Key_Return, Qt::NoModifier, "compute"},
        };
        for (const auto& c : cases) {
            pressed.clear();
            c.focus->setFocus();
            QTest::keyClick(c.focus, c.key, c.modifiers);
            QCOMPARE(pressed, QStringList{QString::fromLatin1(c.expected)});
        }
    }
};

QTEST_MAIN(TestForm)
#include "test_form.moc"
