// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "schedule_globals.h"
#include "schedule_window.h"

namespace schedules {

// "Bi-Weekly Payment Results": the current loan paid by half its monthly payment every two
// weeks, computed again from the shared loan each time the window becomes active.
class TForm6 : public ScheduleWindow {
    Q_OBJECT
public:
    TForm6(const core::Loan& loan, ScheduleGlobals& schedule, BiWeeklyGlobals& biWeekly,
           core::WorkCells& cells, toolkit::Printer& printer, QWidget* parent = nullptr);

    void FormActivate() override;

    // Edit1, Edit2 or Edit3 by number.
    toolkit::TEdit* Box(int n) const;

    toolkit::TEdit* Edit1; // the bi-weekly payment
    toolkit::TEdit* Edit2; // the life in years when paid bi-weekly
    toolkit::TEdit* Edit3; // the sum of all bi-weekly payments
    // Hidden labels that carry only the fonts of the printed report.
    toolkit::TLabel* Label13; // title font
    toolkit::TLabel* Label14; // fixed font
    toolkit::TLabel* Label15; // note font
    toolkit::TLabel* Label16; // small italic font

protected:
    reports::ReportBody Report() override;

private:
    const core::Loan& loan_;
    ScheduleGlobals& schedule_;
    BiWeeklyGlobals& biWeekly_;
    core::WorkCells& cells_;
};

} // namespace schedules
