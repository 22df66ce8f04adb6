// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "payoff/payoff_report.h"
#include "refinance/refinance_report.h"
#include "reports/new_mortgage_report.h"
#include "schedules/amortization_report.h"
#include "schedules/biweekly_report.h"

#include <QList>
#include <QString>

namespace printing_test {

// The five reports over the sample loans of their windows, figures set as each window's
// Compute or build leaves them.
struct SampleReports {
    SampleReports() {
        mortgage.Payment = 733.76;
        mortgage.Amount = 100000;
        mortgage.Rate = 8;
        mortgage.Life = 30;
        mortgage.SumOfPayments = 264153.6;
        amortizationSchedule.PeriodCount = 360;

        smallLoan.Amount = 1000;
        smallLoan.Rate = 13;
        smallLoan.Payment = 100;
        smallLoan.Life = 1;
        biWeekly.PeriodsPerYear = 26;
        biWeekly.BiWeeklyPayment = 50;
        biWeekly.BiWeeklyLife = 0.85L;
        biWeekly.BiWeeklySum = 1056.25L;
        biWeeklySchedule.PeriodCount = 22;

        currentLoan.Rate = 9;
        currentLoan.Amount = 80000;
        currentLoan.Payment = 804.62;
        refinance.ProposedRate = 7;
        refinance.NewBalance = 80000;
        refinance.CashOutlay = 2000;
        refinance.ProposedLife = 30;
        refinance.DiscountRate = 7;
        refinance.ProposedPayment = 532.24;
        refinance.NetPresentValue = 8356.56;
        refinance.TotalSavings = -46167.83;

        payoffLoan.Rate = 8;
        payoff.MarginalTaxRate = 28;
        payoff.CapitalGainsTaxRate = 20;
        payoff.BreakevenRate = 7.2;
    }

    enum Report { NewMortgage, Amortization, BiWeekly, Refinance, Payoff };
    static QString Name(int report) {
        static const char* names[] = {"new-mortgage", "amortization", "bi-weekly", "refinance",
                                      "payoff"};
        return names[report];
    }

    reports::ReportBody Body(int report) {
        switch (report) {
        case NewMortgage:
            return [this](auto& out) { reports::WriteNewMortgageReport(out, mortgage); };
        case Amortization:
            return [this](auto& out) {
                schedules::WriteAmortizationReport(out, mortgage, amortizationSchedule);
            };
        case BiWeekly:
            return [this](auto& out) {
                schedules::WriteBiWeeklyReport(out, smallLoan, biWeekly, biWeeklySchedule);
            };
        case Refinance:
            return
                [this](auto& out) { refinance::WriteRefinanceReport(out, currentLoan, refinance); };
        default:
            return [this](auto& out) { payoff::WritePayoffReport(out, payoffLoan, payoff); };
        }
    }

    core::Loan mortgage;
    schedules::ScheduleGlobals amortizationSchedule;
    core::Loan smallLoan;
    schedules::BiWeeklyGlobals biWeekly;
    schedules::ScheduleGlobals biWeeklySchedule;
    core::Loan currentLoan;
    refinance::RefinanceFigures refinance;
    core::Loan payoffLoan;
    payoff::PayoffFigures payoff;
};

} // namespace printing_test
