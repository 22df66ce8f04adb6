// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "loan_costs_report.h"

#include "core/number_to_text.h"
#include "reports/report_fonts.h"
#include "reports/report_frame.h"

#include <cmath>
#include <string_view>

namespace loan_costs {

namespace {

using reports::Blanks;

// Right-justified in `width`.
std::string Justified(const std::string& text, int width) {
    const int pad = width - static_cast<int>(text.size());
    return pad > 0 ? Blanks(pad) + text : text;
}

std::string Money(Cents amount, int width = 12) {
    return Justified(CentsText(amount), width);
}

// A label of the figures, 51 characters as every label of a loan summary, so that a width-12
// figure behind it ends in the 63rd character: 18 blanks, the text, then "$" for an amount.
std::string Label(std::string_view text, bool dollars) {
    std::string label = Blanks(18) + std::string(text);
    label.resize(50, ' ');
    return label + (dollars ? '$' : ' ');
}

void MoneyLine(reports::ReportWriter& out, std::string_view label, Cents amount,
               std::string_view after = "") {
    out.WriteLine({Label(label, true), Money(amount), after});
}

void TextLine(reports::ReportWriter& out, std::string_view label, const std::string& text,
              std::string_view after = "") {
    out.WriteLine({Label(label, false), Justified(text, 12), after});
}

// A payment of the schedule by its number, with its due date when there is one.
void PaymentLine(reports::ReportWriter& out, std::string_view label, int payment,
                 const std::optional<CivilDate>& date) {
    if (payment == 0) {
        TextLine(out, label, "none");
        return;
    }
    TextLine(out, label, std::to_string(payment), date ? ", due " + DateText(*date) : "");
}

// How far a disclosed figure is from the computed one, and whether that is within tolerance.
void OffByLine(reports::ReportWriter& out, bool accurate, const std::string& distance, bool above,
               std::string_view allowed) {
    out.WriteLine({Blanks(18), accurate ? "Accurate" : "NOT accurate", ", ", distance,
                   above ? " above" : " below", "; ", allowed});
}

void WriteInputs(reports::ReportWriter& out, const LoanCostsInputs& in) {
    out.WriteLine({Blanks(18), "THE LOAN"});
    out.WriteLine();
    MoneyLine(out, "Loan Amount", in.loanAmount);
    TextLine(out, "Interest Rate per Year", DecimalText(in.rate), "%");
    TextLine(out, "Life of Loan in years", DecimalText(in.life),
             "  (" + std::to_string(in.months) + " months)");
    TextLine(out, "Points (% of the loan amount)", DecimalText(in.points), "%");
    MoneyLine(out, "Finance Charge Fees", in.fees);
    MoneyLine(out, "Other Loan Costs", in.otherCosts);
    TextLine(out, "Prepaid Interest Days", std::to_string(in.prepaidInterestDays),
             "  (" + std::to_string(in.dayBasis) + "-day year)");
    if (in.closingDate) {
        TextLine(out, "Closing Date", DateText(*in.closingDate));
        TextLine(out, "First Payment Date", DateText(*in.firstPaymentDate));
    }
    if (in.propertyValue) {
        MoneyLine(out, "Property Value", *in.propertyValue);
    }
    if (in.insuranceRate) {
        TextLine(out, "Mortgage Insurance Rate per Year", DecimalText(*in.insuranceRate), "%");
    }
    MoneyLine(out, "Property Tax per Year", in.propertyTax);
    MoneyLine(out, "Homeowner's Insurance per Year", in.homeInsurance);
    MoneyLine(out, "Dues per Month (not escrowed)", in.dues);
}

void WriteMonthlyPayment(reports::ReportWriter& out, const LoanCosts& costs) {
    out.WriteLine({Blanks(18), "THE MONTHLY PAYMENT"});
    out.WriteLine();
    MoneyLine(out, "Principal and Interest", costs.payment);
    MoneyLine(out, "Mortgage Insurance", costs.insurance ? costs.insurance->monthly : 0);
    MoneyLine(out, "Escrow (taxes and insurance)", costs.escrow);
    MoneyLine(out, "Total, First Month", costs.monthlyFirst);
    MoneyLine(out, "Total Without Insurance", costs.monthlyAfterInsurance);
    MoneyLine(out, "Dues, paid beside it", costs.inputs.dues);
    TextLine(out, "Number of Payments", std::to_string(costs.months));
}

void WriteInsurance(reports::ReportWriter& out, const LoanCosts& costs) {
    out.WriteLine({Blanks(18), "MORTGAGE INSURANCE"});
    out.WriteLine();
    if (costs.noInsuranceNeeded) {
        out.WriteLine({Blanks(18), kNoInsuranceNeeded});
        return;
    }
    if (!costs.insurance) {
        out.WriteLine({Blanks(18), "None"});
        return;
    }
    const MortgageInsurance& mi = *costs.insurance;
    const InsuranceDates dates = costs.dates.value_or(InsuranceDates{});
    MoneyLine(out, "Premium per Month", mi.monthly);
    TextLine(out, "Payments That Carry It", std::to_string(mi.payments));
    MoneyLine(out, "Insurance Paid in All", mi.total);
    PaymentLine(out, "Borrower May Cancel at Payment", mi.requestPayment, dates.request);
    PaymentLine(out, "Ends at 78% with Payment", mi.terminationPayment, dates.termination);
    PaymentLine(out, "Ends at the Midpoint, Payment", mi.midpointPayment, dates.midpoint);
}

void WriteDisclosure(reports::ReportWriter& out, const LoanCosts& costs) {
    out.WriteLine({Blanks(18), "THE COST OF THE LOAN"});
    out.WriteLine();
    MoneyLine(out, "Points", costs.points);
    MoneyLine(out, "Prepaid Interest", costs.prepaidInterest,
              "  (" + CentsText(costs.perDiemInterest) + " a day)");
    MoneyLine(out, "Prepaid Finance Charges", costs.prepaidFinanceCharges);
    MoneyLine(out, "Amount Financed", costs.amountFinanced);
    MoneyLine(out, "Finance Charge", costs.financeCharge);
    MoneyLine(out, "Total of Payments", costs.totalOfPayments);
    if (costs.firstPeriod) {
        TextLine(out, "First Period: Whole Months", std::to_string(costs.firstPeriod->unitPeriods));
        TextLine(out, "First Period: Odd Days", std::to_string(costs.firstPeriod->days), " of 30");
    }
    TextLine(out, "Annual Percentage Rate (APR)", AprText(costs.apr.apr), "%");
    TextLine(out, "  exactly", core::NumberToText(costs.apr.apr, 0, 10),
             "%  (" + std::to_string(costs.apr.iterations) +
                 (costs.apr.bisection ? " bisection steps)" : " steps)"));
    TextLine(out, "Total Interest Percentage (TIP)", TipText(costs.tipThousandths), "%");
    out.WriteLine({Label("In 5 Years: paid in all", true),
                   Justified(DollarsTextGrouped(costs.inFiveYearsTotal), 12)});
    out.WriteLine({Label("            principal paid off", true),
                   Justified(DollarsTextGrouped(costs.inFiveYearsPrincipal), 12)});
}

void WriteTolerance(reports::ReportWriter& out, const LoanCosts& costs) {
    const Tolerance& tolerance = *costs.tolerance;
    out.WriteLine({Blanks(18), "THE LENDER'S FIGURES"});
    out.WriteLine();
    if (tolerance.apr) {
        const AprTolerance& apr = *tolerance.apr;
        TextLine(out, "Disclosed APR", DecimalText(*costs.inputs.disclosedApr), "%");
        OffByLine(out, apr.accurate, core::NumberToText(std::fabs(apr.difference), 0, 3) + " point",
                  apr.difference > 0,
                  apr.allowed == 0.25L ? "0.25 allowed (irregular)" : "0.125 allowed");
    }
    if (tolerance.financeChargeAccurate) {
        MoneyLine(out, "Disclosed Finance Charge", *costs.inputs.disclosedFinanceCharge);
        const Cents difference = *tolerance.financeChargeDifference;
        OffByLine(out, *tolerance.financeChargeAccurate,
                  "$" + CentsText(difference < 0 ? -difference : difference), difference > 0,
                  "$100 below allowed");
    }
}

void WriteScheduleRow(reports::ReportWriter& out, const LenderRow& row) {
    out.WriteLine({Justified(std::to_string(row.month), 5), Money(row.payment, 10),
                   Money(row.interest, 10), Money(row.principal, 10), Money(row.insurance, 9),
                   Money(row.escrow, 9), Money(row.total, 10), Money(row.balance, 13)});
}

} // namespace

void WriteLoanCostsReport(reports::ReportWriter& out, const LoanCosts& costs) {
    const reports::ReportFonts& fonts = reports::AmortizationFonts();
    reports::WriteLeadingLines(out);
    reports::WriteTitleLine(out, fonts, reports::TitleForm::A);
    out.SetFont(fonts.fixed.font);
    for (int line = 6; line <= 8; ++line) {
        out.WriteLine();
    }
    WriteInputs(out, costs.inputs);
    out.WriteLine();
    out.WriteLine();
    WriteMonthlyPayment(out, costs);
    out.WriteLine();
    out.WriteLine();
    WriteInsurance(out, costs);
    out.WriteLine();
    out.WriteLine();
    WriteDisclosure(out, costs);
    if (costs.tolerance) {
        out.WriteLine();
        out.WriteLine();
        WriteTolerance(out, costs);
    }
    out.WriteLine();
    out.WriteLine();
    out.SetFont(fonts.note.font);
    out.WriteLine(
        {"      * The lender's schedule in whole cents; the APR by the actuarial method of US ",
         "Regulation Z, Appendix J."});
    out.WriteLine({"        Mortgage insurance ends at 78% of the original value on the original ",
                   "schedule, or at its midpoint."});
    out.WriteLine({"        Escrow is no finance charge; points, fees and prepaid interest are."});
    out.WriteLine();
    reports::WritePublisherLine(out, fonts, reports::TitleForm::A);
    out.SetFont(fonts.fixed.font);
    out.WriteLine();
    out.WriteLine();
    out.WriteLine(
        {"Month   Payment  Interest Principal Insurance   Escrow     Total       Balance"});
    out.WriteLine();
    for (const LenderRow& row : costs.schedule) {
        WriteScheduleRow(out, row);
    }
}

std::string LenderScheduleCsv(const std::vector<LenderRow>& rows) {
    std::string csv = "Month,Payment,Interest,Principal,Insurance,Escrow,Total,Balance\n";
    for (const LenderRow& row : rows) {
        csv += std::to_string(row.month);
        for (const Cents figure : {row.payment, row.interest, row.principal, row.insurance,
                                   row.escrow, row.total, row.balance}) {
            csv += "," + CentsText(figure);
        }
        csv += "\n";
    }
    return csv;
}

} // namespace loan_costs
