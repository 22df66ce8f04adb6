// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// quorvel-cli costs and apr: what a loan really costs (the lender's schedule, mortgage
// insurance on the statute's dates, the APR and the Loan Estimate's comparisons), and the APR
// of any closed-end loan.
#include "commands.h"
#include "core/number_to_text.h"
#include "json.h"
#include "loan_costs/general_apr.h"
#include "loan_costs/loan_costs.h"
#include "loan_costs/loan_costs_report.h"
#include "options.h"
#include "report_option.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace cli {

namespace {

using loan_costs::Cents;
using loan_costs::CentsText;

// A JSON number of at least 15 significant digits.
std::string JsonNumber(core::Extended value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15Lg", value);
    return text;
}

std::string JsonMoney(Cents amount) {
    return JsonString(CentsText(amount));
}

std::string JsonBool(bool value) {
    return value ? "true" : "false";
}

std::string JsonDate(const std::optional<loan_costs::CivilDate>& date) {
    return date ? JsonString(loan_costs::DateText(*date)) : "null";
}

std::string Padded(const std::string& text, std::size_t width) {
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

void SummaryLine(const std::string& label, const std::string& figure) {
    std::cout << Padded(label, 34) << figure << "\n";
}

std::string Dollars(Cents amount) {
    return "$ " + loan_costs::CentsTextGrouped(amount);
}

// --payment may be given many times, which the option reader refuses: take those out first.
std::pair<std::vector<std::string>, std::vector<std::string>>
TakePayments(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    std::vector<std::string> payments;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
        if (arg.rfind("--payment=", 0) == 0) {
            payments.push_back(arg.substr(10));
        } else if (arg == "--payment") {
            if (i + 1 >= args.size()) {
                throw UsageError("option --payment needs a value");
            }
            payments.push_back(args[++i]);
        } else {
            rest.push_back(arg);
        }
    }
    return {rest, payments};
}

// The options of costs, each the text of its box.
constexpr std::pair<loan_costs::LoanCostsBox, const char*> kCostsOptions[] = {
    {loan_costs::LoanCostsBox::LoanAmount, "amount"},
    {loan_costs::LoanCostsBox::InterestRate, "rate"},
    {loan_costs::LoanCostsBox::Life, "life"},
    {loan_costs::LoanCostsBox::Points, "points"},
    {loan_costs::LoanCostsBox::Fees, "fees"},
    {loan_costs::LoanCostsBox::OtherCosts, "other-costs"},
    {loan_costs::LoanCostsBox::PrepaidInterestDays, "prepaid-interest-days"},
    {loan_costs::LoanCostsBox::DayBasis, "day-basis"},
    {loan_costs::LoanCostsBox::ClosingDate, "closing-date"},
    {loan_costs::LoanCostsBox::FirstPaymentDate, "first-payment-date"},
    {loan_costs::LoanCostsBox::PropertyValue, "property-value"},
    {loan_costs::LoanCostsBox::MortgageInsurance, "mortgage-insurance"},
    {loan_costs::LoanCostsBox::MortgageInsuranceRate, "mortgage-insurance-rate"},
    {loan_costs::LoanCostsBox::PropertyTax, "property-tax"},
    {loan_costs::LoanCostsBox::HomeInsurance, "home-insurance"},
    {loan_costs::LoanCostsBox::Dues, "dues"},
    {loan_costs::LoanCostsBox::DisclosedApr, "disclosed-apr"},
    {loan_costs::LoanCostsBox::DisclosedFinanceCharge, "disclosed-finance-charge"},
};

std::string CostsJson(const loan_costs::LoanCosts& c) {
    JsonObject json;
    json.raw("payment", JsonMoney(c.payment))
        .number("months", c.months)
        .raw("amountFinanced", JsonMoney(c.amountFinanced))
        .raw("prepaidFinanceCharges", JsonMoney(c.prepaidFinanceCharges))
        .raw("financeCharge", JsonMoney(c.financeCharge))
        .raw("totalOfPayments", JsonMoney(c.totalOfPayments))
        .string("apr", loan_costs::AprText(c.apr.apr))
        .raw("aprValue", JsonNumber(c.apr.apr))
        .number("iterations", c.apr.iterations)
        .string("tip", loan_costs::TipText(c.tipThousandths))
        .raw("inFiveYears", JsonObject()
                                .string("total", std::to_string(c.inFiveYearsTotal))
                                .string("principal", std::to_string(c.inFiveYearsPrincipal))
                                .str());
    json.raw("firstPeriod", c.firstPeriod ? JsonObject()
                                                .number("unitPeriods", c.firstPeriod->unitPeriods)
                                                .number("days", c.firstPeriod->days)
                                                .str()
                                          : "null");
    if (c.insurance) {
        const loan_costs::MortgageInsurance& mi = *c.insurance;
        json.raw("mortgageInsurance", JsonObject()
                                          .raw("monthly", JsonMoney(mi.monthly))
                                          .number("requestPayment", mi.requestPayment)
                                          .number("terminationPayment", mi.terminationPayment)
                                          .number("midpointPayment", mi.midpointPayment)
                                          .number("payments", mi.payments)
                                          .raw("total", JsonMoney(mi.total))
                                          .str());
    } else {
        json.raw("mortgageInsurance", "null");
    }
    json.raw("escrow", JsonMoney(c.escrow));
    json.raw("monthly", JsonObject()
                            .raw("first", JsonMoney(c.monthlyFirst))
                            .raw("afterInsurance", JsonMoney(c.monthlyAfterInsurance))
                            .str());
    if (c.tolerance) {
        const auto& apr = c.tolerance->apr;
        const auto& charge = c.tolerance->financeChargeAccurate;
        json.raw("tolerance",
                 JsonObject()
                     .raw("aprAccurate", apr ? JsonBool(apr->accurate) : "null")
                     .raw("aprDifference",
                          apr ? JsonString(core::NumberToText(apr->difference, 0, 3)) : "null")
                     .raw("financeChargeAccurate", charge ? JsonBool(*charge) : "null")
                     .str());
    } else {
        json.raw("tolerance", "null");
    }
    if (c.dates) {
        json.raw("dates", JsonObject()
                              .raw("request", JsonDate(c.dates->request))
                              .raw("termination", JsonDate(c.dates->termination))
                              .raw("midpoint", JsonDate(c.dates->midpoint))
                              .str());
    }
    return json.str();
}

std::string PaymentAndDate(int payment, const std::optional<loan_costs::CivilDate>& date) {
    if (payment == 0) {
        return "none";
    }
    return "payment " + std::to_string(payment) +
           (date ? ", due " + loan_costs::DateText(*date) : std::string());
}

void PrintCostsSummary(const loan_costs::LoanCosts& c) {
    SummaryLine("Principal and Interest", Dollars(c.payment));
    SummaryLine("Number of Payments", std::to_string(c.months));
    if (c.insurance) {
        const loan_costs::MortgageInsurance& mi = *c.insurance;
        const loan_costs::InsuranceDates dates = c.dates.value_or(loan_costs::InsuranceDates{});
        SummaryLine("Mortgage Insurance", Dollars(mi.monthly) + " a month for " +
                                              std::to_string(mi.payments) + " payments, " +
                                              Dollars(mi.total) + " in all");
        SummaryLine("  cancelled on request from",
                    PaymentAndDate(mi.requestPayment, dates.request));
        SummaryLine("  ends at 78% with", PaymentAndDate(mi.terminationPayment, dates.termination));
        SummaryLine("  ends at the midpoint with",
                    PaymentAndDate(mi.midpointPayment, dates.midpoint));
    } else if (c.noInsuranceNeeded) {
        std::cout << loan_costs::kNoInsuranceNeeded << "\n";
    }
    SummaryLine("Escrow", Dollars(c.escrow) + " a month");
    SummaryLine("Monthly Payment, First Month", Dollars(c.monthlyFirst));
    SummaryLine("Monthly Payment Without Insurance", Dollars(c.monthlyAfterInsurance));
    if (c.inputs.dues > 0) {
        SummaryLine("Dues, paid beside it", Dollars(c.inputs.dues) + " a month");
    }
    SummaryLine("Prepaid Finance Charges", Dollars(c.prepaidFinanceCharges));
    SummaryLine("Amount Financed", Dollars(c.amountFinanced));
    SummaryLine("Finance Charge", Dollars(c.financeCharge));
    SummaryLine("Total of Payments", Dollars(c.totalOfPayments));
    SummaryLine("Annual Percentage Rate (APR)", loan_costs::AprText(c.apr.apr) + " %");
    SummaryLine("Total Interest Percentage (TIP)", loan_costs::TipText(c.tipThousandths) + " %");
    SummaryLine("In 5 Years",
                "$ " + loan_costs::DollarsTextGrouped(c.inFiveYearsTotal) + " paid, $ " +
                    loan_costs::DollarsTextGrouped(c.inFiveYearsPrincipal) + " principal paid off");
    if (c.tolerance && c.tolerance->apr) {
        const loan_costs::AprTolerance& apr = *c.tolerance->apr;
        SummaryLine("Disclosed APR", std::string(apr.accurate ? "accurate" : "NOT accurate") +
                                         ", off by " + core::NumberToText(apr.difference, 0, 3) +
                                         " points");
    }
    if (c.tolerance && c.tolerance->financeChargeAccurate) {
        SummaryLine("Disclosed Finance Charge",
                    std::string(*c.tolerance->financeChargeAccurate ? "accurate" : "NOT accurate") +
                        ", off by $ " + CentsText(*c.tolerance->financeChargeDifference));
    }
}

std::string ErrorJson(const std::string& box, const std::string& message) {
    return JsonObject().string("message", message).string("box", box).str();
}

} // namespace

const char* CostsUsage() {
    return R"(  costs --amount TEXT --rate TEXT --life TEXT [--points TEXT] [--fees TEXT]
        [--other-costs TEXT] [--prepaid-interest-days N] [--day-basis 360|365]
        [--closing-date YYYY-MM-DD --first-payment-date YYYY-MM-DD]
        [--property-value TEXT]
        [--mortgage-insurance TEXT | --mortgage-insurance-rate TEXT]
        [--property-tax TEXT] [--home-insurance TEXT] [--dues TEXT]
        [--disclosed-apr TEXT] [--disclosed-finance-charge TEXT]
        [--json | --csv | --report FILE.pdf|-]
      What the loan really costs: the lender's schedule in whole cents, mortgage
      insurance on the US Homeowners Protection Act's dates (ended once the
      scheduled balance reaches 78% of the property value, or at the term's
      midpoint), the monthly payment with escrow, and the Loan Estimate's figures:
      amount financed, finance charge, APR by Regulation Z's actuarial method, TIP,
      In 5 Years; with a disclosed APR or finance charge, whether the lender's
      figure is accurate. Points and --mortgage-insurance-rate are percent of the
      amount; fees (finance charges), other costs (no finance charges), the value
      (the lower of sale price and appraisal), taxes and home insurance (a year)
      and dues (a month) dollars.
      --csv writes the lender's schedule; --report its printed report.
)";
}

const char* AprUsage() {
    return R"(  apr --amount-financed TEXT --payment AMOUNTxCOUNT [--payment AMOUNTxCOUNT ...]
        [--period month|semimonth|week|2-weeks|4-weeks|2-months|quarter|half-year|year]
        [--advance-date YYYY-MM-DD --first-payment-date YYYY-MM-DD]
        [--disclosed-apr TEXT] [--json]
      The APR of any closed-end loan with one advance by Regulation Z's actuarial
      method: the payments in order, AMOUNT x COUNT a stream, one a unit-period
      (default month). With dates the first period is counted from the advance; a
      single payment with dates takes its term as the unit-period.
)";
}

int RunCosts(const std::vector<std::string>& args) {
    const Options options(args,
                          {"amount", "rate", "life", "points", "fees", "other-costs",
                           "prepaid-interest-days", "day-basis", "closing-date",
                           "first-payment-date", "property-value", "mortgage-insurance",
                           "mortgage-insurance-rate", "property-tax", "home-insurance", "dues",
                           "disclosed-apr", "disclosed-finance-charge", "report"},
                          {"json", "csv"});
    if (options.value("mortgage-insurance") && options.value("mortgage-insurance-rate")) {
        throw UsageError("give --mortgage-insurance or --mortgage-insurance-rate, not both");
    }
    if (int{options.flag("json")} + int{options.flag("csv")} +
            int{options.value("report").has_value()} >
        1) {
        throw UsageError("give one of --json, --csv and --report");
    }
    loan_costs::LoanCostsTexts texts;
    for (const auto& [box, name] : kCostsOptions) {
        texts[box] = options.valueOr(name, "");
    }
    const loan_costs::LoanCostsOutcome outcome = loan_costs::ComputeLoanCosts(texts);
    const auto* error = std::get_if<loan_costs::LoanCostsError>(&outcome);
    const auto* costs = std::get_if<loan_costs::LoanCosts>(&outcome);
    const int status = error ? kExitRejected : kExitOk;
    return FinishWithReport(
        options.value("report"), costs != nullptr, status,
        [&] {
            if (error) {
                if (options.flag("json")) {
                    std::cout << ErrorJson(loan_costs::BoxCaption(error->box), error->message)
                              << "\n";
                } else {
                    std::cerr << error->message << "\n";
                }
            } else if (options.flag("json")) {
                std::cout << CostsJson(*costs) << "\n";
            } else if (options.flag("csv")) {
                std::cout << loan_costs::LenderScheduleCsv(costs->schedule);
            } else {
                PrintCostsSummary(*costs);
            }
        },
        [&](reports::ReportWriter& out) { loan_costs::WriteLoanCostsReport(out, *costs); });
}

int RunApr(const std::vector<std::string>& args) {
    const auto [rest, payments] = TakePayments(args);
    const Options options(
        rest, {"amount-financed", "period", "advance-date", "first-payment-date", "disclosed-apr"},
        {"json"});
    loan_costs::GeneralAprTexts texts;
    texts.amountFinanced = options.valueOr("amount-financed", "");
    texts.payments = payments;
    texts.period = options.valueOr("period", "month");
    texts.advanceDate = options.valueOr("advance-date", "");
    texts.firstPaymentDate = options.valueOr("first-payment-date", "");
    texts.disclosedApr = options.valueOr("disclosed-apr", "");
    const auto outcome = loan_costs::ComputeGeneralApr(texts);
    if (const auto* error = std::get_if<loan_costs::GeneralAprError>(&outcome)) {
        if (options.flag("json")) {
            std::cout << JsonObject().string("message", error->message).str() << "\n";
        } else {
            std::cerr << error->message << "\n";
        }
        return kExitRejected;
    }
    const auto& apr = std::get<loan_costs::GeneralApr>(outcome);
    const std::string shown = loan_costs::AprText(apr.solution.apr);
    if (options.flag("json")) {
        JsonObject json;
        json.string("apr", shown)
            .raw("aprValue", JsonNumber(apr.solution.apr))
            .number("iterations", apr.solution.iterations)
            .raw("financeCharge", JsonMoney(apr.financeCharge))
            .raw("totalOfPayments", JsonMoney(apr.totalOfPayments))
            .raw("unitPeriodsPerYear", JsonNumber(apr.equation.unitPeriodsPerYear));
        json.raw("firstPeriod", apr.firstPeriod
                                    ? JsonObject()
                                          .number("unitPeriods", apr.firstPeriod->unitPeriods)
                                          .number("days", apr.firstPeriod->days)
                                          .number("daysInUnit", apr.firstPeriod->daysInUnit)
                                          .str()
                                    : "null");
        if (apr.tolerance) {
            json.raw("tolerance", JsonObject()
                                      .raw("aprAccurate", JsonBool(apr.tolerance->accurate))
                                      .string("aprDifference",
                                              core::NumberToText(apr.tolerance->difference, 0, 3))
                                      .str());
        }
        std::cout << json.str() << "\n";
        return kExitOk;
    }
    SummaryLine("Annual Percentage Rate (APR)", shown + " %");
    SummaryLine("  exactly", core::NumberToText(apr.solution.apr, 0, 10) + " %, " +
                                 std::to_string(apr.solution.iterations) +
                                 (apr.solution.bisection ? " bisection steps" : " steps"));
    SummaryLine("Finance Charge", Dollars(apr.financeCharge));
    SummaryLine("Total of Payments", Dollars(apr.totalOfPayments));
    SummaryLine("Unit-Periods per Year", JsonNumber(apr.equation.unitPeriodsPerYear));
    if (apr.firstPeriod) {
        SummaryLine("First Period", std::to_string(apr.firstPeriod->unitPeriods) +
                                        " unit-periods and " +
                                        std::to_string(apr.firstPeriod->days) + " days of " +
                                        std::to_string(apr.firstPeriod->daysInUnit));
    }
    if (apr.tolerance) {
        SummaryLine("Disclosed APR",
                    std::string(apr.tolerance->accurate ? "accurate" : "NOT accurate") +
                        ", off by " + core::NumberToText(apr.tolerance->difference, 0, 3) +
                        " points");
    }
    return kExitOk;
}

} // namespace cli
