// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// Export CSV through Qt's own save-file dialog on a real X server, as a user answers it: the
// dialog offers the file type "CSV, decimal comma", and choosing it writes the table with
// semicolons and decimal commas. QUORVEL_SCREENSHOTS=DIR keeps a picture of the dialog.
#include "schedules/amortization_window.h"
#include "toolkit/fonts.h"
#include "toolkit/printer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestExportCsvDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { toolkit::InstallFontSubstitutions(); }

    void choosingDecimalCommaWritesItsCsv() {
        core::Loan loan;
        loan.Amount = 1000;
        loan.Rate = 12;
        loan.Payment = 100;
        loan.Life = 1;
        schedules::ScheduleGlobals schedule;
        toolkit::Printer printer;
        schedules::TForm2 form(loan, schedule, printer);
        form.Show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTemporaryDir folder;
        const QString path = folder.filePath("decimal-comma.csv");
        QStringList offered;
        bool typed = false;
        bool givenUp = false;
        QElapsedTimer sinceTyped;
        // The dialog runs its own loop: it is answered from a timer while it is up. Return is
        // pressed again while the dialog stays (the name's completer may take the first one),
        // and after ten seconds the dialog is cancelled, so the test ends whatever the dialog
        // does.
        QTimer answer;
        answer.setInterval(50);
        connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) {
                return;
            }
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (typed && sinceTyped.elapsed() > 10000) {
                givenUp = true;
                dialog->reject();
                return;
            }
            if (typed || name == nullptr) {
                if (name != nullptr) {
                    QTest::keyClick(name, Qt::Key_Return);
                } else if (!typed) {
                    typed = true;
                    sinceTyped.start();
                }
                return;
            }
            typed = true;
            sinceTyped.start();
            offered = dialog->nameFilters();
            dialog->selectNameFilter("CSV, decimal comma (*.csv)");
            // The file name typed over the one suggested, as a user types it.
            name->selectAll();
            QTest::keyClicks(name, path);
            if (const QString dir = qEnvironmentVariable("QUORVEL_SCREENSHOTS"); !dir.isEmpty()) {
                QTest::qWait(200);
                dialog->grab().save(dir + "/export-csv-dialog.png");
            }
            QTest::keyClick(name, Qt::Key_Return);
        });
        answer.start();
        form.List().ExportCsv();
        answer.stop();
        QVERIFY2(typed, "no file dialog with a file name box came up");
        QVERIFY2(!givenUp, "the file dialog did not take the typed name");
        QCOMPARE(offered,
                 (QStringList{"CSV files (*.csv)", "CSV, decimal comma (*.csv)", "All files (*)"}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList records = QString::fromLatin1(file.readAll()).split('\n');
        QCOMPARE(records.at(0),
                 QString("Month;Beginning Balance;Principal;Interest;Ending Balance"));
        QCOMPARE(records.at(1), QString("1;1000,00;90,00;10,00;910,00"));
    }
};

QTEST_MAIN(TestExportCsvDialog)
#include "test_export_csv_dialog.moc"
