// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// Writes a PNG of every window after the road of a typical use, for looking at them as a user
// would: quorvel-screenshots OUTDIR
#include "loan_costs/loan_costs_window.h"
#include "new_mortgage/new_mortgage_window.h"
#include "payoff/payoff_window.h"
#include "refinance/break_even_chart.h"
#include "refinance/refinance_window.h"
#include "schedules/amortization_window.h"
#include "schedules/biweekly_window.h"
#include "shell/about_box.h"
#include "shell/application.h"
#include "shell/main_menu_window.h"
#include "tests/loan_costs/window_loans.h"
#include "tests/support/sample_loans.h"
#include "toolkit/message_dlg.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

void Save(QWidget* window, const QDir& dir, const QString& name) {
    window->show();
    QCoreApplication::processEvents();
    window->grab().save(dir.filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    shell::InitToolkit();
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    QDir().mkpath(dir.path());
    const toolkit::ScopedDialogHandler answerOk(
        [](const toolkit::DialogShown&) { return toolkit::mrOk; });

    shell::Application application;
    Save(application.Form3, dir, QStringLiteral("form3-main-menu"));
    Save(application.AboutBox, dir, QStringLiteral("about-box"));

    new_mortgage::TForm1& form1 = *application.Form1;
    form1.Show();
    Save(&form1, dir, QStringLiteral("form1-start"));
    form1.RadioButton1->click();
    form1.Edit2->setText(QStringLiteral("100000"));
    form1.Edit3->setText(QStringLiteral("8.5"));
    form1.Edit4->setText(QStringLiteral("30"));
    Save(&form1, dir, QStringLiteral("form1-chosen"));
    form1.Button8Click();
    Save(&form1, dir, QStringLiteral("form1-computed"));

    form1.Button5Click();
    Save(application.Form2, dir, QStringLiteral("form2-amortization"));
    form1.Button1Click();
    Save(application.Form6, dir, QStringLiteral("form6-bi-weekly"));

    // The loan's costs, opened from the new-mortgage window's menu for a loan of its own.
    form1.Edit2->setText(QString::fromLatin1(window_loans::kScreenshot.amount));
    form1.Edit3->setText(QString::fromLatin1(window_loans::kScreenshot.rate));
    form1.Edit4->setText(QString::fromLatin1(window_loans::kScreenshot.life));
    form1.Button8Click();
    form1.LoanCostsAction->trigger();
    loan_costs::TLoanCosts& costs = *application.LoanCosts;
    for (const auto& [box, text] : window_loans::kScreenshot.more) {
        costs.InputBox(box)->setText(QString::fromLatin1(text));
    }
    costs.Compute();
    Save(&costs, dir, QStringLiteral("loan-costs"));

    refinance::TForm4& form4 = *application.Form4;
    form4.Show();
    Save(&form4, dir, QStringLiteral("form4-start"));
    const auto& refinanceTexts = sample_loans::kNineIntoSeven.typed; // Edit1..Edit7, Edit13
    for (int box = 1; box <= 7; ++box) {
        form4.Box(box)->setText(QString::fromLatin1(refinanceTexts[box - 1]));
    }
    form4.Edit13->setText(QString::fromLatin1(refinanceTexts[7]));
    form4.Button1Click();
    Save(&form4, dir, QStringLiteral("form4-computed"));
    form4.ShowBreakEven();
    form4.Chart()->resize(720, 480);
    Save(form4.Chart(), dir, QStringLiteral("break-even"));
    // A dearer payment over a shorter life, paid back only once the new loan has ended.
    form4.Box(2)->setText(QStringLiteral("8"));
    form4.Box(6)->setText(QStringLiteral("6600"));
    form4.Box(7)->setText(QStringLiteral("10"));
    form4.Edit13->setText(QStringLiteral("7"));
    form4.Button1Click();
    Save(form4.Chart(), dir, QStringLiteral("break-even-late"));
    // No cash outlay, but the same dearer payment: the savings start below zero.
    form4.Box(6)->setText(QStringLiteral("0"));
    form4.Button1Click();
    Save(form4.Chart(), dir, QStringLiteral("break-even-no-outlay"));

    payoff::TForm5& form5 = *application.Form5;
    form5.Show();
    form5.Edit3->setText(QStringLiteral("8"));
    form5.Edit5->setText(QStringLiteral("28"));
    form5.Edit6->setText(QStringLiteral("20"));
    form5.Button3Click();
    Save(&form5, dir, QStringLiteral("form5-computed"));
    return 0;
}
