// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "payoff/payoff_report.h"
#include "refinance/refinance_report.h"
#include "reports/new_mortgage_report.h"
#include "schedules/amortization_report.h"
#include "schedules/biweekly_report.h"
#include "tests/printing/sample_lines.h"
#include "tests/support/sample_loans.h"

#include <QList>
#include <QString>

namespace printing_test {

// The five reports over the sample loans of their windows, figures set as each window's
// Compute or build leaves them.
struct SampleReports {
    // Stores results as given instead of running the Computes, so a report can be checked without
    // depending on the calculations. Value turns the samples' texts into numbers.
    SampleReports() {
        const sample_loans::NewMortgage& eightPercent = sample_loans::kEightPercentThirtyYears;
        mortgage.Payment = sample_loans::Value(eightPercent.payment);
        mortgage.Amount = sample_loans::Value(eightPercent.amount);
        mortgage.Rate = sample_loans::Value(eightPercent.rate);
        mortgage.Life = sample_loans::Value(eightPercent.life);
        // 360 payments of 733.76. It is written out here, so it has to be changed by hand together
        // with the sample's payment or life.
        mortgage.SumOfPayments = 264153.6;
        amortizationSchedule.PeriodCount = 360;

        const sample_loans::StoredLoan& forAYear = sample_loans::kThirteenPercentForAYear;
        smallLoan.Amount = sample_loans::Value(forAYear.amount);
        smallLoan.Rate = sample_loans::Value(forAYear.rate);
        smallLoan.Payment = sample_loans::Value(forAYear.payment);
        smallLoan.Life = sample_loans::Value(forAYear.life);
        // One payment every two weeks, 52 / 2 = 26 a year.
        biWeekly.PeriodsPerYear = 26;
        biWeekly.BiWeeklyPayment = sample_loans::Value(forAYear.biWeeklyPayment);
        biWeekly.BiWeeklyLife = sample_loans::Value(forAYear.biWeeklyLife);
        biWeekly.BiWeeklySum = sample_loans::Value(forAYear.biWeeklySum);
        biWeeklySchedule.PeriodCount = 22;

        using sample_loans::Value;
        // The sample keeps its inputs in one array in which current and proposed figures alternate
        // at first: 0 is the current rate, 1 the proposed rate, 2 and 3 the current amount and
        // payment, 4 to 7 belong to the proposal. A reordered array would still compile and put
        // figures in the wrong places.
        const sample_loans::Refinance& nineIntoSeven = sample_loans::kNineIntoSeven;
        currentLoan.Rate = Value(nineIntoSeven.typed[0]);
        currentLoan.Amount = Value(nineIntoSeven.typed[2]);
        currentLoan.Payment = Value(nineIntoSeven.typed[3]);
        refinance.ProposedRate = Value(nineIntoSeven.typed[1]);
        refinance.NewBalance = Value(nineIntoSeven.typed[4]);
        refinance.CashOutlay = Value(nineIntoSeven.typed[5]);
        refinance.ProposedLife = Value(nineIntoSeven.typed[6]);
        refinance.DiscountRate = Value(nineIntoSeven.typed[7]);
        refinance.ProposedPayment = Value(nineIntoSeven.proposedPayment);
        refinance.NetPresentValue = Value(nineIntoSeven.netPresentValue);
        refinance.TotalSavings = Value(nineIntoSeven.totalSavings);

        const sample_loans::Payoff& taxed = sample_loans::kEightPercentTaxed;
        payoffLoan.Rate = Value(taxed.rate);
        payoff.MarginalTaxRate = Value(taxed.marginalTax);
        payoff.CapitalGainsTaxRate = Value(taxed.capitalGains);
        // Taken from the text that the window shows, so it carries two decimals: 8 * 0.72 / 0.8 =
        // 7.20.
        payoff.BreakevenRate = Value(taxed.breakeven);
    }

    // A plain enum, so that its values convert to the int that Name and Body take and a test can
    // loop over them. The order must match the names array in Name.
    enum Report { NewMortgage, Amortization, BiWeekly, Refinance, Payoff };
    // Indexes the array unchecked, so report must lie between NewMortgage (0) and Payoff (4).
    static QString Name(int report) {
        static const char* names[] = {"new-mortgage", "amortization", "bi-weekly", "refinance",
                                      "payoff"};
        return names[report];
    }

    // The returned body captures this and reads the figures only when it runs: the SampleReports
    // object must outlive it, and figures changed in between appear in the report. The lambdas
    // take auto& so that one body can write to different output types.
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
        // Covers Payoff and gives every path a return value; a number outside the enum therefore
        // also yields the pay-off report.
        default:
            return [this](auto& out) { payoff::WritePayoffReport(out, payoffLoan, payoff); };
        }
    }

    // Shared by the new-mortgage and the amortization report, so changing it for one changes the
    // other.
    core::Loan mortgage;
    schedules::ScheduleGlobals amortizationSchedule;
    core::Loan smallLoan;
    schedules::BiWeeklyGlobals biWeekly;
    // Separate from amortizationSchedule because the two reports need different period counts, 22
    // here and 360 there.
    schedules::ScheduleGlobals biWeeklySchedule;
    core::Loan currentLoan;
    refinance::RefinanceFigures refinance;
    core::Loan payoffLoan;
    payoff::PayoffFigures payoff;
};

} // namespace printing_test
