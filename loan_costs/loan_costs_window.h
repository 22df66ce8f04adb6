// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "loan_costs.h"
#include "loan_costs_inputs.h"
#include "schedules/schedule_csv.h"
#include "schedules/schedule_window.h"

#include <array>
#include <optional>

namespace loan_costs {

// "Loan Costs": what the loan really costs a borrower, as a lender discloses it. The user
// types the loan, its points and fees, the dates, the home's value and its mortgage insurance,
// taxes and insurance, and optionally a lender's disclosed APR and finance charge; Compute
// (or Enter) checks the boxes in order, showing one error box that names the first that is
// wrong and putting the focus there, and shows the monthly payment with escrow and
// insurance, the insurance's dates, the disclosure figures with the APR, and the lender's
// schedule in whole cents. The list has the schedule lists' menu (Copy Table, Export CSV,
// Show Chart, Save Report as PDF); Print and Save Report as PDF give the report of every
// figure.
class TLoanCosts : public schedules::ScheduleWindow {
    Q_OBJECT
public:
    explicit TLoanCosts(toolkit::Printer& printer, QWidget* parent = nullptr);

    // Opened for `loan`, the loan as its window stands: its amount, rate and life fill their
    // boxes; figures computed for other texts are cleared. The window shows and comes to the
    // front.
    void ShowLoan(const core::Loan& loan);

    // Compute: read the boxes, then compute and show every figure.
    void Compute();
    void Button2Click() override;

    // The boxes' texts as Compute reads them.
    LoanCostsTexts Texts() const;
    // The box of an input.
    toolkit::TEdit* InputBox(LoanCostsBox box) const { return inputs_[static_cast<int>(box)]; }
    // The figures of the last completed Compute.
    const std::optional<LoanCosts>& Costs() const { return costs_; }
    reports::ReportBody Report() override;

    // The figures, each a read-only box in the colour of a label.
    struct Figures {
        // The monthly payment and its mortgage insurance.
        toolkit::TEdit* payment;            // principal and interest
        toolkit::TEdit* months;             // the payments the schedule takes
        toolkit::TEdit* escrow;             // taxes and homeowner's insurance a month
        toolkit::TEdit* monthlyFirst;       // the first month's whole payment
        toolkit::TEdit* monthlyAfter;       // once no insurance is carried
        toolkit::TEdit* dues;               // shown beside the payment, not part of it
        toolkit::TEdit* insuranceMonthly;   // the premium a month
        toolkit::TEdit* insurancePayments;  // how many payments carry it
        toolkit::TEdit* insuranceTotal;     // all of them
        toolkit::TEdit* requestPayment;     // the borrower may ask to cancel from then on
        toolkit::TEdit* terminationPayment; // the last that carries it
        toolkit::TEdit* midpointPayment;    // the loan's midpoint
        // The disclosure.
        toolkit::TEdit* points;
        toolkit::TEdit* perDiemInterest;
        toolkit::TEdit* prepaidInterest;
        toolkit::TEdit* prepaidFinanceCharges;
        toolkit::TEdit* amountFinanced;
        toolkit::TEdit* financeCharge;
        toolkit::TEdit* totalOfPayments;
        toolkit::TEdit* apr;           // as a disclosure shows it
        toolkit::TEdit* exactApr;      // unrounded
        toolkit::TEdit* aprSteps;      // the steps of the search that found it
        toolkit::TEdit* tip;           // total interest percentage
        toolkit::TEdit* fiveYears;     // paid in the first five years
        toolkit::TEdit* fivePrincipal; // principal paid off in them
        toolkit::TEdit* firstPeriod;   // the time to the first payment
    };
    Figures Figure{};
    // Sentences under Compute: no insurance needed, and the check of a lender's figures.
    toolkit::TLabel* InsuranceNote;
    toolkit::TLabel* AprCheck;
    toolkit::TLabel* FinanceChargeCheck;
    toolkit::TButton* ComputeButton;

private:
    // What Export CSV writes: the lender's schedule in the style of the file type chosen.
    std::string CsvText(schedules::CsvStyle style) const;
    void ClearResults();
    void ShowCosts(const LoanCosts& costs);
    QList<toolkit::TEdit*> FigureBoxes() const;

    std::array<toolkit::TEdit*, kLoanCostsBoxCount> inputs_{};
    std::optional<LoanCosts> costs_;
};

} // namespace loan_costs
