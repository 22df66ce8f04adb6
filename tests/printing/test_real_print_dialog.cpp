// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// Qt's own print dialog on a real X server, driven as a user drives it, over the tests'
// private CUPS queues: no range of pages can be chosen, the whole report is printed, and the
// page setup the dialog makes leaves no margin but the printer's own border.
#include "cups_queues.h"
#include "pdf_reader.h"
#include "sample_reports.h"
#include "toolkit/print_dialog.h"
#include "toolkit/print_report.h"
#include "toolkit/printer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

using printing_test::ExtraQueue;
using printing_test::kQueue;
using printing_test::SampleReports;

namespace {

// The dialog's choices of what to print besides "Print all".
const char* const kRangeChoices[] = {"printRange",       "from",          "to",
                                     "pagesRadioButton", "pagesLineEdit", "printCurrentPage",
                                     "printSelection",   "pageSetCombo"};

// Every range choice of `dialog` that can be used, or a note that "Print all" is not chosen.
QStringList UsableRangeChoices(const QPrintDialog& dialog) {
    QStringList usable;
    for (const char* name : kRangeChoices) {
        const auto found = dialog.findChildren<QWidget*>(QString::fromLatin1(name));
        if (found.isEmpty()) {
            usable << QString("%1 missing").arg(name);
        }
        for (const QWidget* choice : found) {
            if (choice->isEnabled()) {
                usable << QString::fromLatin1(name);
            }
        }
    }
    const auto* all = dialog.findChild<QAbstractButton*>("printAll");
    if (all == nullptr || !all->isChecked()) {
        usable << "print all not chosen";
    }
    return usable;
}

QPushButton* ButtonCaptioned(const QPrintDialog& dialog, const QString& caption) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            return button;
        }
    }
    return nullptr;
}

// Runs `user` on the next print dialog once it is on the screen; it ends the dialog itself.
void WhenTheDialogShows(std::function<void(QPrintDialog&)> user) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, user] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        if (!QTest::qWaitForWindowExposed(dialog)) {
            dialog->reject();
            return;
        }
        user(*dialog);
    });
    poll->start(50);
}

QString PagesOf(const QString& pdf) {
    const QString info = printing_test::RunTool("pdfinfo", {pdf});
    const QRegularExpression pages(R"(Pages:\s+(\d+))");
    return pages.match(info).captured(1);
}

} // namespace

class RealPrintDialog : public QObject {
    Q_OBJECT
private slots:
    void init() {
        if (!QPrinterInfo::availablePrinterNames().contains(kQueue)) {
            QSKIP("no CUPS queue named PDF; run the tests under scripts/with-test-services.sh");
        }
    }
    void noRangeCanBeChosenAndTheWholeReportPrints();
    void theDialogsPageSetupLeavesNoMargin();
};

// Seen, the options shown, another printer picked and back, a click on "Pages from", and Qt
// enabling the range again on its own: the range choices stay disabled with "Print all"
// chosen, and the amortization report prints whole, from its title on page 1 to month 360 on
// its last page. It used to take a range 2-3 and print 2 of 7 pages.
void RealPrintDialog::noRangeCanBeChosenAndTheWholeReportPrints() {
    // Queues of its own, so that no other test's job is taken for this one's.
    ExtraQueue own(QStringLiteral("Quorvel-Dialog"));
    ExtraQueue second(QStringLiteral("Quorvel-Second"));
    QVERIFY(own.ok && second.ok);
    toolkit::Printer printer;
    printer.SelectPrinter(own.name);
    toolkit::TPrintDialog PrintDialog1;
    SampleReports samples;
    QStringList seen;
    WhenTheDialogShows([&](QPrintDialog& dialog) {
        seen << "shown: " + UsableRangeChoices(dialog).join(", ");
        if (QPushButton* options = ButtonCaptioned(dialog, "&Options >>")) {
            QTest::mouseClick(options, Qt::LeftButton);
        }
        auto* range = dialog.findChild<QAbstractButton*>("printRange");
        seen << QString("options: %1 %2")
                    .arg(range != nullptr && range->isVisible() ? "visible" : "hidden",
                         UsableRangeChoices(dialog).join(", "));
        auto* printers = dialog.findChild<QComboBox*>("printers");
        printers->setCurrentIndex(printers->findText(second.name));
        QTest::qWait(200);
        printers->setCurrentIndex(printers->findText(own.name));
        QTest::qWait(200);
        seen << "printer changed: " + UsableRangeChoices(dialog).join(", ");
        if (range != nullptr) {
            QTest::mouseClick(range, Qt::LeftButton, {}, QPoint(5, range->height() / 2));
            range->setEnabled(true);
        }
        QTest::qWait(200);
        seen << "range clicked and enabled: " + UsableRangeChoices(dialog).join(", ");
        QTest::mouseClick(ButtonCaptioned(dialog, "&Print"), Qt::LeftButton);
    });
    const QDateTime since = QDateTime::currentDateTime().addSecs(-1);
    QVERIFY(toolkit::PrintReport(nullptr, PrintDialog1, printer,
                                 samples.Body(SampleReports::Amortization)));
    QCOMPARE(seen, (QStringList{"shown: ", "options: visible ",
                                "printer changed: ", "range clicked and enabled: "}));
    QCOMPARE(printer.PrinterName(), own.name);

    const QString pdf = printing_test::WaitForOutput(own.name, since);
    QVERIFY(!pdf.isEmpty());
    const QList<printing_test::PrintedLine> lines =
        printing_test::PrintedLines(printing_test::Words(pdf));
    QVERIFY(!lines.isEmpty());
    const int pages = PagesOf(pdf).toInt();
    QVERIFY2(pages >= 2, qPrintable(PagesOf(pdf)));
    const auto title = std::find_if(lines.begin(), lines.end(), [](const auto& line) {
        return line.words.first().text == "Quorvel";
    });
    QVERIFY(title != lines.end());
    QCOMPARE(title->page, 1);
    const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const auto& line) {
        return line.words.first().text == "360";
    });
    QVERIFY(last != lines.rend());
    QCOMPARE(last->page, pages);
    QFile::remove(pdf);
}

// The dialog's page setup puts 10 pt (3.53 mm) margins on the page; the job still has none but
// the printer's own border (none for cups-pdf), so the pay-off report's rate lines start 20
// Courier blanks, 144 pt, from the paper's edge.
void RealPrintDialog::theDialogsPageSetupLeavesNoMargin() {
    ExtraQueue own(QStringLiteral("Quorvel-Dialog"));
    QVERIFY(own.ok);
    toolkit::Printer printer;
    printer.SelectPrinter(own.name);
    toolkit::TPrintDialog PrintDialog1;
    SampleReports samples;
    WhenTheDialogShows([](QPrintDialog& dialog) {
        QTest::mouseClick(ButtonCaptioned(dialog, "&Print"), Qt::LeftButton);
    });
    const QDateTime since = QDateTime::currentDateTime().addSecs(-1);
    QVERIFY(
        toolkit::PrintReport(nullptr, PrintDialog1, printer, samples.Body(SampleReports::Payoff)));
    const QString pdf = printing_test::WaitForOutput(own.name, since);
    QVERIFY(!pdf.isEmpty());
    const QList<printing_test::Word> rate = printing_test::LineStartingWith(pdf, "Current");
    QVERIFY(!rate.isEmpty());
    QVERIFY2(qAbs(rate.first().xMin - 144.0) < 1.0, qPrintable(QString::number(rate.first().xMin)));
    QFile::remove(pdf);
}

QTEST_MAIN(RealPrintDialog)
#include "test_real_print_dialog.moc"
