// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "extra_payments_window.h"

#include "amortization_table.h"
#include "balance_chart.h"
#include "core/arithmetic.h"
#include "core/fault.h"
#include "core/number_to_text.h"
#include "extra_payments_report.h"
#include "reports/report_fonts.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/message_dlg.h"
#include "toolkit/printer.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <algorithm>

namespace schedules {

namespace {

using toolkit::DesignFont;
using toolkit::FormFont;

constexpr int kRowHeight = 28;
// The designed client height, and the list's: on a screen with less room the list gives up
// what is missing, down to a few lines, and Exit and Print move up with its foot.
constexpr int kClientHeight = 618;
constexpr int kListTop = 354;
constexpr int kListHeight = 211;
constexpr int kLeastListHeight = 76;

QString Money(core::Extended value) {
    return QString::fromStdString(core::NumberToText(value, 0, 2));
}

const char* const kOtherLoan = "The Amortization Table now shows another loan: Compute to see "
                               "what the extra payments do to it.";

bool SameLoan(const core::Loan& a, const core::Loan& b) {
    return a.Amount.value() == b.Amount.value() && a.Rate.value() == b.Rate.value() &&
           a.Life.value() == b.Life.value() && a.Payment.value() == b.Payment.value() &&
           a.SumOfPayments.value() == b.SumOfPayments.value();
}

// The chart draws a schedule's balance and parts; the extra is drawn apart.
std::vector<ScheduleRow> ChartRows(const std::vector<ExtraPaymentRow>& rows) {
    std::vector<ScheduleRow> chart;
    chart.reserve(rows.size());
    for (const ExtraPaymentRow& row : rows) {
        chart.push_back(
            {row.number, row.Balance, row.PrincipalPaid, row.InterestPaid, row.EndBalance});
    }
    return chart;
}

toolkit::TLabel* Caption(QWidget* parent, const char* name, const QRect& place, const char* text,
                         QWidget* buddy = nullptr) {
    auto* label = new toolkit::TLabel(parent, name, place, QString::fromLatin1(text));
    label->setFont(FormFont());
    label->setAccessibleName(label->text().remove(QLatin1Char('&')));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (buddy) {
        label->setBuddy(buddy);
    }
    return label;
}

toolkit::TEdit* Box(QWidget* parent, const char* name, const QRect& place, const QString& spoken) {
    auto* edit = new toolkit::TEdit(parent, name, place);
    edit->setFont(FormFont());
    edit->setAccessibleName(spoken);
    return edit;
}

} // namespace

TExtraPayments::TExtraPayments(const core::Loan& tableLoan, toolkit::Printer& printer,
                               QWidget* parent)
    : ScheduleWindow("ExtraPayments",
                     {{"Schedule with Extra Payments",
                       {19, kListTop, 562, kListHeight},
                       "Month",
                       12,
                       "extra-payments.csv"},
                      {206, kListTop + kListHeight + 9},
                      {306, kListTop + kListHeight + 9},
                      "Exit Extra Payments - Return to Amortization Table",
                      "Print the Loan, the Extra Payments and the Schedule with Them",
                      "extra-payments-report.pdf",
                      // Closing keeps the boxes and the schedule; only a new loan clears them.
                      false},
                     printer, parent),
      tableLoan_(tableLoan) {
    SetCaption(QStringLiteral("Extra Payments"));
    SetBorder(Border::Single, true, false);
    FitListTo(kListHeight);
    Button2->setEnabled(false); // until a Compute has completed
    List().SetCsv([this](CsvStyle style) { return ExtraPaymentCsv(extraRows_, style); });
    List().SetChartExtras([this](BalanceChart& chart) { DrawExtras(chart); });

    // Why the list is empty, when a new loan of the table has cleared it.
    ClearedNote = new toolkit::TLabel(ListBox1->viewport(), "ClearedNote", {8, 8, 530, 60},
                                      QStringLiteral(" "));
    ClearedNote->setFont(FormFont());
    ClearedNote->setWordWrap(true);
    ClearedNote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ClearedNote->hide();

    // Given its text by ShowLoan; a label made without one would stay hidden.
    LoanLabel = new toolkit::TLabel(this, "LoanLabel", {16, 6, 568, 38}, QStringLiteral(" "));
    LoanLabel->setFont(FormFont());
    LoanLabel->setWordWrap(true);
    LoanLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The extras, on the left.
    MonthlyExtraBox =
        Box(this, "MonthlyExtra", {176, 50, 100, 24}, QString::fromLatin1(kMonthlyExtraName));
    YearlyExtraBox =
        Box(this, "YearlyExtra", {176, 80, 100, 24}, QString::fromLatin1(kYearlyExtraName));
    YearlyMonthBox =
        Box(this, "YearlyMonth", {176, 110, 40, 24}, QString::fromLatin1(kYearlyMonthName));
    MonthlyExtraBox->setToolTip(
        QStringLiteral("Dollars added to every monthly payment, from month 1"));
    YearlyExtraBox->setToolTip(QStringLiteral("Dollars added once a loan year"));
    YearlyMonthBox->setToolTip(
        QStringLiteral("The month of each loan year, 1 to 12, that the yearly extra "
                       "is paid in: months M, M+12, M+24, ... of the loan"));
    Caption(this, "MonthlyExtraLabel", {16, 50, 146, 24}, "&Monthly Extra", MonthlyExtraBox);
    Caption(this, "YearlyExtraLabel", {16, 80, 146, 24}, "&Yearly Extra", YearlyExtraBox);
    Caption(this, "YearlyMonthLabel", {16, 110, 156, 24}, "in Month of &Loan Year", YearlyMonthBox);
    Caption(this, "YearlyMonthRange", {222, 110, 60, 24}, "(1 to 12)");
    Caption(this, "OneTimeHeading", {16, 140, 200, 20}, "One-Time Payments");
    Caption(this, "OneTimeMonthHeading", {22, 160, 70, 18}, "Month");
    Caption(this, "OneTimeAmountHeading", {102, 160, 120, 18}, "Amount $");
    Caption(this, "MonthlyExtraDollars", {164, 50, 10, 24}, "$")
        ->setAccessibleName(QStringLiteral("dollars"));
    Caption(this, "YearlyExtraDollars", {164, 80, 10, 24}, "$")
        ->setAccessibleName(QStringLiteral("dollars"));

    OneTimeArea = new QScrollArea(this);
    toolkit::Place(OneTimeArea, "OneTimePayments", {16, 178, 270, 92});
    OneTimeArea->setAccessibleName(QStringLiteral("One-Time Payments"));
    OneTimeArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    OneTimeArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    OneTimeArea->setFocusPolicy(Qt::NoFocus);
    oneTimePanel_ = new QWidget;
    oneTimePanel_->setObjectName(QStringLiteral("OneTimePanel"));
    oneTimePanel_->setAccessibleName(QStringLiteral("One-Time Payments"));
    OneTimeArea->setWidget(oneTimePanel_);

    const QFont buttonFont = DesignFont("Times New Roman", 15, true);
    AddPaymentButton =
        new toolkit::TButton(this, "AddPayment", {16, 276, 110, 33}, QStringLiteral("&Add Payment"),
                             QStringLiteral("Another row for a one-time payment"));
    ComputeButton =
        new toolkit::TButton(this, "Compute", {136, 276, 89, 33}, QStringLiteral("&Compute"),
                             QStringLiteral("Compute the Schedule with Extra Payments"));
    ComputeButton->setFont(buttonFont);
    AddPaymentButton->setFont(buttonFont);
    ComputeButton->setDefault(true);
    connect(ComputeButton, &QPushButton::clicked, this, [this] { Compute(); });
    connect(AddPaymentButton, &QPushButton::clicked, this, [this] { AddPayment(); });

    // The figures, on the right: each box read-only, in the colour of a label.
    const struct {
        toolkit::TEdit** edit;
        const char* name; // the box's; its label's and its dollar sign's begin with it
        const char* caption;
        bool dollars;
    } figures[] = {
        {&MonthsToPayOffBox, "MonthsToPayOff", "Months to Pay Off", false},
        {&TimeToPayOffBox, "TimeToPayOff", "Time to Pay Off", false},
        {&MonthsWithoutExtrasBox, "MonthsWithoutExtras", "Months without Extras", false},
        {&MonthsSavedBox, "MonthsSaved", "Months Saved", false},
        {&TotalInterestBox, "TotalInterest", "Total Interest Paid", true},
        {&InterestWithoutExtrasBox, "InterestWithoutExtras", "Interest without Extras", true},
        {&InterestSavedBox, "InterestSaved", "Interest Saved", true},
        {&TotalExtrasBox, "TotalExtras", "Total of Extras", true},
    };
    int top = 50;
    for (const auto& figure : figures) {
        auto* edit =
            Box(this, figure.name, {456, top, 128, 24}, QString::fromLatin1(figure.caption));
        edit->setReadOnly(true);
        edit->SetColour(core::TColor::clBtnFace);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Caption(this, (std::string(figure.name) + "Label").c_str(), {300, top, 142, 24},
                figure.caption, edit);
        *figure.edit = edit;
        top += kRowHeight;
    }
    for (const auto& figure : figures) {
        if (figure.dollars) {
            Caption(this, (std::string(figure.name) + "Dollars").c_str(),
                    {444, (*figure.edit)->y(), 10, 24}, "$")
                ->setAccessibleName(QStringLiteral("dollars"));
        }
    }

    // The list's headings, right-aligned to the columns of its lines: the month in 3
    // characters, then five figures in 11. A column ends where that many characters of the
    // list's font end, measured whole (a character's width in whole pixels would add up its
    // rounding across the line).
    const QFontMetricsF list(ListBox1->font(), ListBox1);
    const double textLeft = ListBox1->x() + ListBox1->frameWidth() + 3;
    const struct {
        const char* name;
        const char* caption;
        int row;
        int lastColumn;
    } headings[] = {
        {"BeginningBalanceHeadingTop", "Beginning", 0, 14},
        {"PrincipalHeadingTop", "Principal", 0, 25},
        {"ExtraHeadingTop", "Extra", 0, 36},
        {"InterestHeadingTop", "Interest", 0, 47},
        {"EndingBalanceHeadingTop", "Ending", 0, 58},
        {"MonthHeading", "Month", 1, 3},
        {"BeginningBalanceHeadingBottom", "Balance", 1, 14},
        {"PrincipalHeadingBottom", "Payment", 1, 25},
        {"ExtraHeadingBottom", "Payment", 1, 36},
        {"InterestHeadingBottom", "Payment", 1, 47},
        {"EndingBalanceHeadingBottom", "Balance", 1, 58},
    };
    for (const auto& heading : headings) {
        const int right = qRound(
            textLeft + list.horizontalAdvance(QString(heading.lastColumn, QLatin1Char('0'))));
        auto* label =
            new toolkit::TLabel(this, heading.name, {right - 90, 316 + heading.row * 18, 90, 18},
                                QString::fromLatin1(heading.caption));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setAccessibleName(label->text());
    }

    // The report's fonts ride on hidden labels named as the amortization table's.
    const reports::ReportFonts& fonts = reports::AmortizationFonts();
    FontCarrier(fonts.title, {-10, 0}, "title font");
    FontCarrier(fonts.fixed, {-10, 0}, "fixed font");
    FontCarrier(fonts.note, {-10, 0}, "note font");
    FontCarrier(fonts.versionTag, {-10, 0}, "small italic font");

    for (int row = 0; row < 3; ++row) {
        AddPayment();
    }
    MonthlyExtraBox->setFocus();
    ShowLoan();
}

ExtraPaymentTexts TExtraPayments::Texts() const {
    ExtraPaymentTexts texts;
    texts.monthly = MonthlyExtraBox->text().toStdString();
    texts.yearly = YearlyExtraBox->text().toStdString();
    texts.yearlyMonth = YearlyMonthBox->text().toStdString();
    for (const OneTimeBoxes& row : OneTime) {
        texts.oneTime.push_back(
            {row.month->text().toStdString(), row.amount->text().toStdString()});
    }
    return texts;
}

void TExtraPayments::FormActivate() {
    TableRebuilt();
}

void TExtraPayments::TableRebuilt() {
    ShowLoan();
    if (computed_ && !SameLoan(computedLoan_, tableLoan_)) {
        ClearResults(QString::fromLatin1(kOtherLoan));
    }
}

void TExtraPayments::FitToRoom(QSize room) {
    FitListTo(kListHeight - std::max(0, kClientHeight - room.height()));
}

void TExtraPayments::FitListTo(int height) {
    height = std::clamp(height, kLeastListHeight, kListHeight);
    ListBox1->setGeometry(19, kListTop, 562, height);
    const int buttonTop = kListTop + height + 9;
    Button1->move(206, buttonTop);
    Button2->move(306, buttonTop);
    SetClientSize(600, kClientHeight - (kListHeight - height));
}

void TExtraPayments::ShowLoan() {
    QString months;
    try {
        months = QStringLiteral(", %1 months").arg(core::CountOf(TableMonths(tableLoan_)));
    } catch (const core::Fault&) {
        // A life beyond the table's count; Compute shows the fault.
    }
    LoanLabel->setText(
        QStringLiteral("For the loan the Amortization Table shows: $%1 at %2% a year, "
                       "$%3 a month for %4 years%5.")
            .arg(Money(tableLoan_.Amount), Money(tableLoan_.Rate), Money(tableLoan_.Payment),
                 Money(tableLoan_.Life), months));
    LoanLabel->setAccessibleName(LoanLabel->text());
}

void TExtraPayments::ClearResults(const QString& reason) {
    computed_ = false;
    ClearedNote->setText(reason);
    ClearedNote->show();
    ListBox1->setAccessibleDescription(reason);
    extraRows_.clear();
    plainRows_.clear();
    List().Clear(reason);
    for (toolkit::TEdit* edit :
         {MonthsToPayOffBox, TimeToPayOffBox, MonthsWithoutExtrasBox, MonthsSavedBox,
          TotalInterestBox, InterestWithoutExtrasBox, InterestSavedBox, TotalExtrasBox}) {
        edit->clear();
    }
    Button2->setEnabled(false);
    List().RefreshChart();
}

void TExtraPayments::Compute() {
    toolkit::guarded([this] {
        const core::Loan loan = tableLoan_;
        // The boxes are checked against the table's count of months (a count beyond 16 bits
        // is the table's own range-check fault).
        const int months = core::CountOf(TableMonths(loan));
        ExtraPaymentPlan plan;
        if (const auto refusal = ReadExtraPayments(Texts(), months, plan)) {
            toolkit::MessageDlg(QString::fromStdString(refusal->message), toolkit::mtError,
                                toolkit::mbOK, 0);
            FocusRefused(*refusal);
            return;
        }
        ExtraPaymentRowList list;
        ExtraPaymentRowList plain;
        ExtraPaymentGlobals globals;
        const ExtraPaymentSummary summary =
            BuildExtraPaymentSummary(loan, plan, globals, list, &plain);

        computedLoan_ = loan;
        plan_ = plan;
        globals_ = globals;
        extraRows_ = std::move(list.rows);
        plainRows_ = std::move(plain.rows);
        computed_ = true;
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(extraRows_.size()));
        for (const ExtraPaymentRow& row : extraRows_) {
            lines << QString::fromStdString(ExtraPaymentLine(row));
        }
        List().Show(lines, ChartRows(extraRows_));
        MonthsToPayOffBox->setText(QString::number(summary.withExtras.months));
        TimeToPayOffBox->setText(QString::fromStdString(PayOffPeriod(summary.withExtras)));
        MonthsWithoutExtrasBox->setText(QString::number(summary.plain.months));
        MonthsSavedBox->setText(QString::number(summary.monthsSaved));
        TotalInterestBox->setText(Money(summary.withExtras.totalInterest));
        InterestWithoutExtrasBox->setText(Money(summary.plain.totalInterest));
        InterestSavedBox->setText(Money(summary.interestSaved));
        TotalExtrasBox->setText(Money(summary.withExtras.totalExtra));
        Button2->setEnabled(true);
        ClearedNote->hide();
        ListBox1->setAccessibleDescription(QString());
        List().RefreshChart();
    });
}

void TExtraPayments::FocusRefused(const ExtraPaymentRefusal& refusal) {
    using Box = ExtraPaymentRefusal::Box;
    toolkit::TEdit* box = MonthlyExtraBox;
    switch (refusal.box) {
    case Box::Monthly:
        box = MonthlyExtraBox;
        break;
    case Box::Yearly:
        box = YearlyExtraBox;
        break;
    case Box::YearlyMonth:
        box = YearlyMonthBox;
        break;
    case Box::OneTimeMonth:
    case Box::OneTimeAmount: {
        const OneTimeBoxes& row = OneTime.at(static_cast<std::size_t>(refusal.row - 1));
        box = refusal.box == Box::OneTimeMonth ? row.month : row.amount;
        OneTimeArea->ensureWidgetVisible(box);
        break;
    }
    }
    box->setFocus();
    box->selectAll();
}

void TExtraPayments::AddPayment() {
    const int number = static_cast<int>(OneTime.size()) + 1;
    const int top = 2 + (number - 1) * kRowHeight;
    const std::string monthName = "OneTimeMonth" + std::to_string(number);
    const std::string amountName = "OneTimeAmount" + std::to_string(number);
    OneTimeBoxes row{Box(oneTimePanel_, monthName.c_str(), {4, top, 70, 24},
                         QString::fromStdString(OneTimeMonthName(number))),
                     Box(oneTimePanel_, amountName.c_str(), {84, top, 120, 24},
                         QString::fromStdString(OneTimeAmountName(number)))};
    row.month->setToolTip(QStringLiteral("The month of the loan the payment is made in"));
    row.amount->setToolTip(QStringLiteral("Dollars paid once, on top of that month's payment"));
    // Tab goes through the rows in order, then on to Add Payment.
    QWidget* before =
        OneTime.empty() ? static_cast<QWidget*>(YearlyMonthBox) : OneTime.back().amount;
    QWidget::setTabOrder(before, row.month);
    QWidget::setTabOrder(row.month, row.amount);
    QWidget::setTabOrder(row.amount, AddPaymentButton);
    OneTime.push_back(row);
    LayOutOneTimeRows();
    row.month->show();
    row.amount->show();
    if (number > 3) {
        row.month->setFocus();
        OneTimeArea->ensureWidgetVisible(row.amount);
    }
}

void TExtraPayments::LayOutOneTimeRows() {
    // The rows' width leaves room for the vertical scroll bar, which is always there.
    oneTimePanel_->resize(OneTimeArea->width() - 2 * OneTimeArea->frameWidth() -
                              OneTimeArea->verticalScrollBar()->sizeHint().width(),
                          4 + static_cast<int>(OneTime.size()) * kRowHeight);
    QWidget::setTabOrder(AddPaymentButton, ComputeButton);
    QWidget* previous = ComputeButton;
    for (QWidget* next :
         {static_cast<QWidget*>(MonthsToPayOffBox), static_cast<QWidget*>(TimeToPayOffBox),
          static_cast<QWidget*>(MonthsWithoutExtrasBox), static_cast<QWidget*>(MonthsSavedBox),
          static_cast<QWidget*>(TotalInterestBox), static_cast<QWidget*>(InterestWithoutExtrasBox),
          static_cast<QWidget*>(InterestSavedBox), static_cast<QWidget*>(TotalExtrasBox),
          static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(Button2),
          static_cast<QWidget*>(Button1)}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

reports::ReportBody TExtraPayments::Report() {
    return [this](reports::ReportWriter& out) {
        WriteExtraPaymentsReport(out, computedLoan_, plan_, globals_);
    };
}

void TExtraPayments::DrawExtras(BalanceChart& chart) const {
    std::vector<core::Extended> extras;
    extras.reserve(extraRows_.size());
    for (const ExtraPaymentRow& row : extraRows_) {
        extras.push_back(row.extra);
    }
    chart.SetExtras(extras);
    chart.SetComparison(QStringLiteral("Balance with extras"),
                        QStringLiteral("Balance without extras"), ChartRows(plainRows_));
}

} // namespace schedules
