// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "loan_costs_window.h"

#include "core/number_to_text.h"
#include "core/real48.h"
#include "core/text_to_number.h"
#include "loan_costs_report.h"
#include "reports/report_fonts.h"
#include "schedules/balance_chart.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/message_dlg.h"
#include "toolkit/print_report.h"
#include "toolkit/printer.h"
#include "toolkit/shown_state.h"

#include <QFontMetrics>

namespace loan_costs {

namespace {

using toolkit::DesignFont;
using toolkit::FormFont;

// The rows of the boxes and figures: 24 pixels apart below the columns' headings.
constexpr int kTop = 30;
constexpr int kRowPitch = 24;
constexpr int kBoxHeight = 22;
// The lender's schedule a line: the month in 4 characters, then seven figures in 13.
constexpr int kMonthWidth = 4;
constexpr int kFigureWidth = 13;

constexpr int RowTop(int row) {
    return kTop + row * kRowPitch;
}

// How each box is captioned: the row's label with its accelerator, what stands before the box
// ("$") and after it (the unit), and its hint.
struct InputDesign {
    LoanCostsBox box;
    const char* name;
    const char* label; // BoxCaption(box) with its "&"
    bool dollars;
    const char* unit;
    const char* hint;
};

constexpr InputDesign kInputs[] = {
    {LoanCostsBox::LoanAmount, "LoanAmount", "&Loan Amount", true, "",
     "The amount borrowed, in dollars"},
    {LoanCostsBox::InterestRate, "InterestRate", "Interest &Rate", false, "%",
     "The note rate, percent a year"},
    {LoanCostsBox::Life, "Life", "L&ife of Loan", false, "years",
     "Years to repay, in whole months"},
    {LoanCostsBox::Points, "Points", "Poi&nts", false, "%",
     "Discount points, percent of the loan amount"},
    {LoanCostsBox::Fees, "Fees", "&Finance Charge Fees", true, "",
     "Origination, underwriting, broker, tax service and upfront mortgage insurance fees: "
     "the fees that are finance charges"},
    {LoanCostsBox::OtherCosts, "OtherCosts", "&Other Loan Costs", true, "",
     "Appraisal, credit report, title, survey and document preparation: loan costs that are "
     "no finance charge"},
    {LoanCostsBox::PrepaidInterestDays, "PrepaidInterestDays", "Prepaid Interest &Days", false,
     "days", "Days of interest paid at closing, a whole number from 0 to 60"},
    {LoanCostsBox::DayBasis, "DayBasis", "Day &Basis", false, "days",
     "The days of the year the interest a day is counted on: 365 (when empty) or 360"},
    {LoanCostsBox::ClosingDate, "ClosingDate", "Closin&g Date", false, "",
     "YYYY-MM-DD; with the first payment date, or leave both empty for a regular first period"},
    {LoanCostsBox::FirstPaymentDate, "FirstPaymentDate", "First Pa&yment Date", false, "",
     "YYYY-MM-DD, after the closing date and at most 12 months after it"},
    {LoanCostsBox::PropertyValue, "PropertyValue", "Property &Value", true, "",
     "The lower of the sale price and the appraisal; needed with mortgage insurance"},
    {LoanCostsBox::MortgageInsurance, "MortgageInsurance", "&Mortgage Insurance", true, "a month",
     "The monthly premium in dollars; or type its rate below; 0 or empty: none"},
    {LoanCostsBox::MortgageInsuranceRate, "MortgageInsuranceRate", "Mor&tgage Insurance Rate",
     false, "% a year", "The premium as percent of the loan amount a year, 0 to 5"},
    {LoanCostsBox::PropertyTax, "PropertyTax", "Property Ta&x", true, "a year",
     "Property tax a year, paid into escrow"},
    {LoanCostsBox::HomeInsurance, "HomeInsurance", "&Homeowner's Insurance", true, "a year",
     "Homeowner's insurance a year, paid into escrow"},
    {LoanCostsBox::Dues, "Dues", "D&ues", true, "a month",
     "Association dues a month, paid apart from the mortgage"},
    {LoanCostsBox::DisclosedApr, "DisclosedApr", "Di&sclosed APR", false, "%",
     "The APR a lender disclosed, to check; empty: no check"},
    {LoanCostsBox::DisclosedFinanceCharge, "DisclosedFinanceCharge", "Disclosed Fin&ance Charge",
     true, "", "The finance charge a lender disclosed, to check; empty: no check"},
};
static_assert(std::size(kInputs) == kLoanCostsBoxCount);

// The columns: two of boxes (label, "$", box, unit), two of figures (label, box).
struct InputColumn {
    int left;
    int unitWidth;
};
constexpr InputColumn kInputColumns[] = {{10, 36}, {290, 50}};
constexpr int kInputLabelWidth = 154;
constexpr int kInputBoxLeft = 166; // from the column's left, after the "$"
constexpr int kInputBoxWidth = 72;
struct FigureColumn {
    int left;
    int labelWidth;
    int boxWidth;
};
constexpr FigureColumn kFigureColumns[] = {{592, 132, 98}, {828, 156, 90}};
constexpr int kClientWidth = 1082;
constexpr int kClientHeight = 576;
// The lender's schedule under the boxes and figures.
constexpr int kListTop = RowTop(13) + 24;

QString Money(Cents amount) {
    return QString::fromStdString(CentsTextGrouped(amount));
}

QString Count(int count) {
    return QString::number(count);
}

QString Plural(int count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(count == 1 ? one : many));
}

// A payment of the schedule by its number, with its due date when there is one; 0 is none.
QString PaymentOf(int payment, const std::optional<CivilDate>& date) {
    if (payment == 0) {
        return QStringLiteral("none");
    }
    QString text = Count(payment);
    if (date) {
        text += QStringLiteral(", ") + QString::fromStdString(DateText(*date));
    }
    return text;
}

// The time from closing to the first payment: whole months and the days left over.
QString FirstPeriodText(const std::optional<FirstPeriod>& first) {
    if (!first) {
        return QStringLiteral("regular");
    }
    QString text = Plural(first->unitPeriods, "month", "months");
    if (first->days != 0) {
        text += QStringLiteral(", ") + Plural(first->days, "day", "days");
    }
    return text;
}

// The shortest text of at most `decimals` decimals that the box-reading rules store as
// `value` again; failing that (a figure a Compute found rather than one typed), the value at
// `decimals` decimals, half up, without trailing zeros.
QString LoanText(core::Real48 value, int decimals) {
    std::string text;
    for (int places = 0; places <= decimals; ++places) {
        text = core::NumberToText(value.value(), 0, places);
        const core::Conversion read = core::TextToNumber(text);
        if (read.code == 0 && core::Real48(read.value).value() == value.value()) {
            return QString::fromStdString(text);
        }
    }
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return QString::fromStdString(text);
}

// A line of the list: the month, then the payment's parts, its total and the balance.
QString ScheduleLine(const LenderRow& row) {
    QString line = QString::number(row.month).rightJustified(kMonthWidth);
    for (const Cents figure : {row.payment, row.interest, row.principal, row.insurance, row.escrow,
                               row.total, row.balance}) {
        line += QString::fromStdString(CentsText(figure)).rightJustified(kFigureWidth);
    }
    return line;
}

core::Real48 ChartDollars(Cents cents) {
    return core::Real48(static_cast<core::Extended>(cents) / 100);
}

// A caption as a screen reader says it: without the accelerator's "&", "&&" as "&".
QString Spoken(const QString& caption) {
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) {
            break;
        }
        spoken += caption[i];
    }
    return spoken;
}

toolkit::TLabel* Caption(QWidget* parent, const QString& name, const QRect& place,
                         const QString& text, QWidget* buddy = nullptr) {
    auto* label = new toolkit::TLabel(parent, name.toLatin1().constData(), place, text);
    label->setFont(FormFont());
    label->setAccessibleName(Spoken(text));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (buddy) {
        label->setBuddy(buddy);
    }
    return label;
}

toolkit::TLabel* Note(QWidget* parent, const char* name, const QRect& place) {
    // Given its text by a Compute; a label made without one would stay hidden.
    auto* label = new toolkit::TLabel(parent, name, place, QStringLiteral(" "));
    label->setFont(FormFont());
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAccessibleName(QStringLiteral(" "));
    return label;
}

void SetNote(toolkit::TLabel* label, const QString& text) {
    label->setText(text.isEmpty() ? QStringLiteral(" ") : text);
    label->setAccessibleName(label->text());
}

// "The disclosed APR of 4.5% is NOT accurate: 0.226 point above the APR; 0.125 allowed".
QString AprCheckText(const LoanCosts& costs) {
    if (!costs.tolerance || !costs.tolerance->apr || !costs.inputs.disclosedApr) {
        return {};
    }
    const AprTolerance& check = *costs.tolerance->apr;
    const core::Extended off = check.difference < 0 ? -check.difference : check.difference;
    return QStringLiteral("The disclosed APR of %1% is %2: %3 point %4 the APR; %5 allowed%6")
        .arg(QString::fromStdString(DecimalText(*costs.inputs.disclosedApr)),
             check.accurate ? QStringLiteral("accurate") : QStringLiteral("NOT accurate"),
             QString::fromStdString(core::NumberToText(off, 0, 3)),
             check.difference < 0 ? QStringLiteral("below") : QStringLiteral("above"),
             QString::fromStdString(core::NumberToText(check.allowed, 0, 3)),
             costs.irregular ? QStringLiteral(" (irregular payments)") : QString());
}

// "The disclosed finance charge is NOT accurate: 150.00 below the finance charge; 100.00
// below allowed": understating it by up to 100 dollars is within tolerance.
QString FinanceChargeCheckText(const LoanCosts& costs) {
    if (!costs.tolerance || !costs.tolerance->financeChargeAccurate ||
        !costs.tolerance->financeChargeDifference) {
        return {};
    }
    const Cents difference = *costs.tolerance->financeChargeDifference;
    return QStringLiteral("The disclosed finance charge is %1: %2 %3 the finance charge; "
                          "100.00 below allowed")
        .arg(*costs.tolerance->financeChargeAccurate ? QStringLiteral("accurate")
                                                     : QStringLiteral("NOT accurate"),
             Money(difference < 0 ? -difference : difference),
             difference < 0 ? QStringLiteral("below") : QStringLiteral("above"));
}

} // namespace

TLoanCosts::TLoanCosts(toolkit::Printer& printer, QWidget* parent)
    : ScheduleWindow("LoanCosts",
                     {{"Lender's Schedule",
                       {12, kListTop, kClientWidth - 24, kClientHeight - 50 - kListTop},
                       "Month",
                       12,
                       "loan-costs.csv"},
                      {kClientWidth / 2 - 100, kClientHeight - 42},
                      {kClientWidth / 2 + 11, kClientHeight - 42},
                      "Exit Loan Costs",
                      "Print the Loan's Costs, Every Figure and the Schedule",
                      "loan-costs-report.pdf",
                      // Closing keeps the boxes and the figures; opening for another loan
                      // clears them.
                      false},
                     printer, parent) {
    SetCaption(QStringLiteral("Loan Costs"));
    SetClientSize(kClientWidth, kClientHeight);
    SetBorder(Border::Single, true, false);
    Button2->setEnabled(false); // until a Compute has completed
    List().SetCsv([this](schedules::CsvStyle style) { return CsvText(style); });

    Caption(this, QStringLiteral("LoanHeading"), {kInputColumns[0].left, 6, 560, 20},
            QStringLiteral("The loan, its costs and the home (an empty box is none)"));
    Caption(this, QStringLiteral("PaymentHeading"), {kFigureColumns[0].left, 6, 230, 20},
            QStringLiteral("The Monthly Payment"));
    Caption(this, QStringLiteral("DisclosureHeading"), {kFigureColumns[1].left, 6, 230, 20},
            QStringLiteral("The Disclosure"));

    int index = 0;
    for (const InputDesign& input : kInputs) {
        const InputColumn& column = kInputColumns[index / 9];
        const int left = column.left;
        const int top = RowTop(index % 9);
        ++index;
        auto* box = new toolkit::TEdit(this, input.name,
                                       {left + kInputBoxLeft, top, kInputBoxWidth, kBoxHeight});
        box->setFont(FormFont());
        box->setAccessibleName(QString::fromLatin1(BoxCaption(input.box)));
        box->setToolTip(QString::fromLatin1(input.hint));
        inputs_[static_cast<int>(input.box)] = box;
        const QString name = QString::fromLatin1(input.name);
        Caption(this, name + QStringLiteral("Label"), {left, top, kInputLabelWidth, kBoxHeight},
                QString::fromLatin1(input.label), box);
        if (input.dollars) {
            Caption(this, name + QStringLiteral("Dollars"),
                    {left + kInputBoxLeft - 10, top, 10, kBoxHeight}, QStringLiteral("$"))
                ->setAccessibleName(QStringLiteral("dollars"));
        }
        if (*input.unit) {
            Caption(this, name + QStringLiteral("Unit"),
                    {left + kInputBoxLeft + kInputBoxWidth + 4, top, column.unitWidth, kBoxHeight},
                    QString::fromLatin1(input.unit));
        }
    }
    InputBox(LoanCostsBox::DayBasis)->setPlaceholderText(QStringLiteral("365"));

    ComputeButton =
        new toolkit::TButton(this, "ComputeButton", {kInputColumns[0].left, RowTop(9) + 8, 89, 33},
                             QStringLiteral("&Compute"),
                             QStringLiteral("Compute the Payment, the APR and the "
                                            "Lender's Schedule"));
    ComputeButton->setFont(DesignFont("Times New Roman", 15, true));
    ComputeButton->setDefault(true);
    connect(ComputeButton, &QPushButton::clicked, this, [this] { Compute(); });

    const int noteLeft = kInputColumns[0].left + 100;
    const int noteWidth = kFigureColumns[0].left - 12 - noteLeft;
    InsuranceNote = Note(this, "InsuranceNote", {noteLeft, RowTop(9), noteWidth, 20});
    AprCheck = Note(this, "AprCheck", {noteLeft, RowTop(9) + 20, noteWidth, 36});
    FinanceChargeCheck =
        Note(this, "FinanceChargeCheck", {noteLeft, RowTop(9) + 56, noteWidth, 36});

    const struct {
        toolkit::TEdit** edit;
        const char* name;
        const char* caption;
        int column;
    } figures[] = {
        {&Figure.payment, "Payment", "Principal && Interest", 0},
        {&Figure.months, "Months", "Number of Payments", 0},
        {&Figure.escrow, "Escrow", "Escrow a Month", 0},
        {&Figure.monthlyFirst, "MonthlyFirst", "Payment, First Month", 0},
        {&Figure.monthlyAfter, "MonthlyAfterInsurance", "After Insurance Ends", 0},
        {&Figure.dues, "MonthlyDues", "Dues, Not Included", 0},
        {&Figure.insuranceMonthly, "InsuranceMonthly", "Insurance a Month", 0},
        {&Figure.insurancePayments, "InsurancePayments", "Payments Insured", 0},
        {&Figure.insuranceTotal, "InsuranceTotal", "Insurance in All", 0},
        {&Figure.requestPayment, "RequestPayment", "Cancel on Request", 0},
        {&Figure.terminationPayment, "TerminationPayment", "Insurance Ends", 0},
        {&Figure.midpointPayment, "MidpointPayment", "Midpoint Payment", 0},
        {&Figure.firstPeriod, "FirstPeriod", "First Period", 0},
        {&Figure.points, "PointsPaid", "Points", 1},
        {&Figure.perDiemInterest, "PerDiemInterest", "Interest a Day", 1},
        {&Figure.prepaidInterest, "PrepaidInterest", "Prepaid Interest", 1},
        {&Figure.prepaidFinanceCharges, "PrepaidFinanceCharges", "Prepaid Finance Charges", 1},
        {&Figure.amountFinanced, "AmountFinanced", "Amount Financed", 1},
        {&Figure.financeCharge, "FinanceCharge", "Finance Charge", 1},
        {&Figure.totalOfPayments, "TotalOfPayments", "Total of Payments", 1},
        {&Figure.apr, "Apr", "APR", 1},
        {&Figure.exactApr, "ExactApr", "APR Unrounded", 1},
        {&Figure.aprSteps, "AprSteps", "APR Search Steps", 1},
        {&Figure.tip, "Tip", "Total Interest Percentage", 1},
        {&Figure.fiveYears, "FiveYears", "In 5 Years, Paid", 1},
        {&Figure.fivePrincipal, "FiveYearsPrincipal", "In 5 Years, Principal", 1},
    };
    int rows[2] = {0, 0};
    for (const auto& figure : figures) {
        const FigureColumn& column = kFigureColumns[figure.column];
        const int top = RowTop(rows[figure.column]++);
        auto* edit = new toolkit::TEdit(
            this, figure.name, {column.left + column.labelWidth, top, column.boxWidth, kBoxHeight});
        edit->setFont(FormFont());
        edit->setAccessibleName(Spoken(QString::fromLatin1(figure.caption)));
        edit->setReadOnly(true);
        edit->SetColour(core::TColor::clBtnFace);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Caption(this, QString::fromLatin1(figure.name) + QStringLiteral("Label"),
                {column.left, top, column.labelWidth - 4, kBoxHeight},
                QString::fromLatin1(figure.caption), edit);
        *figure.edit = edit;
    }
    Figure.apr->setToolTip(QStringLiteral("The annual percentage rate, as a disclosure shows it"));
    Figure.exactApr->setToolTip(QStringLiteral("The APR as the search found it, to 10 decimals"));
    Figure.requestPayment->setToolTip(
        QStringLiteral("The first payment after which the balance is at most 80% of the "
                       "property value: the borrower may ask to cancel the insurance"));
    Figure.terminationPayment->setToolTip(
        QStringLiteral("The last payment that carries the insurance: the balance reaches 78% of "
                       "the property value on the schedule, or the loan's midpoint comes first"));

    // The list's headings, right-aligned to the columns of its lines.
    const QFontMetrics list(ListBox1->font());
    const int textLeft = ListBox1->x() + ListBox1->frameWidth() + 3;
    const char* const headings[] = {"Payment", "Interest", "Principal", "Insurance",
                                    "Escrow",  "Total",    "Balance"};
    auto* month = new toolkit::TLabel(this, "MonthHeading", {textLeft - 4, kListTop - 20, 90, 18},
                                      QStringLiteral("Month"));
    month->setAccessibleName(month->text());
    int lastColumn = kMonthWidth;
    for (const char* heading : headings) {
        lastColumn += kFigureWidth;
        const int right = textLeft + list.horizontalAdvance(QString(lastColumn, QLatin1Char('0')));
        auto* label = new toolkit::TLabel(
            this, (QString::fromLatin1(heading) + QStringLiteral("Heading")).toLatin1().constData(),
            {right - 90, kListTop - 20, 90, 18}, QString::fromLatin1(heading));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setAccessibleName(label->text());
    }

    // The report is set in the amortization report's fonts, which ride on hidden labels.
    const reports::ReportFonts& fonts = reports::AmortizationFonts();
    FontCarrier(fonts.title, {-10, 0}, "title font");
    FontCarrier(fonts.fixed, {-10, 0}, "fixed font");
    FontCarrier(fonts.note, {-10, 0}, "note font");
    FontCarrier(fonts.versionTag, {-10, 0}, "small italic font");

    // Tab goes down the boxes, then Compute, the figures, the list, Print and Exit.
    QWidget* previous = inputs_[0];
    for (QWidget* next : inputs_) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    QWidget::setTabOrder(previous, ComputeButton);
    previous = ComputeButton;
    for (QWidget* next : FigureBoxes()) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    QWidget::setTabOrder(previous, ListBox1);
    QWidget::setTabOrder(ListBox1, Button2);
    QWidget::setTabOrder(Button2, Button1);
    inputs_[0]->setFocus();
}

QList<toolkit::TEdit*> TLoanCosts::FigureBoxes() const {
    return {Figure.payment,
            Figure.months,
            Figure.escrow,
            Figure.monthlyFirst,
            Figure.monthlyAfter,
            Figure.dues,
            Figure.insuranceMonthly,
            Figure.insurancePayments,
            Figure.insuranceTotal,
            Figure.requestPayment,
            Figure.terminationPayment,
            Figure.midpointPayment,
            Figure.firstPeriod,
            Figure.points,
            Figure.perDiemInterest,
            Figure.prepaidInterest,
            Figure.prepaidFinanceCharges,
            Figure.amountFinanced,
            Figure.financeCharge,
            Figure.totalOfPayments,
            Figure.apr,
            Figure.exactApr,
            Figure.aprSteps,
            Figure.tip,
            Figure.fiveYears,
            Figure.fivePrincipal};
}

LoanCostsTexts TLoanCosts::Texts() const {
    LoanCostsTexts texts;
    for (int box = 0; box < kLoanCostsBoxCount; ++box) {
        texts.texts[static_cast<std::size_t>(box)] =
            inputs_[static_cast<std::size_t>(box)]->text().toStdString();
    }
    return texts;
}

void TLoanCosts::ShowLoan(const core::Loan& loan) {
    toolkit::guarded([&] {
        const std::pair<LoanCostsBox, QString> filled[] = {
            {LoanCostsBox::LoanAmount, LoanText(loan.Amount, 2)},
            {LoanCostsBox::InterestRate, LoanText(loan.Rate, 6)},
            {LoanCostsBox::Life, LoanText(loan.Life, 6)},
        };
        bool changed = false;
        for (const auto& [box, text] : filled) {
            if (InputBox(box)->text() != text) {
                InputBox(box)->setText(text);
                changed = true;
            }
        }
        if (changed) {
            ClearResults();
        }
        Show();
        raise();
        activateWindow();
    });
}

void TLoanCosts::ClearResults() {
    costs_.reset();
    List().Clear();
    for (toolkit::TEdit* edit : FigureBoxes()) {
        edit->clear();
    }
    for (toolkit::TLabel* note : {InsuranceNote, AprCheck, FinanceChargeCheck}) {
        SetNote(note, QString());
    }
    Button2->setEnabled(false);
    List().RefreshChart();
}

void TLoanCosts::Compute() {
    toolkit::guarded([this] {
        toolkit::ShownState shown(*this);
        LoanCostsOutcome outcome = ComputeLoanCosts(Texts());
        if (const auto* error = std::get_if<LoanCostsError>(&outcome)) {
            shown.Restore();
            toolkit::MessageDlg(QString::fromStdString(error->message), toolkit::mtError,
                                toolkit::mbOK, 0);
            toolkit::TEdit* box = InputBox(error->box);
            box->setFocus();
            box->selectAll();
            return;
        }
        ShowCosts(std::get<LoanCosts>(outcome));
        costs_ = std::move(std::get<LoanCosts>(outcome));
        shown.Keep();
        List().RefreshChart();
    });
}

void TLoanCosts::ShowCosts(const LoanCosts& costs) {
    // The chart draws the schedule's dollars.
    QStringList lines;
    std::vector<schedules::ScheduleRow> rows;
    lines.reserve(static_cast<qsizetype>(costs.schedule.size()));
    rows.reserve(costs.schedule.size());
    for (const LenderRow& row : costs.schedule) {
        lines << ScheduleLine(row);
        rows.push_back({row.month, ChartDollars(row.balance + row.principal),
                        ChartDollars(row.principal), ChartDollars(row.interest),
                        ChartDollars(row.balance)});
    }
    List().Show(lines, std::move(rows));

    Figure.payment->setText(Money(costs.payment));
    Figure.months->setText(Count(costs.months));
    Figure.escrow->setText(Money(costs.escrow));
    Figure.monthlyFirst->setText(Money(costs.monthlyFirst));
    Figure.monthlyAfter->setText(Money(costs.monthlyAfterInsurance));
    Figure.dues->setText(Money(costs.inputs.dues));
    const MortgageInsurance insurance = costs.insurance.value_or(MortgageInsurance{});
    const InsuranceDates dates = costs.dates.value_or(InsuranceDates{});
    Figure.insuranceMonthly->setText(Money(insurance.monthly));
    Figure.insurancePayments->setText(Count(insurance.payments));
    Figure.insuranceTotal->setText(Money(insurance.total));
    if (costs.insurance) {
        Figure.requestPayment->setText(PaymentOf(insurance.requestPayment, dates.request));
        Figure.terminationPayment->setText(
            PaymentOf(insurance.terminationPayment, dates.termination));
        Figure.midpointPayment->setText(PaymentOf(insurance.midpointPayment, dates.midpoint));
    } else {
        for (toolkit::TEdit* edit :
             {Figure.requestPayment, Figure.terminationPayment, Figure.midpointPayment}) {
            edit->setText(QStringLiteral("none"));
        }
    }
    Figure.firstPeriod->setText(FirstPeriodText(costs.firstPeriod));

    Figure.points->setText(Money(costs.points));
    Figure.perDiemInterest->setText(Money(costs.perDiemInterest));
    Figure.prepaidInterest->setText(Money(costs.prepaidInterest));
    Figure.prepaidFinanceCharges->setText(Money(costs.prepaidFinanceCharges));
    Figure.amountFinanced->setText(Money(costs.amountFinanced));
    Figure.financeCharge->setText(Money(costs.financeCharge));
    Figure.totalOfPayments->setText(Money(costs.totalOfPayments));
    Figure.apr->setText(QString::fromStdString(AprText(costs.apr.apr)) + QLatin1Char('%'));
    Figure.exactApr->setText(QString::fromStdString(core::NumberToText(costs.apr.apr, 0, 10)));
    Figure.aprSteps->setText(Count(costs.apr.iterations));
    Figure.tip->setText(QString::fromStdString(TipText(costs.tipThousandths)) + QLatin1Char('%'));
    Figure.fiveYears->setText(QString::fromStdString(DollarsTextGrouped(costs.inFiveYearsTotal)));
    Figure.fivePrincipal->setText(
        QString::fromStdString(DollarsTextGrouped(costs.inFiveYearsPrincipal)));

    SetNote(InsuranceNote,
            costs.noInsuranceNeeded ? QString::fromLatin1(kNoInsuranceNeeded) : QString());
    SetNote(AprCheck, AprCheckText(costs));
    SetNote(FinanceChargeCheck, FinanceChargeCheckText(costs));
    Button2->setEnabled(true);
}

void TLoanCosts::Button2Click() {
    toolkit::guarded([this] { toolkit::PrintReport(this, PrintDialog1, printer_, Report()); });
}

reports::ReportBody TLoanCosts::Report() {
    return [this](reports::ReportWriter& out) {
        if (costs_) {
            WriteLoanCostsReport(out, *costs_);
        }
    };
}

std::string TLoanCosts::CsvText(schedules::CsvStyle style) const {
    const std::string plain =
        LenderScheduleCsv(costs_ ? costs_->schedule : std::vector<LenderRow>{});
    // The schedule's CSV comes in the plain style, whose fields (the headings and figures) hold
    // no separator, quote or line end: each is written again in the style chosen.
    std::string styled;
    styled.reserve(plain.size());
    std::size_t line = 0;
    while (line < plain.size()) {
        const std::size_t end = plain.find('\n', line);
        std::size_t field = line;
        while (true) {
            const std::size_t comma = plain.find(',', field);
            const std::size_t stop = comma < end ? comma : end;
            styled += schedules::CsvField(plain.substr(field, stop - field), style);
            if (stop == end) {
                break;
            }
            styled += style.separator;
            field = stop + 1;
        }
        styled += '\n';
        line = end + 1;
    }
    return styled;
}

} // namespace loan_costs
