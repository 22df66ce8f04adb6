// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The Loan Costs window on a real X server, as CTest runs it on a 1366 x 768 screen at 125 %
// (scripts/with-xvfb.sh --size 1366x768, QT_SCALE_FACTOR=1.25), with and without a window
// manager: it opens from the new-mortgage window's menu, the desktop knows it by its caption,
// and the whole window, frame and title bar too, is on the screen. With QUORVEL_SCREENSHOTS
// set to a folder, the screen is saved there as loan-costs-WxH-SCALE-WM.png.
#include "loan_costs/loan_costs_window.h"
#include "new_mortgage/new_mortgage_window.h"
#include "shell/application.h"
#include "tests/loan_costs/window_loans.h"
#include "tests/support/dialog_script.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

class TestLoanCostsWindowXcb : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shell::InitToolkit(); }

    void opensCaptionedAndFitsTheScreen() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        test_support::DialogScript dialogs;
        shell::Application app;
        new_mortgage::TForm1& form1 = *app.Form1;
        form1.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form1));
        form1.RadioButton1->click();
        form1.Edit2->setText(QString::fromLatin1(window_loans::kScreenshot.amount));
        form1.Edit3->setText(QString::fromLatin1(window_loans::kScreenshot.rate));
        form1.Edit4->setText(QString::fromLatin1(window_loans::kScreenshot.life));
        form1.Button8Click();
        form1.LoanCostsAction->trigger();
        loan_costs::TLoanCosts* costs = app.LoanCosts.get();
        QVERIFY(costs);
        QVERIFY(QTest::qWaitForWindowExposed(costs));
        for (const auto& [box, text] : window_loans::kScreenshot.more) {
            costs->InputBox(box)->setText(QString::fromLatin1(text));
        }
        costs->Compute();
        QCOMPARE(dialogs.Texts(), QStringList{});

        // The caption as the desktop reads it from the window's own property.
        QCOMPARE(costs->windowHandle()->title(), QString("Loan Costs"));
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(costs->winId()),
                     QStringLiteral("_NET_WM_NAME")});
        QVERIFY(xprop.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(xprop.readAllStandardOutput()).trimmed(),
                 QString("_NET_WM_NAME(UTF8_STRING) = \"Loan Costs\""));

        // The whole window on the screen: with a window manager, once its frame is known.
        const bool managed = qgetenv("QUORVEL_WM") == "openbox";
        if (managed) {
            QTRY_VERIFY_WITH_TIMEOUT(costs->frameGeometry().top() < costs->geometry().top(), 10000);
        }
        QScreen* screen = costs->screen();
        const QRect frame = costs->frameGeometry();
        QVERIFY2(screen->availableGeometry().contains(frame),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(screen->availableGeometry().width())
                                .arg(screen->availableGeometry().height())));

        const QString folder = qEnvironmentVariable("QUORVEL_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
            const QString name = QStringLiteral("loan-costs-%1x%2-%3-%4.png")
                                     .arg(pixels.width())
                                     .arg(pixels.height())
                                     .arg(qRound(screen->devicePixelRatio() * 100))
                                     .arg(managed ? QStringLiteral("wm") : QStringLiteral("bare"));
            QTest::qWait(200);
            QVERIFY(screen->grabWindow(0).save(QDir(folder).filePath(name)));
        }
    }
};

QTEST_MAIN(TestLoanCostsWindowXcb)
#include "test_loan_costs_window_xcb.moc"
