// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The Print buttons of the windows: after a Compute, Print asks for a printer and prints the
// window's report from the figures as they stand.
#include "new_mortgage/new_mortgage_window.h"
#include "payoff/payoff_window.h"
#include "pdf_reader.h"
#include "print_dialog_script.h"
#include "refinance/refinance_window.h"
#include "sample_lines.h"
#include "tests/support/dialog_script.h"
#include "tests/support/sample_loans.h"
#include "toolkit/printer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Fills in a window as a user would, clicks its compute button and then its print button, and
// reads the PDF back as lines of text. The loan and the cells are local to each test and handed to
// the form, while the printer, the two dialog scripts and the folder are members. Answers must be
// queued in the dialog script before the click that opens the dialog, because click() returns only
// after the handler has run. After each test the scripts are asked whether anything unexpected
// came up.
class PrintButtons : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // QtTest runs the test functions on one object, so a new printer here keeps a printer
        // chosen in one test from being offered in the next.
        printer = std::make_unique<toolkit::Printer>();
        boxes = std::make_unique<test_support::DialogScript>();
        dialogs = std::make_unique<test_support::PrintDialogScript>();
    }
    void cleanup() {
        QCOMPARE(boxes->Unexpected(), 0);
        QCOMPARE(dialogs->Unexpected(), 0);
        // Released here, after their counts are read: an assignment in init() would build the new
        // script while the old one still existed.
        dialogs.reset();
        boxes.reset();
    }

    void newMortgageWindow();
    void refinanceWindow();
    void payoffWindow();

private:
    QStringList PrintedLines(const QString& name) {
        return printing_test::LayoutLines(folder.filePath(name));
    }

    QTemporaryDir folder;
    std::unique_ptr<toolkit::Printer> printer;
    std::unique_ptr<test_support::DialogScript> boxes;
    std::unique_ptr<test_support::PrintDialogScript> dialogs;
};

void PrintButtons::newMortgageWindow() {
    core::Loan loan;
    core::WorkCells cells;
    core::RateSearchCells search;
    new_mortgage::TForm1 form(loan, cells, search, *printer);
    form.RadioButton1->click(); // find the payment
    form.Edit2->setText(sample_loans::kEightPercentThirtyYears.amount);
    form.Edit3->setText(sample_loans::kEightPercentThirtyYears.rate);
    form.Edit4->setText(sample_loans::kEightPercentThirtyYears.life);
    form.Button8->click();
    // A click on a disabled button does nothing, so without this check the cancel below would pass
    // even if no dialog had opened.
    QVERIFY(form.Button6->isEnabled());

    dialogs->Cancel();
    form.Button6->click();
    QVERIFY(!QFile::exists(folder.filePath("mortgage.pdf")));

    dialogs->ConfirmPdf(folder.filePath("mortgage.pdf"));
    form.Button6->click();
    const QStringList text = PrintedLines("mortgage.pdf");
    QVERIFY(text.contains(printing_test::EightPercentPaymentLine()));
    QVERIFY(text.contains("Interest Rate per Year 8.00%"));
}

void PrintButtons::refinanceWindow() {
    core::Loan loan;
    core::WorkCells cells;
    refinance::RefinanceFigures figures;
    refinance::TForm4 form(loan, cells, figures, *printer);
    const auto& typed = sample_loans::kNineIntoSeven.typed; // Edit1 to Edit7, then Edit13
    // Boxes count from 1 and the typed values from 0: box 7 takes typed[6], which leaves typed[7]
    // for Edit13.
    for (int box = 1; box <= 7; ++box) {
        form.Box(box)->setText(typed[box - 1]);
    }
    form.Edit13->setText(typed[7]);
    form.Button1->click();
    QVERIFY(form.Button3->isEnabled());

    dialogs->ConfirmPdf(folder.filePath("refinance.pdf"));
    form.Button3->click();
    const QStringList text = PrintedLines("refinance.pdf");
    for (const QString& line : printing_test::NineIntoSevenFigureLines()) {
        QVERIFY2(text.contains(line), qPrintable(line));
    }
}

void PrintButtons::payoffWindow() {
    core::Loan loan;
    core::WorkCells cells;
    payoff::PayoffFigures figures;
    payoff::TForm5 form(loan, cells, figures, *printer);
    form.Edit3->setText(sample_loans::kEightPercentTaxed.rate);
    form.Edit5->setText(sample_loans::kEightPercentTaxed.marginalTax);
    form.Edit6->setText(sample_loans::kEightPercentTaxed.capitalGains);
    form.Button3->click();
    QVERIFY(form.Button2->isEnabled());

    // The printer confirmed in one window is the one the next dialog offers.
    dialogs->ConfirmPdf(folder.filePath("payoff.pdf"));
    // Queued for the second click; it names no file, so the job goes to whatever the dialog
    // offers. The second printout replaces the first in payoff.pdf, and the lines read below are
    // from the second.
    dialogs->Confirm();
    form.Button2->click();
    loan.Rate = 9; // a later Compute elsewhere: the report prints the rate as it stands
    form.Button2->click();
    QCOMPARE(dialogs->Shown().at(1).pdfFile, folder.filePath("payoff.pdf"));
    const QStringList text = PrintedLines("payoff.pdf");
    QVERIFY(text.contains("Current Interest rate: 9.00 %"));
    // Printing does not work this figure out again: it is still the one from the Button3 click,
    // though the rate line above follows the loan.
    QVERIFY(text.contains("Breakeven Interest Rate: 7.20 %"));
}

QTEST_MAIN(PrintButtons)
#include "test_print_buttons.moc"
