// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// Start-up, the main menu, the close query and the About box.
#include "core/product.h"
#include "new_mortgage/new_mortgage_window.h"
#include "payoff/payoff_window.h"
#include "refinance/refinance_window.h"
#include "schedules/amortization_window.h"
#include "schedules/biweekly_window.h"
#include "shell/about_box.h"
#include "shell/application.h"
#include "shell/main_menu_window.h"
#include "tests/support/dialog_script.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

QList<QWidget*> WindowsOf(const shell::Application& app) {
    QList<QWidget*> windows;
    for (toolkit::TForm* window : app.Windows()) {
        windows << window;
    }
    return windows;
}

} // namespace

class TestShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shell::InitToolkit(); }

    void init() {
        app_ = std::make_unique<shell::Application>();
        app_->Form3->Show();
        QVERIFY(QTest::qWaitForWindowExposed(app_->Form3));
    }
    void cleanup() {
        QCOMPARE(dialogs_.Unexpected(), 0);
        dialogs_.Clear();
        app_.reset();
    }

    void startUpShowsOnlyTheMainMenuAndZeroFigures() {
        const QStringList names{"Form3", "Form1", "Form2", "Form4", "Form5", "AboutBox", "Form6"};
        const QList<QWidget*> windows = WindowsOf(*app_);
        for (int i = 0; i < windows.size(); ++i) {
            QCOMPARE(windows[i]->objectName(), names[i]);
            QCOMPARE(windows[i]->isVisible(), i == 0);
        }
        QCOMPARE(app_->state.loan.Rate.value(), 0.0L);
        QCOMPARE(app_->Form3->windowTitle(), QString("Quorvel   ") + core::kVersionTag);
        QCOMPARE(app_->Form3->size(), QSize(444, 333));
    }

    void menuButtonsShowTheirWindows_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("new mortgage") << "Button1"
                                      << "Form1";
        QTest::newRow("refinance") << "Button2"
                                   << "Form4";
        QTest::newRow("pay off") << "Button3"
                                 << "Form5";
        QTest::newRow("about") << "Button5"
                               << "AboutBox";
    }
    void menuButtonsShowTheirWindows() {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QWidget* target = nullptr;
        for (QWidget* w : WindowsOf(*app_)) {
            if (w->objectName() == window) {
                target = w;
            }
        }
        QVERIFY(target);
        auto* pushButton = app_->Form3->findChild<QPushButton*>(button);
        QVERIFY(pushButton);
        pushButton->click();
        QVERIFY(target->isVisible());
        // Pressed again while visible: the window is neither moved nor rebuilt.
        target->move(target->pos() + QPoint(7, 5));
        const QPoint moved = target->pos();
        pushButton->click();
        QCOMPARE(target->pos(), moved);
        QVERIFY(target->isVisible());
    }

    void closedWindowReappearsWithItsTexts() {
        app_->Form3->Button1->click();
        app_->Form1->Edit2->setText("123");
        app_->Form1->close();
        QVERIFY(!app_->Form1->isVisible());
        app_->Form3->Button1->click();
        QCOMPARE(app_->Form1->Edit2->text(), QString("123"));
    }

    void quitAsksAndNoKeepsEverything() {
        app_->Form3->Button1->click();
        app_->Form3->Button5->click();
        dialogs_.Answer(toolkit::mrNo);
        app_->Form3->Button4->click();
        QCOMPARE(dialogs_.Texts(), QStringList{"Are you sure?"});
        const toolkit::DialogShown& asked = dialogs_.Shown().front();
        QCOMPARE(asked.type, toolkit::mtConfirmation);
        QCOMPARE(asked.caption, QString("Confirm"));
        QCOMPARE(asked.buttons, toolkit::mbYes | toolkit::mbNo);
        QVERIFY(app_->Form3->isVisible() && app_->Form1->isVisible() &&
                app_->AboutBox->isVisible());
        // The box closed by its title bar answers none: still running.
        dialogs_.Answer(toolkit::mrNone);
        app_->Form3->close();
        QVERIFY(app_->Form3->isVisible());
    }

    void yesEndsTheRunWithEveryWindow() {
        app_->Form3->Button1->click();
        dialogs_.Answer(toolkit::mrYes);
        QTimer::singleShot(0, app_->Form3, [this] { app_->Form3->Button4->click(); });
        // The event loop ends with status 0 when the main window has closed.
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(dialogs_.Texts(), QStringList{"Are you sure?"});
        QVERIFY(!app_->Form3->isVisible());
    }

    // The application's own start: the main menu first, the six others right after its first
    // paint, in their order, before any click can reach the menu.
    void mainWindowFirstCreatesTheOthersAfterItsFirstPaint() {
        shell::Application app(shell::Application::Start::MainWindowFirst);
        QVERIFY(app.Form3 && !app.Form1);
        shell::ShowMainWindow(app);
        QVERIFY(QTest::qWaitForWindowExposed(app.Form3));
        QTRY_VERIFY(app.Form6 != nullptr);
        const QList<toolkit::TForm*> windows = app.Windows();
        for (int i = 1; i < windows.size(); ++i) {
            QVERIFY(windows[i] && !windows[i]->isVisible());
        }
        app.Form3->Button2->click();
        QVERIFY(app.Form4->isVisible());
    }

    // The road of a typical use by keyboard alone: Alt+N opens the new-mortgage window, Alt+P
    // chooses the payment, Tab moves through the boxes, Enter computes, Alt+T shows the table.
    void typicalUseByKeyboardAlone() {
        QWidget* menu = app_->Form3;
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QTest::keyClick(menu, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(app_->Form1->isVisible());
        new_mortgage::TForm1* form = app_->Form1;
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(form, Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(form->RadioButton1->isChecked());
        form->Edit2->setFocus();
        QTest::keyClicks(form->Edit2, "100000");
        QTest::keyClick(form->Edit2, Qt::Key_Tab);
        QVERIFY(form->Edit3->hasFocus());
        QTest::keyClicks(form->Edit3, "8.5");
        QTest::keyClick(form->Edit3, Qt::Key_Tab);
        QTest::keyClicks(form->Edit4, "30");
        QTest::keyClick(form->Edit4, Qt::Key_Return);
        QCOMPARE(form->Edit1->text(), QString("    768.91"));
        QCOMPARE(form->Edit5->text(), QString(" 276808.85"));
        QTest::keyClick(form, Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(app_->Form2->isVisible());
        QTRY_COMPARE(app_->Form2->ListBox1->count(), 360);
        QVERIFY(dialogs_.Shown().isEmpty());
    }

    void aboutBoxOkHidesIt() {
        app_->Form3->Button5->click();
        QVERIFY(app_->AboutBox->isVisible());
        QCOMPARE(app_->AboutBox->windowTitle(), QString("About"));
        QCOMPARE(app_->AboutBox->Version->text(), QString(core::kVersionText));
        QVERIFY(!app_->AboutBox->ProgramIcon->pixmap().isNull());
        app_->AboutBox->OKButton->click();
        QVERIFY(!app_->AboutBox->isVisible());
        QVERIFY(app_->Form3->isVisible());
    }

private:
    test_support::DialogScript dialogs_;
    std::unique_ptr<shell::Application> app_;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestShell test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_shell.moc"
