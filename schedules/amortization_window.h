// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "schedule_globals.h"
#include "schedule_window.h"

#include <functional>
#include <memory>

namespace schedules {

// "Amortization Table": the current loan month by month, built again from the shared loan
// each time the window becomes active.
class TExtraPayments;

class TForm2 : public ScheduleWindow {
    Q_OBJECT
public:
    TForm2(const core::Loan& loan, ScheduleGlobals& schedule, toolkit::Printer& printer,
           QWidget* parent = nullptr);
    ~TForm2() override;

    void FormActivate() override;
    // "Extra Payments...", in the list's menu and the chart's: the window of what extra
    // payments do to the loan this table shows.
    void ShowExtraPayments();
    TExtraPayments* ExtraPayments() const { return extraPayments_.get(); }
    // "Loan Costs...", in the list's menu: the window of what the loan this table shows costs,
    // which the start-up opens through `open`.
    void SetLoanCostsOpener(std::function<void(const core::Loan&)> open);
    void ShowLoanCosts();

    // Hidden labels that carry only the fonts of the printed report.
    toolkit::TLabel* Label2;  // title font
    toolkit::TLabel* Label11; // fixed font
    toolkit::TLabel* Label12; // note font
    toolkit::TLabel* Label13; // small italic font

protected:
    reports::ReportBody Report() override;

private:
    const core::Loan& loan_;
    ScheduleGlobals& schedule_;
    core::Loan tableLoan_; // the loan as the last build read it
    // A window of its own (not a child of this one), made when first asked for.
    std::unique_ptr<TExtraPayments> extraPayments_;
    std::function<void(const core::Loan&)> openLoanCosts_;
};

} // namespace schedules
