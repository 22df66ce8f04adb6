// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// What every window inherits from toolkit::TForm: Show on a visible form changes nothing, a
// close asks FormCloseQuery and only hides the form, activation runs FormActivate, and Escape
// does not close it.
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
};

QTEST_MAIN(TestForm)
#include "test_form.moc"
