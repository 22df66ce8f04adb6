// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// Every button's work as the user waits for it: each handler run on its real window (offscreen),
// from the click to the last box, list line or page written. The goal is under 16 ms a
// handler (one frame), and under 100 ms for the longest report to PDF.
#include "new_mortgage/new_mortgage_window.h"
#include "payoff/payoff_window.h"
#include "refinance/refinance_window.h"
#include "schedules/amortization_window.h"
#include "schedules/biweekly_window.h"
#include "shell/application.h"
#include "tests/support/sample_loans.h"
#include "toolkit/message_dlg.h"
#include "toolkit/print_dialog.h"
#include "toolkit/printer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The run's windows, made in main after the Qt application and destroyed before it.
shell::Application* application = nullptr;

shell::Application& App() {
    return *application;
}

// A new mortgage of 50 years: the longest tables the limits allow (600 months; about 1 300
// bi-weekly payments).
void ComputeFiftyYearLoan() {
    new_mortgage::TForm1& form = *App().Form1;
    form.RadioButton1->click();
    form.Edit2->setText(QStringLiteral("250000"));
    form.Edit3->setText(QStringLiteral("6.5"));
    form.Edit4->setText(QStringLiteral("50"));
    form.Button8Click();
}

// Half the monthly payment every two weeks clears the 50-year loan early (874 payments); a
// half payment of exactly the bi-weekly interest keeps it running for every one of the
// 1 300 payments, and 1 301 lines.
void KeepBiWeeklyRunning() {
    App().state.loan.Payment = App().state.loan.Amount * App().state.loan.Rate / 26 / 100 * 2;
}

void BM_NewMortgageCompute(benchmark::State& state) {
    new_mortgage::TForm1& form = *App().Form1;
    const bool rate = state.range(0) == 1;
    (rate ? form.RadioButton3 : form.RadioButton1)->click();
    form.Edit1->setText(QStringLiteral("768.91"));
    form.Edit2->setText(QStringLiteral("100000"));
    form.Edit3->setText(QStringLiteral("8.5"));
    form.Edit4->setText(QStringLiteral("30"));
    for (auto _ : state) {
        form.Button8Click();
    }
    state.SetLabel(rate ? "find the rate" : "find the payment");
}
BENCHMARK(BM_NewMortgageCompute)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_AmortizationTableActivate(benchmark::State& state) {
    ComputeFiftyYearLoan();
    schedules::TForm2& form = *App().Form2;
    for (auto _ : state) {
        form.FormActivate();
    }
    state.SetLabel("600 lines");
}
BENCHMARK(BM_AmortizationTableActivate)->Unit(benchmark::kMillisecond);

void BM_BiWeeklyActivate(benchmark::State& state) {
    ComputeFiftyYearLoan();
    KeepBiWeeklyRunning();
    schedules::TForm6& form = *App().Form6;
    for (auto _ : state) {
        form.FormActivate();
    }
    state.SetLabel("1 301 lines");
}
BENCHMARK(BM_BiWeeklyActivate)->Unit(benchmark::kMillisecond);

void BM_RefinanceCompute(benchmark::State& state) {
    refinance::TForm4& form = *App().Form4;
    // "9 % into 7 %, 30 years" with a proposed life of 50 years instead.
    auto texts = sample_loans::kNineIntoSeven.typed; // Edit1 to Edit7, then Edit13
    texts[6] = "50";
    for (int box = 1; box <= 7; ++box) {
        form.Box(box)->setText(QString::fromLatin1(texts[static_cast<std::size_t>(box - 1)]));
    }
    form.Edit13->setText(QString::fromLatin1(texts[7]));
    for (auto _ : state) {
        form.Button1Click();
    }
    state.SetLabel("50-year proposed loan");
}
BENCHMARK(BM_RefinanceCompute)->Unit(benchmark::kMicrosecond);

void BM_PayoffCompute(benchmark::State& state) {
    payoff::TForm5& form = *App().Form5;
    form.Edit3->setText(QStringLiteral("8"));
    form.Edit5->setText(QStringLiteral("28"));
    form.Edit6->setText(QStringLiteral("20"));
    for (auto _ : state) {
        form.Button3Click();
    }
}
BENCHMARK(BM_PayoffCompute)->Unit(benchmark::kMicrosecond);

// The longest reports, each printed to a PDF file through the print dialog's confirmation:
// 0, the 50-year amortization table (600 rows, 12 pages); 1, the bi-weekly table of the same
// loan (874 rows, 17 pages); 2, the bi-weekly table that never clears (1 301 rows, 25 pages).
void BM_PrintToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const toolkit::ScopedPrintDialogHandler confirm([&](const toolkit::PrintDialogShown&) {
        return toolkit::PrintDialogAnswer{true, QString(), pdf};
    });
    ComputeFiftyYearLoan();
    const int report = static_cast<int>(state.range(0));
    if (report == 2) {
        KeepBiWeeklyRunning();
    }
    if (report == 0) {
        App().Form2->FormActivate();
    } else {
        App().Form6->FormActivate();
    }
    for (auto _ : state) {
        if (report == 0) {
            App().Form2->Button2Click();
        } else {
            App().Form6->Button2Click();
        }
    }
    const char* labels[] = {"50-year amortization report, 600 rows", "bi-weekly report, 874 rows",
                            "bi-weekly report, 1 301 rows"};
    state.SetLabel(labels[report]);
}
BENCHMARK(BM_PrintToPdf)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    shell::InitToolkit();
    const toolkit::ScopedDialogHandler answerOk(
        [](const toolkit::DialogShown&) { return toolkit::mrOk; });
    shell::Application windows;
    application = &windows;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
