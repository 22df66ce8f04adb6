// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "payoff_figures.h"
#include "reports/report_writer.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/print_dialog.h"
#include "toolkit/window_report.h"

class QAction;

namespace payoff {

// "Paying Off an Existing Mortgage": the breakeven pre-tax rate above which paying the
// mortgage off early does not pay. Its context menu (and Ctrl+Shift+S) saves the report as a
// PDF while Print is enabled.
class TForm5 : public toolkit::TForm {
    Q_OBJECT
public:
    TForm5(core::Loan& loan, core::WorkCells& cells, PayoffFigures& figures,
           toolkit::Printer& printer, QWidget* parent = nullptr);

    void Button3Click();
    void Button1Click();
    void Button2Click();
    // "Save Report as PDF...": the report Print prints, to a PDF file.
    void SaveReportPdf();

    // Edit3, Edit5, Edit6 or Edit7 by number.
    toolkit::TEdit* Box(int n) const;

    toolkit::TEdit* Edit3;     // current interest rate
    toolkit::TEdit* Edit5;     // personal marginal tax rate
    toolkit::TEdit* Edit6;     // capital gains tax rate
    toolkit::TEdit* Edit7;     // breakeven interest rate
    toolkit::TButton* Button3; // Compute
    toolkit::TButton* Button1; // Exit
    toolkit::TButton* Button2; // Print
    // Hidden labels that carry only the fonts of the printed report.
    toolkit::TLabel* Label21;
    toolkit::TLabel* Label22;
    toolkit::TLabel* Label23;
    toolkit::TLabel* Label25;
    toolkit::TLabel* Label24;
    toolkit::TPrintDialog PrintDialog1;
    QAction* SaveReportAction;

private:
    reports::ReportBody Report();

    core::Loan& loan_;
    core::WorkCells& cells_;
    PayoffFigures& figures_;
    toolkit::Printer& printer_;
    toolkit::WindowReport report_;
};

} // namespace payoff
