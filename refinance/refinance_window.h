// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "break_even.h"
#include "core/loan.h"
#include "refinance_figures.h"
#include "reports/report_writer.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/print_dialog.h"
#include "toolkit/window_report.h"

class QAction;

namespace refinance {

class BreakEvenChart;

// "Refinance an Existing Mortgage": the current loan against a proposed one, with the net
// present value of refinancing and the savings in monthly and total payments. Its context
// menu shows when the refinance pays for itself and saves the report as a PDF.
class TForm4 : public toolkit::TForm {
    Q_OBJECT
public:
    TForm4(core::Loan& loan, core::WorkCells& cells, RefinanceFigures& figures,
           toolkit::Printer& printer, QWidget* parent = nullptr);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Edit2Change();
    // "Break-Even...": the chart of the last completed Compute's break-even months.
    void ShowBreakEven();
    // "Save Report as PDF...": the report Print prints, to a PDF file.
    void SaveReportPdf();
    BreakEvenChart* Chart() const { return chart_; }

    // Edit1 .. Edit13 by number.
    toolkit::TEdit* Box(int n) const;

    toolkit::TEdit* Edit1;     // current interest rate
    toolkit::TEdit* Edit2;     // proposed interest rate
    toolkit::TEdit* Edit3;     // loan balance remaining
    toolkit::TEdit* Edit4;     // current monthly payment
    toolkit::TEdit* Edit5;     // new loan balance
    toolkit::TEdit* Edit6;     // new cash outlay
    toolkit::TEdit* Edit7;     // proposed life in years
    toolkit::TEdit* Edit8;     // net present value
    toolkit::TEdit* Edit9;     // savings in monthly payment
    toolkit::TEdit* Edit10;    // savings in total payments
    toolkit::TEdit* Edit11;    // remaining life of the current loan
    toolkit::TEdit* Edit12;    // proposed monthly payment
    toolkit::TEdit* Edit13;    // cost of capital or discount rate
    toolkit::TButton* Button1; // Compute
    toolkit::TButton* Button2; // Exit
    toolkit::TButton* Button3; // Print
    // Hidden labels that carry only the fonts of the printed report.
    toolkit::TLabel* Label21;
    toolkit::TLabel* Label22;
    toolkit::TLabel* Label23;
    toolkit::TLabel* Label24;
    toolkit::TLabel* Label25;
    toolkit::TPrintDialog PrintDialog1;
    QAction* BreakEvenAction; // enabled once a Compute has completed, as Print is
    QAction* SaveReportAction;

private:
    reports::ReportBody Report();

    core::Loan& loan_;
    core::WorkCells& cells_;
    RefinanceFigures& figures_;
    // The break-even of the last completed Compute, whatever another window has stored since.
    BreakEven breakEven_;
    // Why no break-even stands since a Compute stopped at a fault; empty while one does.
    QString noBreakEven_;
    BreakEvenChart* chart_ = nullptr;
    toolkit::Printer& printer_;
    toolkit::WindowReport report_;
};

} // namespace refinance
