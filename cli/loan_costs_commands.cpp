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

// The option of a box of costs.
const char* OptionOf(loan_costs::LoanCostsBox box) {
    for (const auto& [each, name] : kCostsOptions) {
        if (each == box) {
            return name;
        }
    }
    return "";
}

// A refused input: the message, its place in the order of the checks (from 1) and its option.
std::string ErrorJson(const std::string& message, int code, const std::string& option) {
    return JsonObject()
        .string("message", message)
        .number("code", code)
        .string("option", option)
        .str();
}

const char* AprOptionOf(loan_costs::GeneralAprInput input) {
    static constexpr const char* kNames[] = {
        "amount-financed",    "payment",      "period", "advance-date",
        "first-payment-date", "disclosed-apr"};
    return kNames[static_cast<int>(input)];
}

// A refused input on standard error, after its option, or in the JSON object.
void ShowRefusal(bool json, const std::string& message, int code, const std::string& option) {
    if (json) {
        std::cout << ErrorJson(message, code, option) << "\n";
    } else {
        std::cerr << "--" << option << ": " << message << "\n";
    }
}

int RunCosts(const std::vector<std::string>& args) {
    const Options options(args, CostsCommand());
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
                ShowRefusal(options.flag("json"), error->message, static_cast<int>(error->box) + 1,
                            OptionOf(error->box));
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
    const Options options(args, AprCommand());
    loan_costs::GeneralAprTexts texts;
    texts.amountFinanced = options.valueOr("amount-financed", "");
    texts.payments = options.values("payment");
    texts.period = options.valueOr("period", "month");
    texts.advanceDate = options.valueOr("advance-date", "");
    texts.firstPaymentDate = options.valueOr("first-payment-date", "");
    texts.disclosedApr = options.valueOr("disclosed-apr", "");
    const auto outcome = loan_costs::ComputeGeneralApr(texts);
    if (const auto* error = std::get_if<loan_costs::GeneralAprError>(&outcome)) {
        ShowRefusal(options.flag("json"), error->message, static_cast<int>(error->input) + 1,
                    AprOptionOf(error->input));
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

} // namespace

const CommandSpec& CostsCommand() {
    static const CommandSpec command{
        "costs",
        {"costs --amount TEXT --rate TEXT --life TEXT [--points TEXT] [--fees TEXT] "
         "[--other-costs TEXT] [--prepaid-interest-days N] [--day-basis 360|365] "
         "[--closing-date DATE --first-payment-date DATE] [--property-value TEXT] "
         "[--mortgage-insurance TEXT | --mortgage-insurance-rate TEXT] [--property-tax TEXT] "
         "[--home-insurance TEXT] [--dues TEXT] [--disclosed-apr TEXT] "
         "[--disclosed-finance-charge TEXT] [--json | --csv | --report FILE.pdf|-]"},
        "what the loan really costs: escrow, mortgage insurance, APR, the Loan Estimate",
        "The lender's schedule in whole cents (interest on the balance rounded to the cent "
        "each month, the last payment taking only what is left); mortgage insurance on the "
        "dates of the US Homeowners Protection Act: the borrower may ask to cancel it from the "
        "payment that brings the scheduled balance to 80% of the property value, and the last "
        "payment that carries it is the one that brings it to 78%, or the midpoint of the term "
        "if that comes first; the monthly payment with escrow, and dues beside it. Then the "
        "figures a lender must disclose: prepaid finance charges, amount financed, finance "
        "charge, total of payments, the APR by the actuarial method of US Regulation Z, "
        "Appendix J (with an odd first period from the closing to the first payment), the "
        "total interest percentage and In 5 Years; and, with a lender's figures, whether they "
        "are accurate: an APR within 0.125 percentage point (0.25 when the payment changes, as "
        "when insurance ends), a finance charge at most $100 below. Rates are kept as the "
        "decimal digits typed, money in whole cents. An option left out is an empty box.",
        {
            {"amount", "TEXT", "the loan amount in dollars; more than 0, at most 100000000"},
            {"rate", "TEXT", "the interest rate a year in percent; 0 to 100"},
            {"life", "TEXT", "the life in years; more than 0, at most 50, in whole months"},
            {"points", "TEXT", "points in percent of the amount; 0 to 10"},
            {"fees", "TEXT",
             "fees that are finance charges (origination, underwriting, broker, tax service, "
             "upfront mortgage insurance) in dollars; 0 or more"},
            {"other-costs", "TEXT",
             "loan costs that are no finance charge (appraisal, credit report, title, survey, "
             "document preparation) in dollars; 0 or more"},
            {"prepaid-interest-days", "N", "days of interest paid at closing; 0 to 60"},
            {"day-basis",
             "365|360",
             "the days of the year of the prepaid interest (default 365)",
             {"365", "360"}},
            {"closing-date", "DATE", "the closing, YYYY-MM-DD; with --first-payment-date"},
            {"first-payment-date", "DATE",
             "the first payment, YYYY-MM-DD: after the closing, at most 12 months after it"},
            {"property-value", "TEXT",
             "the lower of sale price and appraisal in dollars; needed with insurance"},
            {"mortgage-insurance", "TEXT", "the monthly mortgage insurance premium in dollars"},
            {"mortgage-insurance-rate", "TEXT",
             "the mortgage insurance a year in percent of the amount; 0 to 5"},
            {"property-tax", "TEXT", "the property tax a year in dollars, escrowed"},
            {"home-insurance", "TEXT", "the homeowner's insurance a year in dollars, escrowed"},
            {"dues", "TEXT", "dues a month in dollars, paid beside the payment"},
            {"disclosed-apr", "TEXT", "the lender's APR in percent, to check; 0 to 100"},
            {"disclosed-finance-charge", "TEXT",
             "the lender's finance charge in dollars, to check"},
            {"json", nullptr, "one JSON object on one line instead of the summary"},
            {"csv", nullptr, "the lender's schedule as CSV instead of the summary"},
            {"report",
             "FILE.pdf|-",
             "the printed report of every figure instead: a PDF file, or its lines as text on "
             "standard output (-)",
             {},
             false,
             true},
        },
        "A summary of the figures; an input a check refuses gives \"--OPTION: \" and its "
        "message on standard error instead (the first refused in the order above).\n"
        "--json: payment, months, amountFinanced, prepaidFinanceCharges, financeCharge, "
        "totalOfPayments (dollars with 2 decimals), apr (as a disclosure shows it), aprValue "
        "(a number), iterations, tip (3 decimals), inFiveYears (total, principal: whole "
        "dollars), firstPeriod (unitPeriods, days; null without dates), mortgageInsurance "
        "(monthly, requestPayment, terminationPayment, midpointPayment, payments, total; or "
        "null), escrow, monthly (first, afterInsurance), tolerance (aprAccurate, aprDifference, "
        "financeChargeAccurate; or null) and, with insurance and a first payment date, dates "
        "(request, termination, midpoint); a refused input gives \"message\", \"code\" and "
        "\"option\".\n"
        "--csv: Month, Payment, Interest, Principal, Insurance, Escrow, Total, Balance, a row a "
        "month.",
        {"costs --amount 162000 --rate 3.875 --life 30 --property-value 180000 "
         "--mortgage-insurance 82 --property-tax 1263.60 --home-insurance 1209.96",
         "costs --amount 162000 --rate 3.875 --life 30 --points 0.25 --fees 1397 "
         "--prepaid-interest-days 15 --day-basis 360 --closing-date 2013-04-15 "
         "--first-payment-date 2013-06-01 --property-value 180000 --mortgage-insurance 82 "
         "--json",
         "costs --amount 162000 --rate 3.875 --life 30 --csv > schedule.csv",
         "costs --amount 162000 --rate 3.875 --life 30 --report costs.pdf"},
        RunCosts,
    };
    return command;
}

const CommandSpec& AprCommand() {
    static const CommandSpec command{
        "apr",
        {"apr --amount-financed TEXT --payment AMOUNTxCOUNT [--payment AMOUNTxCOUNT ...] "
         "[--period UNIT] [--advance-date DATE --first-payment-date DATE] "
         "[--disclosed-apr TEXT] [--json]"},
        "the APR of any closed-end loan by the actuarial method",
        "The annual percentage rate of a loan with one advance by the actuarial method of US "
        "Regulation Z, Appendix J: the rate a unit-period at which the payments, each "
        "discounted over its time from the advance, add up to the amount financed, times the "
        "unit-periods in a year. The payments come in order as runs of equal amounts, one a "
        "unit-period; with an advance and a first payment date the first period is counted as "
        "the regulation counts it, and a single payment takes its term in days as the "
        "unit-period (at most a year).",
        {
            {"amount-financed", "TEXT",
             "the amount financed in dollars; more than 0, at most 100000000"},
            {"payment",
             "AMOUNTxCOUNT",
             "COUNT payments of AMOUNT dollars, one a unit-period; in order, at most 10000 in "
             "all",
             {},
             true},
            {"period",
             "UNIT",
             "the unit-period: month (the default), semimonth, week, 2-weeks, 4-weeks, "
             "2-months, quarter, half-year or year",
             {"month", "semimonth", "week", "2-weeks", "4-weeks", "2-months", "quarter",
              "half-year", "year"}},
            {"advance-date", "DATE", "the advance, YYYY-MM-DD; with --first-payment-date"},
            {"first-payment-date", "DATE", "the first payment, YYYY-MM-DD, after the advance"},
            {"disclosed-apr", "TEXT", "a disclosed APR in percent, to check; 0 to 10000"},
            {"json", nullptr, "one JSON object on one line instead of the summary"},
        },
        "A summary: the APR as a disclosure shows it and unrounded, the finance charge, the "
        "total of payments, the unit-periods a year and the first period; an input a check "
        "refuses gives \"--OPTION: \" and its message on standard error instead.\n"
        "--json: apr, aprValue (a number), iterations, financeCharge, totalOfPayments, "
        "unitPeriodsPerYear, firstPeriod (unitPeriods, days, daysInUnit; null without dates) "
        "and, with --disclosed-apr, tolerance (aprAccurate, aprDifference); a refused input "
        "gives \"message\", \"code\" and \"option\".",
        {"apr --amount-financed 5000 --payment 230x24",
         "apr --amount-financed 8000 --payment 449.36x1 --payment 465x18 --payment 200x1 "
         "--period 2-months --advance-date 1978-01-10 --first-payment-date 1978-03-01 --json",
         "apr --amount-financed 1000 --payment 1080x1 --advance-date 1978-01-03 "
         "--first-payment-date 1978-09-15"},
        RunApr,
    };
    return command;
}

} // namespace cli
