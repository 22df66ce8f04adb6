// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "core/new_mortgage_solver.h"
#include "reports/report_writer.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/print_dialog.h"
#include "toolkit/window_report.h"

#include <functional>

class QAction;

namespace new_mortgage {

// "Computing a New Mortgage": choose the quantity to find, type the other three, Compute.
// Its context menu opens the loan's costs and (as Ctrl+Shift+S does) saves the report as a
// PDF while Print is enabled.
class TForm1 : public toolkit::TForm {
    Q_OBJECT
public:
    TForm1(core::Loan& loan, core::WorkCells& cells, core::RateSearchCells& rateSearch,
           toolkit::Printer& printer, QWidget* parent = nullptr);

    // The schedule windows that Payment Table and Bi-Weekly Payments show; they are created
    // after this window.
    void SetScheduleWindows(toolkit::TForm* form2, toolkit::TForm* form6);
    // What "Loan Costs..." runs with the loan as it stands: the start-up opens its window.
    void SetLoanCostsOpener(std::function<void(const core::Loan&)> open);

    // The quantity selected by the radio buttons, tested in their order.
    core::Unknown SelectedUnknown() const;

    void RadioButton1Click() { SelectQuantity(1); }
    void RadioButton2Click() { SelectQuantity(2); }
    void RadioButton3Click() { SelectQuantity(3); }
    void RadioButton4Click() { SelectQuantity(4); }
    void Button8Click();
    void Button5Click();
    void Button1Click();
    void Button6Click();
    void Button7Click();
    // "Save Report as PDF...": the report Print prints, to a PDF file.
    void SaveReportPdf();
    // "Loan Costs...": the window of what the loan costs, its amount, rate and life filled in.
    void ShowLoanCosts();

    toolkit::TEdit* Edit1;
    toolkit::TEdit* Edit2;
    toolkit::TEdit* Edit3;
    toolkit::TEdit* Edit4;
    toolkit::TEdit* Edit5;
    toolkit::TRadioButton* RadioButton1;
    toolkit::TRadioButton* RadioButton2;
    toolkit::TRadioButton* RadioButton3;
    toolkit::TRadioButton* RadioButton4;
    toolkit::TButton* Button8;
    toolkit::TButton* Button5;
    toolkit::TButton* Button6;
    toolkit::TButton* Button7;
    toolkit::TButton* Button1;
    // Hidden labels that carry only the fonts of the printed report.
    toolkit::TLabel* Label13;
    toolkit::TLabel* Label14;
    toolkit::TLabel* Label15;
    toolkit::TLabel* Label16;
    toolkit::TPrintDialog PrintDialog1;
    QAction* LoanCostsAction;
    QAction* SaveReportAction;

    toolkit::TEdit* Box(int n) const;

private:
    void SelectQuantity(int n);
    reports::ReportBody Report();

    core::Loan& loan_;
    core::WorkCells& cells_;
    core::RateSearchCells& rateSearch_;
    toolkit::Printer& printer_;
    toolkit::WindowReport report_;
    toolkit::TForm* form2_ = nullptr;
    toolkit::TForm* form6_ = nullptr;
    std::function<void(const core::Loan&)> openLoanCosts_;
};

} // namespace new_mortgage
