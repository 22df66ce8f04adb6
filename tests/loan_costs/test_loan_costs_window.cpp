// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The Loan Costs window as its user meets it: opened from the new-mortgage window's menu and
// the amortization table's list with the loan filled in, typed into and computed with Enter,
// refusing a wrong box with one error box that names it and leaving the window as it was, and
// its list of the lender's schedule with the schedule lists' menu.
#include "loan_costs/loan_costs_report.h"
#include "loan_costs/loan_costs_window.h"
#include "new_mortgage/new_mortgage_window.h"
#include "reports/plain_text_writer.h"
#include "schedules/amortization_window.h"
#include "schedules/balance_chart.h"
#include "shell/application.h"
#include "tests/loan_costs/window_loans.h"
#include "tests/support/dialog_script.h"
#include "tests/support/typing.h"
#include "tests/support/window_state.h"
#include "toolkit/save_file_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using loan_costs::LoanCostsBox;
using loan_costs::TLoanCosts;

namespace {

bool Activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QStringList FiguresOf(const TLoanCosts& window) {
    const TLoanCosts::Figures& f = window.Figure;
    QStringList texts;
    for (const toolkit::TEdit* edit : {f.payment,
                                       f.months,
                                       f.escrow,
                                       f.monthlyFirst,
                                       f.monthlyAfter,
                                       f.dues,
                                       f.insuranceMonthly,
                                       f.insurancePayments,
                                       f.insuranceTotal,
                                       f.requestPayment,
                                       f.terminationPayment,
                                       f.midpointPayment,
                                       f.firstPeriod,
                                       f.points,
                                       f.perDiemInterest,
                                       f.prepaidInterest,
                                       f.prepaidFinanceCharges,
                                       f.amountFinanced,
                                       f.financeCharge,
                                       f.totalOfPayments,
                                       f.apr,
                                       f.tip,
                                       f.fiveYears,
                                       f.fivePrincipal}) {
        texts << edit->text();
    }
    return texts;
}

// A line of the list as a user reads it: the month, then the seven figures, 13 wide.
QString Line(int month, const char* payment, const char* interest, const char* principal,
             const char* insurance, const char* escrow, const char* total, const char* balance) {
    QString line = QString::number(month).rightJustified(4);
    for (const char* figure : {payment, interest, principal, insurance, escrow, total, balance}) {
        line += QString::fromLatin1(figure).rightJustified(13);
    }
    return line;
}

} // namespace

class TestLoanCostsWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shell::InitToolkit(); }

    void init() {
        app_ = std::make_unique<shell::Application>();
        dialogs_ = std::make_unique<test_support::DialogScript>();
    }
    void cleanup() {
        QCOMPARE(dialogs_->Unexpected(), 0);
        dialogs_.reset();
        app_.reset();
    }

    // The new-mortgage window's menu offers it once a Compute has made a loan, and fills in
    // the loan as typed; the amortization table's list offers it for the loan it shows.
    void theMenusOpenItWithTheLoanFilledIn() {
        new_mortgage::TForm1& form1 = *app_->Form1;
        form1.Show();
        QVERIFY(Activate(&form1));
        QCOMPARE(form1.LoanCostsAction->text(), QString("Loan Costs..."));
        QVERIFY(form1.actions().contains(form1.LoanCostsAction));
        QVERIFY(!form1.LoanCostsAction->isEnabled()); // no loan computed yet
        form1.RadioButton1->click();
        test_support::Type(form1.Edit2, "162000");
        test_support::Type(form1.Edit3, "3.875");
        test_support::Type(form1.Edit4, "30");
        QTest::keyClick(form1.Edit4, Qt::Key_Return);
        QVERIFY(form1.LoanCostsAction->isEnabled());
        form1.LoanCostsAction->trigger();
        TLoanCosts* costs = app_->LoanCosts.get();
        QVERIFY(costs && costs->isVisible());
        QCOMPARE(costs->windowTitle(), QString("Loan Costs"));
        // The rate as typed, not as the new-mortgage window's two decimals show it.
        QCOMPARE(costs->InputBox(LoanCostsBox::LoanAmount)->text(), QString("162000"));
        QCOMPARE(costs->InputBox(LoanCostsBox::InterestRate)->text(), QString("3.875"));
        QCOMPARE(costs->InputBox(LoanCostsBox::Life)->text(), QString("30"));
        QTest::keyClick(costs->InputBox(LoanCostsBox::Life), Qt::Key_Return);
        QCOMPARE(costs->Figure.payment->text(), QString("761.78"));

        // The table's list: the entry before Save Report as PDF, for the table's loan; the
        // same window, its figures cleared for the other loan.
        form1.Button5Click();
        schedules::TForm2& form2 = *app_->Form2;
        QVERIFY(Activate(&form2));
        QStringList texts;
        for (const QAction* action : form2.List().Menu()->actions()) {
            texts << action->text();
        }
        QCOMPARE(texts,
                 (QStringList{"Copy Table", "Export CSV...", "Show Chart...", "Extra Payments...",
                              "Loan Costs...", "Save Report as PDF..."}));
        app_->state.loan.Rate = 7.05; // stored as the 48-bit value nearest to 7.05
        app_->state.loan.Amount = 95000.5;
        app_->state.loan.Life = 15.5;
        form2.FormActivate();
        form2.List().Menu()->actions().at(4)->trigger();
        QCOMPARE(app_->LoanCosts.get(), costs);
        QCOMPARE(costs->InputBox(LoanCostsBox::LoanAmount)->text(), QString("95000.5"));
        QCOMPARE(costs->InputBox(LoanCostsBox::InterestRate)->text(), QString("7.05"));
        QCOMPARE(costs->InputBox(LoanCostsBox::Life)->text(), QString("15.5"));
        QCOMPARE(costs->Figure.payment->text(), QString());
        QVERIFY(!costs->Button2->isEnabled());
        QCOMPARE(costs->ListBox1->count(), 0);
        // Opened again for the loan it shows, it keeps what it computed.
        QTest::keyClick(costs->InputBox(LoanCostsBox::Life), Qt::Key_Return);
        const QString payment = costs->Figure.payment->text();
        QVERIFY(!payment.isEmpty());
        form2.ShowLoanCosts();
        QCOMPARE(costs->Figure.payment->text(), payment);
    }

    void everyBoxHasItsLabelAsSpokenNameAndAnAccelerator() {
        TLoanCosts& costs = Open();
        QSet<QChar> accelerators;
        for (int n = 0; n < loan_costs::kLoanCostsBoxCount; ++n) {
            const auto box = static_cast<LoanCostsBox>(n);
            toolkit::TEdit* edit = costs.InputBox(box);
            QCOMPARE(edit->accessibleName(), QString(loan_costs::BoxCaption(box)));
            const auto* label =
                costs.findChild<QLabel*>(edit->objectName() + QStringLiteral("Label"));
            QVERIFY(label);
            QCOMPARE(label->buddy(), edit);
            const qsizetype amp = label->text().indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0, qPrintable(label->text()));
            QCOMPARE(QString(label->text()).remove(QLatin1Char('&')), edit->accessibleName());
            const QChar key = label->text().at(amp + 1).toUpper();
            QVERIFY2(!accelerators.contains(key), qPrintable(label->text()));
            accelerators << key;
        }
        // Compute, Exit and Print have their own.
        for (const QChar key : {QChar('C'), QChar('E'), QChar('P')}) {
            QVERIFY(!accelerators.contains(key));
        }
        for (const QWidget* control : costs.findChildren<QWidget*>()) {
            if (control->parentWidget() != &costs) {
                continue; // the parts of the list
            }
            QVERIFY2(!control->objectName().isEmpty(),
                     qPrintable(control->metaObject()->className()));
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
        QCOMPARE(costs.Figure.payment->accessibleName(), QString("Principal & Interest"));
        QVERIFY(costs.ComputeButton->isDefault());
        QVERIFY(!costs.Button2->isEnabled()); // Print waits for a Compute
        // Alt and a box's letter puts the focus in it.
        QVERIFY(Activate(&costs));
        QTest::keyClick(&costs, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), costs.InputBox(LoanCostsBox::DisclosedFinanceCharge));
    }

    // Typed, then Enter: the figures of the loan worked by hand in window_loans.h, and the
    // lender's schedule line by line.
    void enterShowsEveryFigureAndTheSchedule() {
        TLoanCosts& costs = Open();
        TypeAll(costs, window_loans::kZeroRateInsured);
        QTest::keyClick(costs.InputBox(LoanCostsBox::DisclosedFinanceCharge), Qt::Key_Return);
        QCOMPARE(dialogs_->Texts(), QStringList{});
        QCOMPARE(FiguresOf(costs), (QStringList{"100.00",
                                                "12",
                                                "15.00",
                                                "120.00",
                                                "115.00",
                                                "25.00",
                                                "5.00",
                                                "2",
                                                "10.00",
                                                "1, 2027-03-01",
                                                "2, 2027-04-01",
                                                "6, 2027-08-01",
                                                "1 month, 17 days",
                                                "12.00",
                                                "0.00",
                                                "0.00",
                                                "50.00",
                                                "1,150.00",
                                                "60.00",
                                                "1,210.00",
                                                "8.772%",
                                                "0.000%",
                                                "1,300",
                                                "1,200"}));
        QVERIFY2(costs.Figure.exactApr->text().startsWith("8.772407"),
                 qPrintable(costs.Figure.exactApr->text()));
        QVERIFY(costs.Figure.aprSteps->text().toInt() > 0);
        QCOMPARE(costs.AprCheck->text(),
                 QString("The disclosed APR of 8.5% is NOT accurate: 0.272 point below the APR; "
                         "0.250 allowed (irregular payments)"));
        QCOMPARE(costs.FinanceChargeCheck->text(),
                 QString("The disclosed finance charge is accurate: 0.00 above the finance "
                         "charge; 100.00 below allowed"));
        const QStringList lines = costs.ListBox1->Lines();
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines[0],
                 Line(1, "100.00", "0.00", "100.00", "5.00", "15.00", "120.00", "1100.00"));
        QCOMPARE(lines[1],
                 Line(2, "100.00", "0.00", "100.00", "5.00", "15.00", "120.00", "1000.00"));
        QCOMPARE(lines[2],
                 Line(3, "100.00", "0.00", "100.00", "0.00", "15.00", "115.00", "900.00"));
        QCOMPARE(lines[11],
                 Line(12, "100.00", "0.00", "100.00", "0.00", "15.00", "115.00", "0.00"));
        QVERIFY(costs.Button2->isEnabled());
        QVERIFY(costs.SaveReportAction->isEnabled());

        // The list is the schedule Compute made, month for month.
        const std::vector<loan_costs::LenderRow>& schedule = costs.Costs()->schedule;
        QCOMPARE(lines.size(), static_cast<qsizetype>(schedule.size()));
        QCOMPARE(costs.List().Rows().size(), schedule.size());
        for (std::size_t k = 0; k < schedule.size(); ++k) {
            QVERIFY(lines[static_cast<qsizetype>(k)].startsWith(
                QString::number(schedule[k].month).rightJustified(4)));
            QCOMPARE(costs.List().Rows()[k].number, schedule[k].month);
        }
        // Its menu: the lines to the clipboard, the schedule as CSV, the chart of the balance.
        costs.List().CopyTable();
        QCOMPARE(QGuiApplication::clipboard()->text(), lines.join('\n') + '\n');
        QStringList menu;
        for (const QAction* action : costs.List().Menu()->actions()) {
            menu << action->text();
        }
        QCOMPARE(menu, (QStringList{"Copy Table", "Export CSV...", "Show Chart...",
                                    "Save Report as PDF..."}));
        costs.List().ShowChart();
        QVERIFY(QTest::qWaitForWindowExposed(costs.List().Chart()));
        const schedules::BalanceSeries& series = costs.List().Chart()->Series();
        QCOMPARE(series.number.size(), schedule.size());
        QCOMPARE(series.balance.front(), core::Extended(1200));
        QCOMPARE(series.balance[1], core::Extended(1100));
        QCOMPARE(series.balance.back(), core::Extended(0));
        // The report Print prints and Save Report saves is the report of these figures.
        reports::PlainTextWriter window;
        costs.Report()(window);
        reports::PlainTextWriter direct;
        loan_costs::WriteLoanCostsReport(direct, *costs.Costs());
        QCOMPARE(QString::fromStdString(window.Text()), QString::fromStdString(direct.Text()));
        QVERIFY(window.Text().find("Amount Financed") != std::string::npos);
    }

    // Export CSV writes the lender's schedule; Save Report as PDF the report of every figure.
    void theScheduleExportsAndTheReportSavesAsPdf() {
        TLoanCosts& costs = Open();
        TypeAll(costs, window_loans::kZeroRateInsured);
        costs.ComputeButton->click();
        QTemporaryDir dir;
        QStringList suggested;
        const toolkit::ScopedSaveFileHandler answer([&](const QString& name) {
            suggested << name;
            return dir.filePath(name);
        });
        costs.List().ExportCsv();
        costs.SaveReportAction->trigger();
        QCOMPARE(suggested, (QStringList{"loan-costs.csv", "loan-costs-report.pdf"}));
        QFile csv(dir.filePath("loan-costs.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList rows = QString::fromUtf8(csv.readAll()).split('\n');
        QCOMPARE(rows.mid(0, 4),
                 (QStringList{"Month,Payment,Interest,Principal,Insurance,Escrow,Total,Balance",
                              "1,100.00,0.00,100.00,5.00,15.00,120.00,1100.00",
                              "2,100.00,0.00,100.00,5.00,15.00,120.00,1000.00",
                              "3,100.00,0.00,100.00,0.00,15.00,115.00,900.00"}));
        QCOMPARE(rows.size(), 14); // the heading, 12 months, nothing after the last newline
        {
            // The file type for a decimal-comma spreadsheet: semicolons and decimal commas.
            const toolkit::ScopedSaveFileHandler comma(
                [&](const QString&) { return dir.filePath("comma.csv"); },
                QStringLiteral("CSV, decimal comma (*.csv)"));
            costs.List().ExportCsv();
        }
        QFile commaCsv(dir.filePath("comma.csv"));
        QVERIFY(commaCsv.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(commaCsv.readAll()).split('\n').mid(0, 2),
                 (QStringList{"Month;Payment;Interest;Principal;Insurance;Escrow;Total;Balance",
                              "1;100,00;0,00;100,00;5,00;15,00;120,00;1100,00"}));
        // The PDF is written once the window has been painted again after the dialog.
        QTRY_VERIFY(QFile::exists(dir.filePath("loan-costs-report.pdf")));
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", dir.filePath("loan-costs-report.pdf"), "-"});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const char* line : {"Amount Financed", "1150.00", "Annual Percentage Rate (APR)",
                                 "8.772", "2027-04-01"}) {
            QVERIFY2(text.contains(line), line);
        }
        QCOMPARE(dialogs_->Texts(), QStringList{});
    }

    // Each wrong box, after a completed Compute: one "Error" box with the box's message, the
    // focus in that box, and the figures, the list and Print as they were.
    void aWrongBoxIsNamedFocusedAndChangesNothing_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* tag, LoanCostsBox box, const char* text,
                            const char* message) {
            QTest::newRow(tag) << static_cast<int>(box) << QString(text) << QString(message);
        };
        row("amount zero", LoanCostsBox::LoanAmount, "0",
            "Loan Amount must be more than $0 and at most $100,000,000");
        row("rate above 100", LoanCostsBox::InterestRate, "100.5",
            "Interest Rate must be from 0% to 100%");
        row("life not whole months", LoanCostsBox::Life, "1.05",
            "Life of Loan must be more than 0 and at most 50 years, in whole months");
        row("points above 10", LoanCostsBox::Points, "10.01",
            "Points must be from 0% to 10% of the loan amount");
        row("fees negative", LoanCostsBox::Fees, "-1",
            "Finance Charge Fees must be from $0 to $100,000,000");
        row("fees take the whole loan", LoanCostsBox::Fees, "1188",
            "Prepaid finance charges must be less than the loan amount");
        row("other costs not a number", LoanCostsBox::OtherCosts, "40x",
            "Other Loan Costs must be from $0 to $100,000,000");
        row("days not whole", LoanCostsBox::PrepaidInterestDays, "1.5",
            "Prepaid Interest Days must be a whole number from 0 to 60");
        row("day basis 366", LoanCostsBox::DayBasis, "366", "Day Basis must be 365 or 360");
        row("no February 30", LoanCostsBox::ClosingDate, "2027-02-30",
            "Closing Date must be a date written YYYY-MM-DD");
        row("first payment before closing", LoanCostsBox::FirstPaymentDate, "2027-01-15",
            "First Payment Date must be after the Closing Date and at most 12 months after it");
        row("first payment date alone", LoanCostsBox::ClosingDate, "",
            "Give both the Closing Date and the First Payment Date, or neither");
        row("insured without a value", LoanCostsBox::PropertyValue, "",
            "Property Value must be more than $0 and at most $100,000,000");
        row("premium and rate both", LoanCostsBox::MortgageInsuranceRate, "0.5",
            "Type the Mortgage Insurance premium or its rate, not both");
        row("tax negative", LoanCostsBox::PropertyTax, "-120",
            "Property Tax must be from $0 to $100,000,000");
        row("home insurance not a number", LoanCostsBox::HomeInsurance, "$60",
            "Homeowner's Insurance must be from $0 to $100,000,000");
        row("dues negative", LoanCostsBox::Dues, "-25", "Dues must be from $0 to $100,000,000");
        row("disclosed APR above 100", LoanCostsBox::DisclosedApr, "101",
            "Disclosed APR must be from 0% to 100%");
        row("disclosed finance charge negative", LoanCostsBox::DisclosedFinanceCharge, "-60",
            "Disclosed Finance Charge must be from $0 to $10,000,000,000");
    }
    void aWrongBoxIsNamedFocusedAndChangesNothing() {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        TLoanCosts& costs = Open();
        TypeAll(costs, window_loans::kZeroRateInsured);
        costs.ComputeButton->click();
        QVERIFY(costs.Button2->isEnabled());
        toolkit::TEdit* wrong = costs.InputBox(static_cast<LoanCostsBox>(box));
        test_support::Type(wrong, text);
        const QStringList before = test_support::WindowState(costs);
        const QStringList lines = costs.ListBox1->Lines();
        const QStringList notes{costs.InsuranceNote->text(), costs.AprCheck->text(),
                                costs.FinanceChargeCheck->text()};
        costs.InputBox(LoanCostsBox::LoanAmount)->setFocus();
        const QStringList behindTheBox =
            test_support::PressAndLookBehindTheBox(*dialogs_, costs, costs.ComputeButton);
        QCOMPARE(dialogs_->Shown().size(), 1);
        QCOMPARE(dialogs_->Shown()[0].caption, QString("Error"));
        QCOMPARE(dialogs_->Shown()[0].text, message);
        QCOMPARE(behindTheBox, before);
        QCOMPARE(test_support::WindowState(costs), before);
        QCOMPARE(costs.ListBox1->Lines(), lines);
        QCOMPARE((QStringList{costs.InsuranceNote->text(), costs.AprCheck->text(),
                              costs.FinanceChargeCheck->text()}),
                 notes);
        QCOMPARE(costs.focusWidget(), wrong);
        QCOMPARE(wrong->selectedText(), wrong->text());
    }

    // No insurance typed at 80 % of the value: the note says none is usually required.
    void noInsuranceNeededIsSaid() {
        TLoanCosts& costs = Open();
        TypeAll(costs, window_loans::kZeroRateInsured);
        test_support::Type(costs.InputBox(LoanCostsBox::MortgageInsurance), "");
        test_support::Type(costs.InputBox(LoanCostsBox::PropertyValue), "1500");
        costs.ComputeButton->click();
        QCOMPARE(costs.InsuranceNote->text(),
                 QString("No mortgage insurance is usually required at 80% loan-to-value or less"));
        QCOMPARE(costs.Figure.insurancePayments->text(), QString("0"));
        QCOMPARE(costs.Figure.terminationPayment->text(), QString("none"));
        QCOMPARE(costs.Figure.monthlyFirst->text(), QString("115.00"));
    }

private:
    TLoanCosts& Open() {
        app_->ShowLoanCosts(app_->state.loan);
        TLoanCosts& costs = *app_->LoanCosts;
        [&] { QVERIFY(Activate(&costs)); }();
        return costs;
    }

    template <std::size_t N>
    void TypeAll(TLoanCosts& costs, const window_loans::Typed (&typed)[N]) {
        for (const auto& [box, text] : typed) {
            test_support::Type(costs.InputBox(box), QString::fromLatin1(text));
        }
    }

    std::unique_ptr<shell::Application> app_;
    std::unique_ptr<test_support::DialogScript> dialogs_;
};

QTEST_MAIN(TestLoanCostsWindow)
#include "test_loan_costs_window.moc"
