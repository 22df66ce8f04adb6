// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// How long Save Report as PDF of a long table keeps its dialog on the screen: the bi-weekly
// window of 250 000 at 6.5 % paid 1 272.35 a month over 70 years (1 619 lines) on a real X
// server, a dialog as large as the file dialog over it that closes as the user would answer,
// and the time from the dialog's close to the window's next paint (the moment the screen is
// clean again), and to the PDF written. Run it on Xvfb: bench/bench-save-dialog.sh.
#include "core/loan.h"
#include "schedules/biweekly_window.h"
#include "schedules/schedule_globals.h"
#include "toolkit/printer.h"
#include "toolkit/save_file_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Notes the first paint or expose of `window` once armed.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* window) : window_(window) {}
    void Arm(const QElapsedTimer* clock) {
        clock_ = clock;
        paintedAt_ = -1;
    }
    qint64 PaintedAt() const { return paintedAt_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window's own repaint, or the expose whose handling puts its picture back.
        const bool paint = event->type() == QEvent::Paint && watched->isWidgetType() &&
                           static_cast<QWidget*>(watched)->window() == window_;
        const bool expose = event->type() == QEvent::Expose && watched == window_->windowHandle();
        if (clock_ && paintedAt_ < 0 && (paint || expose)) {
            paintedAt_ = clock_->nsecsElapsed();
        }
        return false;
    }

private:
    QWidget* window_;
    const QElapsedTimer* clock_ = nullptr;
    qint64 paintedAt_ = -1;
};

void Report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s %7.1f %7.1f %7.1f\n", what, ms.front(), ms[ms.size() / 2], ms.back());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    core::Loan loan;
    loan.Amount = 250000;
    loan.Rate = 6.5;
    loan.Payment = 1272.35;
    loan.Life = 70;
    loan.SumOfPayments = loan.Payment * (loan.Life * 12);
    schedules::ScheduleGlobals schedule;
    schedules::BiWeeklyGlobals biWeekly;
    core::WorkCells cells;
    toolkit::Printer printer;
    schedules::TForm6 form(loan, schedule, biWeekly, cells, printer);
    form.show();
    form.FormActivate();
    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    PaintWatch watch(&form);
    app.installEventFilter(&watch);
    QElapsedTimer clock;

    std::vector<double> toPaint;
    std::vector<double> toFile;
    for (int round = 0; round < rounds + 2; ++round) {
        QFile::remove(path);
        QEventLoop settle;
        QTimer::singleShot(200, &settle, &QEventLoop::quit);
        settle.exec();
        const toolkit::ScopedSaveFileHandler answer([&](const QString&) {
            QDialog dialog(&form);
            dialog.resize(form.width() - 40, form.height() - 60);
            dialog.move(form.geometry().topLeft() + QPoint(20, 30));
            QTimer::singleShot(150, &dialog, &QDialog::accept);
            dialog.exec();
            clock.start(); // the dialog is gone from the screen from here
            watch.Arm(&clock);
            return path;
        });
        form.SaveReportPdf();
        // The PDF is written in this call or soon after it; the paint follows the dialog.
        double written = QFileInfo::exists(path) ? clock.nsecsElapsed() / 1e6 : -1;
        QElapsedTimer wait;
        wait.start();
        while ((watch.PaintedAt() < 0 || written < 0) && wait.elapsed() < 5000) {
            app.processEvents(QEventLoop::AllEvents, 1);
            if (written < 0 && QFileInfo::exists(path)) {
                written = clock.nsecsElapsed() / 1e6;
            }
        }
        const qint64 painted = watch.PaintedAt();
        watch.Arm(nullptr);
        if (round >= 2) { // the first rounds warm up
            toPaint.push_back(painted / 1e6);
            toFile.push_back(written);
        }
    }
    std::printf("%d lines; %d rounds (ms from the dialog's close)\n", form.ListBox1->count(),
                rounds);
    std::printf("%-34s %7s %7s %7s\n", "", "min", "median", "max");
    Report("window painted again", toPaint);
    Report("PDF written", toFile);
    return 0;
}
