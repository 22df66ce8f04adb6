// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "loan_costs.h"

#include <algorithm>

namespace loan_costs {

namespace {

const char* const kPrepaidTooLargeMessage =
    "Prepaid finance charges must be less than the loan amount";
const char* const kNotRepaidMessage = "The payments do not repay the amount financed";

// Whether the balance is at or below `percent` % of the value: both in cents, exactly.
bool AtOrBelow(Cents balance, int percent, Cents value) {
    return static_cast<Int128>(balance) * 100 <= static_cast<Int128>(value) * percent;
}

// The insurance's payments on the schedule: c, tau and mu, and the premiums it carries.
MortgageInsurance InsurancePlan(const std::vector<LenderRow>& rows, Cents loanAmount, Cents value,
                                Cents monthly, int months) {
    MortgageInsurance plan;
    plan.monthly = monthly;
    plan.midpointPayment = (months + 1) / 2;
    // A loan at 78 % of the value or less terminates at payment 0: no payment carries it.
    bool terminated = AtOrBelow(loanAmount, 78, value);
    for (const LenderRow& row : rows) {
        if (plan.requestPayment == 0 && AtOrBelow(row.balance, 80, value)) {
            plan.requestPayment = row.month;
        }
        if (!terminated && AtOrBelow(row.balance, 78, value)) {
            plan.terminationPayment = row.month;
            terminated = true;
        }
    }
    const int last = static_cast<int>(rows.size());
    plan.payments = std::min({plan.terminationPayment, plan.midpointPayment, last});
    plan.total = plan.monthly * plan.payments;
    return plan;
}

// The payment stream S_k as runs of equal amounts.
std::vector<PaymentStream> StreamsOf(const std::vector<LenderRow>& rows) {
    std::vector<PaymentStream> streams;
    for (const LenderRow& row : rows) {
        const Cents amount = row.payment + row.insurance;
        if (!streams.empty() && streams.back().amount == amount) {
            ++streams.back().count;
        } else {
            streams.push_back({amount, 1});
        }
    }
    return streams;
}

std::optional<CivilDate> DueDate(const CivilDate& firstPayment, int payment) {
    if (payment < 1) {
        return std::nullopt;
    }
    return AddMonths(firstPayment, payment - 1);
}

} // namespace

std::string TipText(std::int64_t tipThousandths) {
    const std::string digits = std::to_string(tipThousandths / 1000);
    const std::string fraction = std::to_string(1000 + tipThousandths % 1000).substr(1);
    return digits + "." + fraction;
}

LoanCostsOutcome ComputeLoanCosts(const LoanCostsTexts& texts) {
    auto inputs = ReadLoanCostsInputs(texts);
    if (const auto* error = std::get_if<LoanCostsError>(&inputs)) {
        return *error;
    }
    return ComputeLoanCosts(std::get<LoanCostsInputs>(inputs));
}

LoanCostsOutcome ComputeLoanCosts(const LoanCostsInputs& in) {
    LoanCosts costs;
    costs.inputs = in;
    const Cents amount = in.loanAmount;

    // The prepaid finance charges come first: too large, nothing else is worth computing.
    costs.points = static_cast<Cents>(
        RoundHalfUp(static_cast<Int128>(amount) * in.points.Units(), Decimal::kOne * 100));
    costs.perDiemInterest = static_cast<Cents>(RoundHalfUp(
        static_cast<Int128>(amount) * in.rate.Units(), Decimal::kOne * 100 * in.dayBasis));
    costs.prepaidInterest = costs.perDiemInterest * in.prepaidInterestDays;
    costs.prepaidFinanceCharges = costs.points + in.fees + costs.prepaidInterest;
    if (costs.prepaidFinanceCharges >= amount) {
        return LoanCostsError{LoanCostsBox::Fees, kPrepaidTooLargeMessage};
    }
    costs.amountFinanced = amount - costs.prepaidFinanceCharges;

    costs.schedule = LenderSchedule(amount, in.rate, in.months);
    costs.payment = LevelPayment(amount, in.rate, in.months);
    costs.months = static_cast<int>(costs.schedule.size());
    costs.escrow =
        static_cast<Cents>(RoundHalfUp(in.propertyTax, 12) + RoundHalfUp(in.homeInsurance, 12));

    if (in.propertyValue && in.insurancePremium > 0) {
        costs.insurance = InsurancePlan(costs.schedule, amount, *in.propertyValue,
                                        in.insurancePremium, in.months);
        if (in.firstPaymentDate) {
            costs.dates =
                InsuranceDates{DueDate(*in.firstPaymentDate, costs.insurance->requestPayment),
                               DueDate(*in.firstPaymentDate, costs.insurance->terminationPayment),
                               DueDate(*in.firstPaymentDate, costs.insurance->midpointPayment)};
        }
    } else if (in.propertyValue && AtOrBelow(amount, 80, *in.propertyValue)) {
        costs.noInsuranceNeeded = true;
    }
    const int insured = costs.insurance ? costs.insurance->payments : 0;
    for (LenderRow& row : costs.schedule) {
        row.insurance = row.month <= insured ? costs.insurance->monthly : 0;
        row.escrow = costs.escrow;
        row.total = row.payment + row.insurance + row.escrow;
        costs.totalInterest += row.interest;
        costs.totalOfPayments += row.payment + row.insurance;
    }
    costs.monthlyFirst = costs.schedule.front().total;
    costs.monthlyAfterInsurance = costs.payment + costs.escrow;

    costs.financeCharge = costs.totalOfPayments - costs.amountFinanced;
    if (costs.totalOfPayments < costs.amountFinanced) {
        return LoanCostsError{LoanCostsBox::LoanAmount, kNotRepaidMessage};
    }
    AprEquation equation;
    equation.amountFinanced = costs.amountFinanced;
    equation.payments = StreamsOf(costs.schedule);
    equation.unitPeriodsPerYear = 12;
    if (in.closingDate) {
        equation.first = OddFirstPeriod(*in.closingDate, *in.firstPaymentDate, UnitPeriod::Month);
        costs.firstPeriod = equation.first;
    }
    costs.irregular = IsIrregular(equation.payments);
    const core::Extended rate = in.rate.ToExtended();
    costs.apr = SolveApr(equation, rate > 0 ? rate : 12);

    costs.tipThousandths = static_cast<std::int64_t>(RoundHalfUp(
        static_cast<Int128>(costs.totalInterest + costs.prepaidInterest) * 100000, amount));
    const int fiveYears = std::min(60, costs.months);
    Cents paidInFiveYears = costs.points + in.fees + in.otherCosts;
    for (int k = 0; k < fiveYears; ++k) {
        paidInFiveYears += costs.schedule[static_cast<std::size_t>(k)].payment +
                           costs.schedule[static_cast<std::size_t>(k)].insurance;
    }
    costs.inFiveYearsTotal = DollarsOf(paidInFiveYears);
    costs.inFiveYearsPrincipal =
        DollarsOf(amount - costs.schedule[static_cast<std::size_t>(fiveYears - 1)].balance);

    if (in.disclosedApr || in.disclosedFinanceCharge) {
        Tolerance tolerance;
        if (in.disclosedApr) {
            tolerance.apr = CheckDisclosedApr(*in.disclosedApr, costs.apr.apr, costs.irregular);
        }
        if (in.disclosedFinanceCharge) {
            tolerance.financeChargeAccurate =
                *in.disclosedFinanceCharge >= costs.financeCharge - 10000;
            tolerance.financeChargeDifference = *in.disclosedFinanceCharge - costs.financeCharge;
        }
        costs.tolerance = tolerance;
    }
    return costs;
}

} // namespace loan_costs
