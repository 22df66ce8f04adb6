// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "extra_payment_inputs.h"
#include "extra_payments.h"
#include "schedule_window.h"

#include <QScrollArea>
#include <vector>

namespace schedules {

// "Extra Payments": what extra payments do to the loan the amortization table shows. The user
// types a monthly extra, a yearly one and its month of the loan year, and any number of
// one-time payments (Add Payment gives another row); Compute (or Enter) checks the boxes,
// showing one error box naming the first that is wrong, and lists the schedule with extras
// against the plain table. The list has the table's menu (Copy Table, Export CSV, Show Chart,
// Save Report as PDF); the chart draws the balance with and without the extras. It follows
// the table: a new loan there shows here at once and drops the figures of the old one, saying
// why, and the table's Exit closes it. On a screen with little room the list is shorter.
class TExtraPayments : public ScheduleWindow {
    Q_OBJECT
public:
    // `tableLoan` is the loan as the amortization table last read it; the window reads it
    // each time it becomes active and computes from it.
    TExtraPayments(const core::Loan& tableLoan, toolkit::Printer& printer,
                   QWidget* parent = nullptr);

    void FormActivate() override;
    // The amortization table was built again: show the loan it read, and drop the figures of
    // another loan, saying why. The table calls it while this window is open.
    void TableRebuilt();
    // Compute: read the boxes, then build the schedule and the figures.
    void Compute();
    // Add Payment: one more row of one-time payment boxes, with the month box focused.
    void AddPayment();

    // The boxes' texts as Compute reads them.
    ExtraPaymentTexts Texts() const;
    // The rows the list shows, and the plain table's rows up to its payoff.
    const std::vector<ExtraPaymentRow>& ExtraRows() const { return rows_; }
    const std::vector<ExtraPaymentRow>& PlainRows() const { return plainRows_; }
    // The window's printed report: the last Compute's schedule.
    reports::ReportBody Report() override;

    struct OneTimeBoxes {
        toolkit::TEdit* month;
        toolkit::TEdit* amount;
    };

    toolkit::TLabel* LoanLabel;   // the loan the window computes from
    toolkit::TLabel* ClearedNote; // in the empty list: why a new loan cleared it
    toolkit::TEdit* MonthlyExtraBox;
    toolkit::TEdit* YearlyExtraBox;
    toolkit::TEdit* YearlyMonthBox; // the month of the loan year the yearly extra is paid in
    std::vector<OneTimeBoxes> OneTime;
    QScrollArea* OneTimeArea; // holds the one-time payment rows
    toolkit::TButton* ComputeButton;
    toolkit::TButton* AddPaymentButton;
    // The figures: months to pay off, as years and months, against the plain table, and the
    // interest likewise.
    toolkit::TEdit* MonthsToPayOffBox;
    toolkit::TEdit* TimeToPayOffBox;
    toolkit::TEdit* MonthsWithoutExtrasBox;
    toolkit::TEdit* MonthsSavedBox;
    toolkit::TEdit* TotalInterestBox;
    toolkit::TEdit* InterestWithoutExtrasBox;
    toolkit::TEdit* InterestSavedBox;
    toolkit::TEdit* TotalExtrasBox;

protected:
    std::string CsvText(CsvStyle style) const override;
    void DrawChart(BalanceChart& chart) const override;
    // Closing keeps the boxes and the schedule; only a new loan clears them.
    void FormClose() override {}
    void FitToRoom(QSize room) override;

private:
    void ShowLoan();
    // Drops the figures; the empty list and the chart say why.
    void ClearResults(const QString& reason);
    void FocusRefused(const ExtraPaymentRefusal& refusal);
    void LayOutOneTimeRows();
    // The list `height` pixels high (within its least and designed heights), Exit and Print
    // under it and the window's foot under them.
    void FitListTo(int height);

    const core::Loan& tableLoan_;
    core::Loan computedLoan_; // the loan of the figures shown
    ExtraPaymentPlan plan_;   // the extras of the figures shown
    ExtraPaymentGlobals globals_;
    std::vector<ExtraPaymentRow> rows_;
    std::vector<ExtraPaymentRow> plainRows_;
    bool computed_ = false;
    QString clearedBecause_; // why the figures were dropped, until the next Compute
    QWidget* oneTimePanel_;
};

} // namespace schedules
