// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The Print buttons of the schedule windows: the loan, the window's results and the table,
// computed again from the figures the window's last build left.
#include "pdf_reader.h"
#include "print_dialog_script.h"
#include "schedules/amortization_window.h"
#include "schedules/biweekly_window.h"
#include "tests/support/dialog_script.h"
#include "tests/support/sample_loans.h"
#include "toolkit/printer.h"

#include <QTemporaryDir>
#include <QtTest>

class SchedulePrintButtons : public QObject {
    Q_OBJECT
private slots:
    void init() {
        printer = std::make_unique<toolkit::Printer>();
        boxes = std::make_unique<test_support::DialogScript>();
        dialogs = std::make_unique<test_support::PrintDialogScript>();
        // Its amortization has 12 months.
        using sample_loans::Value;
        const sample_loans::StoredLoan& sample = sample_loans::kThirteenPercentForAYear;
        loan.Amount = Value(sample.amount);
        loan.Rate = Value(sample.rate);
        loan.Payment = Value(sample.payment);
        loan.Life = Value(sample.life);
        loan.SumOfPayments = 1200;
    }
    void cleanup() {
        QCOMPARE(boxes->Unexpected(), 0);
        QCOMPARE(dialogs->Unexpected(), 0);
        dialogs.reset();
        boxes.reset();
    }

    void amortizationWindow();
    void biWeeklyWindow();

private:
    QTemporaryDir folder;
    core::Loan loan;
    core::WorkCells cells;
    schedules::ScheduleGlobals schedule;
    schedules::BiWeeklyGlobals biWeekly;
    std::unique_ptr<toolkit::Printer> printer;
    std::unique_ptr<test_support::DialogScript> boxes;
    std::unique_ptr<test_support::PrintDialogScript> dialogs;
};

void SchedulePrintButtons::amortizationWindow() {
    schedules::TForm2 form(loan, schedule, *printer);
    form.FormActivate();
    dialogs->ConfirmPdf(folder.filePath("amortization.pdf"));
    form.Button2->click();
    const QStringList text = printing_test::LayoutLines(folder.filePath("amortization.pdf"));
    QVERIFY(text.contains("Payment per Period* $ 100.00"));
    QVERIFY(text.contains("Month Balance Payment Payment Balance"));
    // 1000 at 13 percent: 10.83 interest and 89.17 principal in the first month.
    QVERIFY(text.contains("1 1000.00 89.17 10.83 910.83"));
    // Eleven payments clear it; the twelfth month prints zeros.
    QVERIFY(text.contains("12 0.00 0.00 0.00 0.00"));
}

void SchedulePrintButtons::biWeeklyWindow() {
    schedules::TForm6 form(loan, schedule, biWeekly, cells, *printer);
    form.FormActivate();
    dialogs->ConfirmPdf(folder.filePath("biweekly.pdf"));
    form.Button2->click();
    const QStringList text = printing_test::LayoutLines(folder.filePath("biweekly.pdf"));
    // The window's three boxes, as pdftotext reads the report's lines.
    const sample_loans::StoredLoan& sample = sample_loans::kThirteenPercentForAYear;
    const auto read = [](std::string label, const char* box) {
        return QString::fromStdString(sample_loans::Squeezed(label + box));
    };
    QVERIFY(text.contains(read("Bi-Weekly Payment* $", sample.biWeeklyPayment)));
    QVERIFY(text.contains(read("Life of Mortgage in years", sample.biWeeklyLife)));
    QVERIFY(text.contains(read("Sum of all payments $", sample.biWeeklySum)));
    QVERIFY(text.contains("1 1000.00 45.00 5.00 955.00"));
    QVERIFY(!text.filter(QRegularExpression("^22 .* 0\\.00$")).isEmpty());
}

QTEST_MAIN(SchedulePrintButtons)
#include "test_schedule_print_buttons.moc"
