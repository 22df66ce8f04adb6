// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "amortization_window.h"

#include "amortization_report.h"
#include "amortization_table.h"
#include "extra_payments_window.h"
#include "reports/report_fonts.h"
#include "toolkit/context_menu.h"
#include "toolkit/guarded.h"
#include "toolkit/opened_window.h"
#include "toolkit/printer.h"

namespace schedules {

TForm2::TForm2(const core::Loan& loan, ScheduleGlobals& schedule, toolkit::Printer& printer,
               QWidget* parent)
    : ScheduleWindow(
          "Form2",
          {{"Amortization Table", {19, 54, 414, 211}, "Month", 12, "amortization-table.csv"},
           {96, 278},
           {256, 278},
           "Exit Amortization Table - Return to New Mortgage Screen",
           "Print Mortgage Information and Amortization Table",
           "amortization-report.pdf"},
          printer, parent),
      loan_(loan), schedule_(schedule) {
    SetCaption(QStringLiteral("Amortization Table"));
    SetClientSize(453, 330);
    SetBorder(Border::Single, true, false);

    AddHeadings({
        {"Label3", {65, 11, 72, 22}, "Beginning"},
        {"Label4", {166, 11, 67, 22}, "Principal"},
        {"Label5", {257, 11, 56, 22}, "Interest"},
        {"Label6", {346, 11, 55, 22}, "Ending"},
        {"Label1", {13, 30, 52, 19}, "Month"},
        {"Label7", {70, 30, 59, 19}, "Balance"},
        {"Label8", {166, 30, 75, 19}, "Payment "},
        {"Label9", {253, 30, 68, 19}, "Payment"},
        {"Label10", {342, 30, 67, 19}, "Balance"},
    });

    const reports::ReportFonts& fonts = reports::AmortizationFonts();
    Label2 = FontCarrier(fonts.title, {-10, 0}, "title font");
    Label11 = FontCarrier(fonts.fixed, {-10, 0}, "fixed font");
    Label12 = FontCarrier(fonts.note, {-10, 0}, "note font");
    Label13 = FontCarrier(fonts.versionTag, {-10, 0}, "small italic font");

    const QString extra = QStringLiteral("Extra Payments...");
    auto* extraPayments = new QAction(extra, List().Menu());
    connect(extraPayments, &QAction::triggered, this, [this] { ShowExtraPayments(); });
    List().Menu()->insertAction(SaveReportAction, extraPayments);
    insertAction(SaveReportAction, extraPayments);
    toolkit::SetCommandShortcut(this, extraPayments, toolkit::kExtraPaymentsKey);
    List().AddChartAction(
        extra, [this] { ShowExtraPayments(); }, toolkit::kExtraPaymentsKey);

    auto* loanCosts = new QAction(QStringLiteral("Loan Costs..."), List().Menu());
    loanCosts->setObjectName(QStringLiteral("LoanCosts"));
    connect(loanCosts, &QAction::triggered, this, [this] { ShowLoanCosts(); });
    List().Menu()->insertAction(SaveReportAction, loanCosts);
    insertAction(SaveReportAction, loanCosts);
    toolkit::SetCommandShortcut(this, loanCosts, toolkit::kLoanCostsKey);
}

TForm2::~TForm2() = default;

void TForm2::ShowExtraPayments() {
    toolkit::guarded([this] {
        if (!extraPayments_) {
            extraPayments_ = std::make_unique<TExtraPayments>(tableLoan_, printer_);
            toolkit::CloseWith(*extraPayments_, *this);
        }
        extraPayments_->Show();
        extraPayments_->raise();
        extraPayments_->activateWindow();
    });
}

void TForm2::SetLoanCostsOpener(std::function<void(const core::Loan&)> open) {
    openLoanCosts_ = std::move(open);
}

void TForm2::ShowLoanCosts() {
    toolkit::guarded([this] {
        if (openLoanCosts_) {
            openLoanCosts_(tableLoan_);
        }
    });
}

void TForm2::FormActivate() {
    tableLoan_ = loan_;
    // The open Extra Payments follows the table's loan at once, also when the build faults.
    if (extraPayments_ && extraPayments_->isVisible()) {
        extraPayments_->TableRebuilt();
    }
    List().Fill([this](ScheduleSink& list) { BuildAmortizationTable(loan_, schedule_, list); });
}

reports::ReportBody TForm2::Report() {
    return [this](reports::ReportWriter& out) {
        schedules::WriteAmortizationReport(out, loan_, schedule_);
    };
}

} // namespace schedules
