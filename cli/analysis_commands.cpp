// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// quorvel-cli refinance and payoff: one Compute of the refinance or pay-off window on a fresh
// start-up, from the texts a user would type into its boxes.
#include "commands.h"
#include "core/fault.h"
#include "core/text_to_number.h"
#include "json.h"
#include "options.h"
#include "payoff/payoff_analysis.h"
#include "payoff/payoff_boxes.h"
#include "payoff/payoff_report.h"
#include "refinance/break_even.h"
#include "refinance/refinance_analysis.h"
#include "refinance/refinance_boxes.h"
#include "refinance/refinance_report.h"
#include "report_option.h"

#include <functional>
#include <iostream>
#include <optional>
#include <string>

namespace cli {

namespace {

// How one Compute ended: computed, rejected with a message, or stopped by a fault.
struct Ending {
    std::optional<std::string> fault;
    bool rejected = false;
};

Ending Run(const std::function<bool()>& compute) {
    Ending ending;
    try {
        ending.rejected = !compute();
    } catch (const core::Fault& fault) {
        ending.fault = core::FaultBoxText(fault);
    }
    return ending;
}

int ExitStatus(const Ending& ending) {
    if (ending.fault) {
        return kExitFault;
    }
    return ending.rejected ? kExitRejected : kExitOk;
}

// The options of a Compute's input boxes in reading order, each with the text typed.
using Inputs = std::vector<std::pair<const char*, std::string>>;

// The option whose box a rejected Compute refused. The reading stops at the first failure: a
// text that is not a number has code 1, the check of the n-th box in reading order n + 1.
const char* RefusedOption(const Inputs& inputs, short code) {
    if (code == 1) {
        for (const auto& [option, text] : inputs) {
            if (core::TextToNumber(text).code != 0) {
                return option;
            }
        }
        return nullptr;
    }
    const auto box = static_cast<std::size_t>(code - 2);
    return code >= 2 && box < inputs.size() ? inputs[box].first : nullptr;
}

// The message or fault of a run that did not complete, first in its JSON object.
JsonObject JsonStart(const Ending& ending, const std::string& message, short code,
                     const Inputs& inputs) {
    JsonObject json;
    if (ending.fault) {
        json.string("fault", *ending.fault);
    } else if (ending.rejected) {
        json.string("message", message).number("code", code);
        if (const char* option = RefusedOption(inputs, code)) {
            json.string("option", option);
        }
    }
    return json;
}

// Tells the caller whether to go on with the summary; a run that did not complete shows only
// its message, after the option refused, or its fault, on the error stream.
bool ReportFailure(const Ending& ending, const std::string& message, short code,
                   const Inputs& inputs) {
    if (ending.fault) {
        std::cerr << *ending.fault << "\n";
        return true;
    }
    if (ending.rejected) {
        if (const char* option = RefusedOption(inputs, code)) {
            std::cerr << "--" << option << ": ";
        }
        std::cerr << message << "\n";
        return true;
    }
    return false;
}

std::string Padded(const std::string& text, std::size_t width) {
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

// One figure of the summary: its box text between a "$ " or blank prefix and a " %" suffix.
std::string Cell(const std::string& prefix, const std::string& box, const std::string& suffix) {
    return Padded(prefix + box + suffix, 14);
}

// A break-even month as a count, or "none" when it is never reached.
std::string MonthText(const std::optional<int>& month) {
    return month ? std::to_string(*month) : "none";
}

void PrintRefinanceSummary(const refinance::RefinanceBoxes& boxes,
                           const refinance::BreakEven& breakEven) {
    const auto box = [&](int n) { return boxes.texts.at(n - 1); };
    const std::string blank = Cell("", std::string(10, ' '), "");
    struct Row {
        const char* label;
        std::string current;
        std::string proposed;
    };
    const Row rows[] = {
        {"", Padded("     Current", 14), "    Proposed"},
        {"Interest Rate", Cell("  ", box(1), " %"), Cell("  ", box(2), " %")},
        {"Loan Balance Remaining", Cell("$ ", box(3), ""), blank},
        {"Monthly Payment (PI)", Cell("$ ", box(4), ""), Cell("", box(12), "")},
        {"New Loan Balance", blank, Cell("$ ", box(5), "")},
        {"New Cash Outlay", blank, Cell("$ ", box(6), "")},
        {"Life of Loan (years)", Cell("  ", box(11), ""), Cell("  ", box(7), "")},
        {"Cost of Capital -- or -- Discount Rate", blank, Cell("  ", box(13), " %")},
        {"", "", ""},
        {"Net Present Value", Cell("$ ", box(8), ""), ""},
        {"Savings in Monthly Payment", Cell("$ ", box(9), ""), ""},
        {"Savings in Total Payments", Cell("$ ", box(10), ""), ""},
    };
    for (const Row& row : rows) {
        std::string line = Padded(row.label, 40) + row.current + row.proposed;
        line.erase(line.find_last_not_of(' ') + 1);
        std::cout << line << "\n";
    }
    std::cout << Padded("Break-Even Month", 40) << "simple " << MonthText(breakEven.simpleMonth)
              << ", discounted " << MonthText(breakEven.discountedMonth) << "\n";
}

std::string JsonMonth(const std::optional<int>& month) {
    return month ? std::to_string(*month) : "null";
}

// `breakEven` is that of a completed Compute, and absent otherwise.
std::string RefinanceJson(const Ending& ending, const refinance::RefinanceBoxes& boxes,
                          const core::Loan& loan, const core::WorkCells& cells,
                          const refinance::RefinanceFigures& f,
                          const std::optional<refinance::BreakEven>& breakEven,
                          const Inputs& inputs) {
    JsonObject json = JsonStart(ending, boxes.message, cells.ErrorCode, inputs);
    JsonObject shown;
    for (int n = 1; n <= 13; ++n) {
        shown.string("Edit" + std::to_string(n), boxes.texts.at(n - 1));
    }
    // The boxes by name, the inputs' as their options.
    const char* const names[] = {
        "currentRate",   "proposedRate",    "balance",         "payment",        "newBalance",
        "cashOutlay",    "proposedLife",    "netPresentValue", "monthlySavings", "totalSavings",
        "remainingLife", "proposedPayment", "discountRate"};
    for (int n = 1; n <= 13; ++n) {
        shown.string(names[n - 1], boxes.texts.at(n - 1));
    }
    json.raw("boxes", shown.str());
    json.raw("values", JsonObject()
                           .value("Rate", loan.Rate)
                           .value("Amount", loan.Amount)
                           .value("Payment", loan.Payment)
                           .value("Life", loan.Life)
                           .value("SumOfPayments", loan.SumOfPayments)
                           .value("ProposedRate", f.ProposedRate)
                           .value("NewBalance", f.NewBalance)
                           .value("CashOutlay", f.CashOutlay)
                           .value("ProposedLife", f.ProposedLife)
                           .value("DiscountRate", f.DiscountRate)
                           .value("ProposedPayment", f.ProposedPayment)
                           .value("MonthlySavings", f.MonthlySavings)
                           .value("ProposedTotal", f.ProposedTotal)
                           .value("TotalSavings", f.TotalSavings)
                           .value("NetPresentValue", f.NetPresentValue)
                           .str());
    if (breakEven) {
        json.raw("breakEven", JsonObject()
                                  .raw("simpleMonth", JsonMonth(breakEven->simpleMonth))
                                  .raw("discountedMonth", JsonMonth(breakEven->discountedMonth))
                                  .str());
    }
    return json.str();
}

void PrintPayoffSummary(const payoff::PayoffBoxes& boxes) {
    using Box = payoff::PayoffBox;
    const std::pair<const char*, Box> rows[] = {
        {"Current Interest Rate", Box::Rate},
        {"Personal Marginal Tax Rate", Box::MarginalTaxRate},
        {"Capital Gains Tax Rate", Box::CapitalGainsTaxRate},
        {"Breakeven Interest Rate", Box::BreakevenRate}};
    for (const auto& [label, box] : rows) {
        std::cout << Padded(label, 28) << boxes.texts.at(box) << " %\n";
    }
}

std::string PayoffJson(const Ending& ending, const payoff::PayoffBoxes& boxes,
                       const core::Loan& loan, const core::WorkCells& cells,
                       const payoff::PayoffFigures& f, const Inputs& inputs) {
    JsonObject json = JsonStart(ending, boxes.message, cells.ErrorCode, inputs);
    JsonObject shown;
    for (const payoff::PayoffBox box : payoff::kPayoffBoxes) {
        shown.string("Edit" + std::to_string(core::BoxNumber(box)), boxes.texts.at(box));
    }
    const char* const names[] = {"rate", "marginalTaxRate", "capitalGainsTaxRate", "breakevenRate"};
    for (std::size_t i = 0; i < std::size(payoff::kPayoffBoxes); ++i) {
        shown.string(names[i], boxes.texts.at(payoff::kPayoffBoxes[i]));
    }
    json.raw("boxes", shown.str());
    json.raw("values", JsonObject()
                           .value("Rate", loan.Rate)
                           .value("MarginalTaxRate", f.MarginalTaxRate)
                           .value("CapitalGainsTaxRate", f.CapitalGainsTaxRate)
                           .value("BreakevenRate", f.BreakevenRate)
                           .str());
    return json.str();
}

} // namespace

int RunRefinance(const std::vector<std::string>& args) {
    const Options options(args, RefinanceCommand());
    refinance::RefinanceBoxes boxes;
    using Box = refinance::RefinanceBox;
    const std::pair<Box, const char*> inputs[] = {
        {Box::CurrentRate, "current-rate"},
        {Box::ProposedRate, "proposed-rate"},
        {Box::Balance, "balance"},
        {Box::Payment, "payment"},
        {Box::NewBalance, "new-balance"},
        {Box::CashOutlay, "cash-outlay"},
        {Box::ProposedLife, "proposed-life"},
    };
    for (const auto& [box, name] : inputs) {
        boxes.Type(box, options.valueOr(name, ""));
    }
    // Typing the proposed rate has already copied it into the discount rate's box.
    if (const auto discount = options.value("discount-rate")) {
        boxes.Type(Box::DiscountRate, *discount);
    }
    core::Loan loan;
    core::WorkCells cells;
    refinance::RefinanceFigures figures;
    // The months of a completed Compute's net present value, inside the same guard: a fault
    // there ends the command as a fault of the Compute does.
    std::optional<refinance::BreakEven> breakEven;
    const Ending ending = Run([&] {
        if (refinance::ComputeRefinance(boxes, loan, cells, figures) !=
            refinance::RefinanceResult::Computed) {
            return false;
        }
        breakEven = refinance::BreakEvenOf(loan, figures);
        return true;
    });
    Inputs read;
    for (const auto& [box, name] : inputs) {
        read.emplace_back(name, boxes.texts.at(core::BoxNumber(box) - 1));
    }
    read.emplace_back("discount-rate", boxes.texts.at(core::BoxNumber(Box::DiscountRate) - 1));
    return FinishWithReport(
        options.value("report"), ExitStatus(ending) == kExitOk, ExitStatus(ending),
        [&] {
            if (options.flag("json")) {
                std::cout << RefinanceJson(ending, boxes, loan, cells, figures, breakEven, read)
                          << "\n";
            } else if (!ReportFailure(ending, boxes.message, cells.ErrorCode, read)) {
                PrintRefinanceSummary(boxes, *breakEven);
            }
        },
        [&](reports::ReportWriter& out) { refinance::WriteRefinanceReport(out, loan, figures); });
}

int RunPayoff(const std::vector<std::string>& args) {
    const Options options(args, PayoffCommand());
    payoff::PayoffBoxes boxes;
    boxes.SetBoxText(payoff::PayoffBox::Rate, options.valueOr("rate", ""));
    boxes.SetBoxText(payoff::PayoffBox::MarginalTaxRate, options.valueOr("marginal-tax", ""));
    boxes.SetBoxText(payoff::PayoffBox::CapitalGainsTaxRate,
                     options.valueOr("capital-gains-tax", ""));
    core::Loan loan;
    core::WorkCells cells;
    payoff::PayoffFigures figures;
    const Ending ending = Run([&] {
        return payoff::ComputePayoff(boxes, loan, cells, figures) == payoff::PayoffResult::Computed;
    });
    const Inputs read = {
        {"rate", boxes.texts.at(payoff::PayoffBox::Rate)},
        {"marginal-tax", boxes.texts.at(payoff::PayoffBox::MarginalTaxRate)},
        {"capital-gains-tax", boxes.texts.at(payoff::PayoffBox::CapitalGainsTaxRate)}};
    return FinishWithReport(
        options.value("report"), ExitStatus(ending) == kExitOk, ExitStatus(ending),
        [&] {
            if (options.flag("json")) {
                std::cout << PayoffJson(ending, boxes, loan, cells, figures, read) << "\n";
            } else if (!ReportFailure(ending, boxes.message, cells.ErrorCode, read)) {
                PrintPayoffSummary(boxes);
            }
        },
        [&](reports::ReportWriter& out) { payoff::WritePayoffReport(out, loan, figures); });
}

namespace {

OptionSpec ReportOption() {
    return {"report",
            "FILE.pdf|-",
            "also the window's printed report of a completed Compute: a PDF file, or its lines "
            "as text on standard output (-)",
            {},
            false,
            true};
}

} // namespace

const CommandSpec& RefinanceCommand() {
    static const CommandSpec command{
        "refinance",
        {"refinance [--current-rate TEXT] [--proposed-rate TEXT] [--balance TEXT] "
         "[--payment TEXT] [--new-balance TEXT] [--cash-outlay TEXT] [--proposed-life TEXT] "
         "[--discount-rate TEXT] [--json] [--report FILE.pdf|-]"},
        "whether refinancing pays: net present value, savings and break-even months",
        "Compares the current mortgage with a proposed one, as the refinance window's Compute "
        "does: the proposed monthly payment, the remaining life of the current loan, the "
        "savings in the monthly and in the total payments, and the net present value of "
        "refinancing at the discount rate (a positive figure is a saving, a negative one a "
        "cost); then the months in which the refinance pays for itself, simple (months x "
        "monthly savings) and discounted (the net present value's running sum). An option "
        "left out is an empty box.",
        {
            {"current-rate", "TEXT",
             "the current loan's interest rate a year in percent; at most 100"},
            {"proposed-rate", "TEXT",
             "the proposed loan's interest rate a year in percent; at most 100"},
            {"balance", "TEXT",
             "the balance left on the current loan in dollars; at most 100000000"},
            {"payment", "TEXT",
             "the current monthly payment, principal and interest, in dollars; "
             "0 or more"},
            {"new-balance", "TEXT",
             "the amount of the proposed loan in dollars; at most 100000000"},
            {"cash-outlay", "TEXT",
             "the cash paid to refinance (points, fees) in dollars; at most the balance"},
            {"proposed-life", "TEXT", "the proposed loan's life in years; at most 50"},
            {"discount-rate", "TEXT",
             "the cost of capital a year in percent, at most 100 (default: the proposed rate, "
             "as the window copies it)"},
            {"json", nullptr, "one JSON object on one line instead of the summary"},
            ReportOption(),
        },
        "A summary laid out as the window, current and proposed side by side, then the "
        "break-even months (none when the outlay is never recovered, 0 when there is none); "
        "an input a check rejects gives \"--OPTION: \" and the window's message on standard "
        "error instead.\n"
        "--json: \"boxes\" (Edit1 to Edit13, and again by name: currentRate, proposedRate, "
        "balance, payment, newBalance, cashOutlay, proposedLife, netPresentValue, "
        "monthlySavings, totalSavings, remainingLife, proposedPayment, discountRate), "
        "\"values\" (the stored figures as strings of 17 significant digits) and "
        "\"breakEven\" (simpleMonth, discountedMonth: a month or null); a rejected input "
        "gives \"message\", \"code\" and \"option\", a fault \"fault\".",
        {"refinance --current-rate 9 --proposed-rate 7 --balance 80000 --payment 804.62 "
         "--new-balance 80000 --cash-outlay 2000 --proposed-life 30",
         "refinance --current-rate 9 --proposed-rate 7 --balance 80000 --payment 804.62 "
         "--new-balance 80000 --cash-outlay 2000 --proposed-life 30 --discount-rate 5 --json",
         "refinance --current-rate 9 --proposed-rate 7 --balance 80000 --payment 804.62 "
         "--new-balance 80000 --cash-outlay 2000 --proposed-life 30 --report refinance.pdf"},
        RunRefinance,
    };
    return command;
}

const CommandSpec& PayoffCommand() {
    static const CommandSpec command{
        "payoff",
        {"payoff [--rate TEXT] [--marginal-tax TEXT] [--capital-gains-tax TEXT] [--json] "
         "[--report FILE.pdf|-]"},
        "the pre-tax rate above which paying a mortgage off early does not pay",
        "The pay-off window's Compute: the breakeven interest rate, the pre-tax rate of "
        "return above which money is better invested than used to pay the mortgage off, for "
        "a mortgage at this rate and these tax rates. An option left out is an empty box.",
        {
            {"rate", "TEXT", "the mortgage's interest rate a year in percent; at most 100"},
            {"marginal-tax", "TEXT", "the personal marginal tax rate in percent; at most 100"},
            {"capital-gains-tax", "TEXT", "the capital gains tax rate in percent; at most 99.9"},
            {"json", nullptr, "one JSON object on one line instead of the summary"},
            ReportOption(),
        },
        "The four rates as the window labels them; an input a check rejects gives "
        "\"--OPTION: \" and the window's message on standard error instead.\n"
        "--json: \"boxes\" (Edit3, Edit5, Edit6, Edit7, and again as rate, marginalTaxRate, "
        "capitalGainsTaxRate, breakevenRate) and \"values\" (Rate, MarginalTaxRate, "
        "CapitalGainsTaxRate, BreakevenRate); a rejected input gives \"message\", \"code\" "
        "and \"option\", a fault \"fault\".",
        {"payoff --rate 8 --marginal-tax 28 --capital-gains-tax 20",
         "payoff --rate 8 --marginal-tax 28 --capital-gains-tax 20 --json",
         "payoff --rate 8 --marginal-tax 28 --capital-gains-tax 20 --report -"},
        RunPayoff,
    };
    return command;
}

} // namespace cli
