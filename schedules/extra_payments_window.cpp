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

constexpr int kRowHeight = 28;
// The designed client height, and the list's: on a screen with less room the list gives up
// what is missing, down to a few lines, and Exit and Print move up with its foot.
constexpr int kClientHeight = 618;
constexpr int kListTop = 354;
constexpr int kListHeight = 211;
constexpr int kLeastListHeight = 76;

QFont FormFont() {
    return DesignFont("MS Sans Serif", 13);
}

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
                     {"Schedule with Extra Payments", 354, 574,
                      "Exit Extra Payments - Return to Amortization Table",
                      "Print the Loan, the Extra Payments and the Schedule with Them", "Month", 12,
                      "extra-payments.csv", "extra-payments-report.pdf"},
                     printer, parent),
      tableLoan_(tableLoan) {
    SetCaption(QStringLiteral("Extra Payments"));
    SetBorder(Border::Single, true, false);
    FitListTo(kListHeight);
    Button2->setEnabled(false); // until a Compute has completed

    // Why the list is empty, when a new loan of the table has cleared it.
    Label2 =
        new toolkit::TLabel(ListBox1->viewport(), "Label2", {8, 8, 530, 60}, QStringLiteral(" "));
    Label2->setFont(FormFont());
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->hide();

    // Given its text by ShowLoan; a label made without one would stay hidden.
    Label1 = new toolkit::TLabel(this, "Label1", {16, 6, 568, 38}, QStringLiteral(" "));
    Label1->setFont(FormFont());
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The extras, on the left.
    Edit1 = Box(this, "Edit1", {176, 50, 100, 24}, QString::fromLatin1(kMonthlyExtraName));
    Edit2 = Box(this, "Edit2", {176, 80, 100, 24}, QString::fromLatin1(kYearlyExtraName));
    Edit3 = Box(this, "Edit3", {176, 110, 40, 24}, QString::fromLatin1(kYearlyMonthName));
    Edit1->setToolTip(QStringLiteral("Dollars added to every monthly payment, from month 1"));
    Edit2->setToolTip(QStringLiteral("Dollars added once a loan year"));
    Edit3->setToolTip(QStringLiteral("The month of each loan year, 1 to 12, that the yearly extra "
                                     "is paid in: months M, M+12, M+24, ... of the loan"));
    Caption(this, "Label3", {16, 50, 146, 24}, "&Monthly Extra", Edit1);
    Caption(this, "Label4", {16, 80, 146, 24}, "&Yearly Extra", Edit2);
    Caption(this, "Label5", {16, 110, 156, 24}, "in Month of &Loan Year", Edit3);
    Caption(this, "Label6", {222, 110, 60, 24}, "(1 to 12)");
    Caption(this, "Label7", {16, 140, 200, 20}, "One-Time Payments");
    Caption(this, "Label8", {22, 160, 70, 18}, "Month");
    Caption(this, "Label9", {102, 160, 120, 18}, "Amount $");
    Caption(this, "Label33", {164, 50, 10, 24}, "$")->setAccessibleName(QStringLiteral("dollars"));
    Caption(this, "Label34", {164, 80, 10, 24}, "$")->setAccessibleName(QStringLiteral("dollars"));

    ScrollBox1 = new QScrollArea(this);
    toolkit::Place(ScrollBox1, "ScrollBox1", {16, 178, 270, 92});
    ScrollBox1->setAccessibleName(QStringLiteral("One-Time Payments"));
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    oneTimePanel_ = new QWidget;
    oneTimePanel_->setObjectName(QStringLiteral("OneTimePanel"));
    oneTimePanel_->setAccessibleName(QStringLiteral("One-Time Payments"));
    ScrollBox1->setWidget(oneTimePanel_);

    const QFont buttonFont = DesignFont("Times New Roman", 15, true);
    Button4 =
        new toolkit::TButton(this, "Button4", {16, 276, 110, 33}, QStringLiteral("&Add Payment"),
                             QStringLiteral("Another row for a one-time payment"));
    Button3 = new toolkit::TButton(this, "Button3", {136, 276, 89, 33}, QStringLiteral("&Compute"),
                                   QStringLiteral("Compute the Schedule with Extra Payments"));
    Button3->setFont(buttonFont);
    Button4->setFont(buttonFont);
    Button3->setDefault(true);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });

    // The figures, on the right: each box read-only, in the colour of a label.
    const struct {
        toolkit::TEdit** edit;
        const char* name;
        const char* label;
        const char* caption;
    } figures[] = {
        {&Edit4, "Edit4", "Label14", "Months to Pay Off"},
        {&Edit5, "Edit5", "Label15", "Time to Pay Off"},
        {&Edit6, "Edit6", "Label16", "Months without Extras"},
        {&Edit7, "Edit7", "Label17", "Months Saved"},
        {&Edit8, "Edit8", "Label18", "Total Interest Paid"},
        {&Edit9, "Edit9", "Label19", "Interest without Extras"},
        {&Edit10, "Edit10", "Label20", "Interest Saved"},
        {&Edit11, "Edit11", "Label21", "Total of Extras"},
    };
    int top = 50;
    for (const auto& figure : figures) {
        auto* edit =
            Box(this, figure.name, {456, top, 128, 24}, QString::fromLatin1(figure.caption));
        edit->setReadOnly(true);
        edit->SetColor(core::TColor::clBtnFace);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Caption(this, figure.label, {300, top, 142, 24}, figure.caption, edit);
        *figure.edit = edit;
        top += kRowHeight;
    }
    for (const int dollarTop :
         {50 + 4 * kRowHeight, 50 + 5 * kRowHeight, 50 + 6 * kRowHeight, 50 + 7 * kRowHeight}) {
        const std::string name = "Label" + std::to_string(35 + (dollarTop - 50) / kRowHeight);
        Caption(this, name.c_str(), {444, dollarTop, 10, 24}, "$")
            ->setAccessibleName(QStringLiteral("dollars"));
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
        {"Label22", "Beginning", 0, 14}, {"Label23", "Principal", 0, 25},
        {"Label24", "Extra", 0, 36},     {"Label25", "Interest", 0, 47},
        {"Label26", "Ending", 0, 58},    {"Label27", "Month", 1, 3},
        {"Label28", "Balance", 1, 14},   {"Label29", "Payment", 1, 25},
        {"Label30", "Payment", 1, 36},   {"Label31", "Payment", 1, 47},
        {"Label32", "Balance", 1, 58},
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
        Button4Click();
    }
    Edit1->setFocus();
    ShowLoan();
}

ExtraPaymentTexts TExtraPayments::Texts() const {
    ExtraPaymentTexts texts;
    texts.monthly = Edit1->text().toStdString();
    texts.yearly = Edit2->text().toStdString();
    texts.yearlyMonth = Edit3->text().toStdString();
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
    Label1->setText(QStringLiteral("For the loan the Amortization Table shows: $%1 at %2% a year, "
                                   "$%3 a month for %4 years%5.")
                        .arg(Money(tableLoan_.Amount), Money(tableLoan_.Rate),
                             Money(tableLoan_.Payment), Money(tableLoan_.Life), months));
    Label1->setAccessibleName(Label1->text());
}

void TExtraPayments::ClearResults(const QString& reason) {
    computed_ = false;
    clearedBecause_ = reason;
    Label2->setText(reason);
    Label2->show();
    ListBox1->setAccessibleDescription(reason);
    rows_.clear();
    plainRows_.clear();
    ListBox1->Clear();
    for (toolkit::TEdit* edit : {Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11}) {
        edit->clear();
    }
    Button2->setEnabled(false);
    RefreshChart();
}

void TExtraPayments::Button3Click() {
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
        rows_ = std::move(list.rows);
        plainRows_ = std::move(plain.rows);
        computed_ = true;
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(rows_.size()));
        for (const ExtraPaymentRow& row : rows_) {
            lines << QString::fromStdString(ExtraPaymentLine(row));
        }
        ListBox1->Clear();
        ListBox1->AddLines(lines);
        Edit4->setText(QString::number(summary.withExtras.months));
        Edit5->setText(QString::fromStdString(PayOffPeriod(summary.withExtras)));
        Edit6->setText(QString::number(summary.plain.months));
        Edit7->setText(QString::number(summary.monthsSaved));
        Edit8->setText(Money(summary.withExtras.TotalInterest));
        Edit9->setText(Money(summary.plain.TotalInterest));
        Edit10->setText(Money(summary.InterestSaved));
        Edit11->setText(Money(summary.withExtras.TotalExtra));
        Button2->setEnabled(true);
        clearedBecause_.clear();
        Label2->hide();
        ListBox1->setAccessibleDescription(QString());
        RefreshChart();
    });
}

void TExtraPayments::FocusRefused(const ExtraPaymentRefusal& refusal) {
    using Box = ExtraPaymentRefusal::Box;
    toolkit::TEdit* box = Edit1;
    switch (refusal.box) {
    case Box::Monthly:
        box = Edit1;
        break;
    case Box::Yearly:
        box = Edit2;
        break;
    case Box::YearlyMonth:
        box = Edit3;
        break;
    case Box::OneTimeMonth:
    case Box::OneTimeAmount: {
        const OneTimeBoxes& row = OneTime.at(static_cast<std::size_t>(refusal.row - 1));
        box = refusal.box == Box::OneTimeMonth ? row.month : row.amount;
        ScrollBox1->ensureWidgetVisible(box);
        break;
    }
    }
    box->setFocus();
    box->selectAll();
}

void TExtraPayments::Button4Click() {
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
    QWidget* before = OneTime.empty() ? static_cast<QWidget*>(Edit3) : OneTime.back().amount;
    QWidget::setTabOrder(before, row.month);
    QWidget::setTabOrder(row.month, row.amount);
    QWidget::setTabOrder(row.amount, Button4);
    OneTime.push_back(row);
    LayOutOneTimeRows();
    row.month->show();
    row.amount->show();
    if (number > 3) {
        row.month->setFocus();
        ScrollBox1->ensureWidgetVisible(row.amount);
    }
}

void TExtraPayments::LayOutOneTimeRows() {
    // The rows' width leaves room for the vertical scroll bar, which is always there.
    oneTimePanel_->resize(ScrollBox1->width() - 2 * ScrollBox1->frameWidth() -
                              ScrollBox1->verticalScrollBar()->sizeHint().width(),
                          4 + static_cast<int>(OneTime.size()) * kRowHeight);
    QWidget::setTabOrder(Button4, Button3);
    QWidget* previous = Button3;
    for (QWidget* next :
         {static_cast<QWidget*>(Edit4), static_cast<QWidget*>(Edit5), static_cast<QWidget*>(Edit6),
          static_cast<QWidget*>(Edit7), static_cast<QWidget*>(Edit8), static_cast<QWidget*>(Edit9),
          static_cast<QWidget*>(Edit10), static_cast<QWidget*>(Edit11),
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

std::string TExtraPayments::CsvText(CsvStyle style) const {
    return ExtraPaymentCsv(rows_, style);
}

void TExtraPayments::DrawChart(BalanceChart& chart) const {
    if (!clearedBecause_.isEmpty()) {
        chart.Clear(windowTitle(), clearedBecause_);
        return;
    }
    chart.SetTable(windowTitle(), QStringLiteral("Month"), ChartRows(rows_), 12);
    std::vector<core::Extended> extras;
    extras.reserve(rows_.size());
    for (const ExtraPaymentRow& row : rows_) {
        extras.push_back(row.Extra);
    }
    chart.SetExtras(extras);
    chart.SetComparison(QStringLiteral("Balance with extras"),
                        QStringLiteral("Balance without extras"), ChartRows(plainRows_));
}

} // namespace schedules
