// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// Writes PNGs of the schedule windows after the sample loans of tests/support/sample_loans.h, for
// looking at them as a user would: quorvel-schedule-screenshots OUTDIR. With KEEP_OPEN=MILLISECONDS
// the Extra Payments window stays open that long at the end, so that a grab of a real X server's
// screen can be taken from outside.
#include "schedules/amortization_window.h"
#include "schedules/balance_chart.h"
#include "schedules/biweekly_window.h"
#include "schedules/extra_payments_window.h"
#include "tests/schedules/schedule_recorder.h"
#include "toolkit/fonts.h"
#include "toolkit/message_dlg.h"
#include "toolkit/print_dialog.h"
#include "toolkit/printer.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace {

void Save(QWidget& window, const QDir& dir, const QString& name) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        qWarning("%s did not become active", qPrintable(name));
    }
    QCoreApplication::processEvents();
    window.grab().save(dir.filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char** argv) {
    using schedules_test::LoanOf;
    QApplication app(argc, argv);
    toolkit::InstallFontSubstitutions();
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    QDir().mkpath(dir.path());

    schedules::ScheduleGlobals schedule;
    schedules::BiWeeklyGlobals biWeekly;
    core::WorkCells cells;

    core::Loan loan = LoanOf(1000, 12, 100, 1);
    toolkit::Printer printer;
    schedules::TForm2 form2(loan, schedule, printer);
    Save(form2, dir, QStringLiteral("form2-twelve-percent-for-a-year"));
    loan = LoanOf(100000, 8.5L, 768.91L, 30);
    form2.Close();
    // Shown again with no other window to come from, it is activated as a user's return to it
    // would activate it, and builds the new loan's table.
    form2.Show();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form2, &activate);
    Save(form2, dir, QStringLiteral("form2-thirty-years"));
    form2.List().ShowChart();
    schedules::BalanceChart& chart = *form2.List().Chart();
    QCoreApplication::processEvents();
    const QPointF at(chart.width() * 0.4, chart.height() * 0.5);
    QMouseEvent move(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
    chart.grab().save(dir.filePath(QStringLiteral("chart-thirty-years.png")));
    // Printed to a PDF through a print dialog that answers at once.
    {
        const toolkit::ScopedPrintDialogHandler confirm([&dir](const toolkit::PrintDialogShown&) {
            return toolkit::PrintDialogAnswer{true, QString(),
                                              dir.filePath("chart-thirty-years.pdf")};
        });
        chart.PrintChart();
    }
    chart.resize(380, 300);
    chart.grab().save(dir.filePath(QStringLiteral("chart-thirty-years-small.png")));
    chart.close();
    form2.ListBox1->scrollToBottom();
    form2.ListBox1->setCurrentRow(357);
    Save(form2, dir, QStringLiteral("form2-thirty-years-end"));
    form2.Close();

    loan = LoanOf(1000, 13, 100, 1);
    schedules::TForm6 form6(loan, schedule, biWeekly, cells, printer);
    Save(form6, dir, QStringLiteral("form6-thirteen-percent-for-a-year"));
    form6.List().ShowChart();
    QCoreApplication::processEvents();
    form6.List().Chart()->grab().save(dir.filePath(QStringLiteral("chart-bi-weekly.png")));

    // The Extra Payments window, opened from the table of the 30-year loan.
    loan = LoanOf(100000, 8.5L, 768.91L, 30);
    loan.SumOfPayments = 276807.6L;
    Save(form2, dir, QStringLiteral("form2-extra-payments-source"));
    form2.ShowExtraPayments();
    schedules::TExtraPayments& extra = *form2.ExtraPayments();
    Save(extra, dir, QStringLiteral("extra-payments-empty"));

    extra.MonthlyExtraBox->setText(QStringLiteral("100"));
    extra.YearlyExtraBox->setText(QStringLiteral("1000"));
    extra.YearlyMonthBox->setText(QStringLiteral("12"));
    extra.OneTime[0].month->setText(QStringLiteral("60"));
    extra.OneTime[0].amount->setText(QStringLiteral("5000"));
    extra.Compute();
    Save(extra, dir, QStringLiteral("extra-payments-computed"));

    // A refused box: the error box is recorded, and the box it names has the focus.
    QString message;
    {
        const toolkit::ScopedDialogHandler answer([&message](const toolkit::DialogShown& shown) {
            message = shown.caption + QStringLiteral(": ") + shown.text;
            return toolkit::mrOk;
        });
        extra.OneTime[1].amount->setText(QStringLiteral("1,000"));
        extra.OneTime[1].month->setText(QStringLiteral("24"));
        extra.Compute();
    }
    qInfo("error box: %s; focus: %s", qPrintable(message),
          qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                 : QStringLiteral("none")));
    Save(extra, dir, QStringLiteral("extra-payments-refused"));
    extra.OneTime[1].amount->setText(QStringLiteral("1000"));
    extra.Compute();

    extra.List().ShowChart();
    Save(*extra.List().Chart(), dir, QStringLiteral("extra-payments-chart"));
    // One large one-time payment: the monthly parts keep the plot, the lump is marked.
    for (toolkit::TEdit* box : {extra.MonthlyExtraBox, extra.YearlyExtraBox, extra.YearlyMonthBox,
                                extra.OneTime[1].month, extra.OneTime[1].amount}) {
        box->clear();
    }
    extra.OneTime[0].amount->setText(QStringLiteral("10000"));
    extra.Compute();
    Save(*extra.List().Chart(), dir, QStringLiteral("extra-payments-chart-lump"));
    // The table reads another loan: the figures go, and the list and the chart say why.
    loan = LoanOf(100000, 8, 950, 15);
    form2.activateWindow();
    if (!QTest::qWaitForWindowActive(&form2)) {
        qWarning("the table did not become active");
    }
    Save(extra, dir, QStringLiteral("extra-payments-other-loan"));
    Save(*extra.List().Chart(), dir, QStringLiteral("extra-payments-chart-other-loan"));
    extra.Compute();
    if (qEnvironmentVariableIsSet("KEEP_OPEN")) {
        extra.List().Chart()->hide();
        extra.raise();
        extra.activateWindow();
        QTimer::singleShot(qEnvironmentVariableIntValue("KEEP_OPEN"), &app, &QApplication::quit);
        return QApplication::exec();
    }
    return 0;
}
