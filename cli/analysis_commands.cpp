// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// quorvel-cli refinance and payoff: one Compute of the refinance or pay-off window on a fresh
// start-up, from the texts a user would type into its boxes.
#include "commands.h"
#include "core/fault.h"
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

// The message or fault of a run that did not complete, first in its JSON object.
JsonObject JsonStart(const Ending& ending, const std::string& message, short code) {
    JsonObject json;
    if (ending.fault) {
        json.string("fault", *ending.fault);
    } else if (ending.rejected) {
        json.string("message", message).number("code", code);
    }
    return json;
}

// Tells the caller whether to go on with the summary; a run that did not complete shows only
// its message or fault, on the error stream.
bool ReportFailure(const Ending& ending, const std::string& message) {
    if (ending.fault) {
        std::cerr << *ending.fault << "\n";
        return true;
    }
    if (ending.rejected) {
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
                          const std::optional<refinance::BreakEven>& breakEven) {
    JsonObject json = JsonStart(ending, boxes.message, cells.ErrorCode);
    JsonObject shown;
    for (int n = 1; n <= 13; ++n) {
        shown.string("Edit" + std::to_string(n), boxes.texts.at(n - 1));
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
                       const payoff::PayoffFigures& f) {
    JsonObject json = JsonStart(ending, boxes.message, cells.ErrorCode);
    JsonObject shown;
    for (const payoff::PayoffBox box : payoff::kPayoffBoxes) {
        shown.string("Edit" + std::to_string(core::BoxNumber(box)), boxes.texts.at(box));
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

const char* RefinanceUsage() {
    return R"(  refinance [--current-rate TEXT] [--proposed-rate TEXT] [--balance TEXT]
        [--payment TEXT] [--new-balance TEXT] [--cash-outlay TEXT]
        [--proposed-life TEXT] [--discount-rate TEXT] [--json] [--report FILE.pdf|-]
      One Compute of the refinance window on a fresh start-up. An omitted option is
      an empty box; an omitted --discount-rate takes the proposed rate's text, as
      the window copies it. The summary and the JSON (breakEven) add the months
      in which the refinance pays for itself: simple (months x monthly savings)
      and discounted (the net present value's running sum), none/null when the
      outlay is never recovered, 0 when there is none. --report writes the
      window's printed report of a completed Compute to a PDF file, or its lines
      as text to standard output (-).
)";
}

const char* PayoffUsage() {
    return R"(  payoff [--rate TEXT] [--marginal-tax TEXT] [--capital-gains-tax TEXT] [--json]
        [--report FILE.pdf|-]
      One Compute of the pay-off window on a fresh start-up. --report writes the
      window's printed report of a completed Compute to a PDF file, or its lines as
      text to standard output (-).
)";
}

int RunRefinance(const std::vector<std::string>& args) {
    const Options options(args,
                          {"current-rate", "proposed-rate", "balance", "payment", "new-balance",
                           "cash-outlay", "proposed-life", "discount-rate", "report"},
                          {"json"});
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
    return FinishWithReport(
        options.value("report"), ExitStatus(ending) == kExitOk, ExitStatus(ending),
        [&] {
            if (options.flag("json")) {
                std::cout << RefinanceJson(ending, boxes, loan, cells, figures, breakEven) << "\n";
            } else if (!ReportFailure(ending, boxes.message)) {
                PrintRefinanceSummary(boxes, *breakEven);
            }
        },
        [&](reports::ReportWriter& out) { refinance::WriteRefinanceReport(out, loan, figures); });
}

int RunPayoff(const std::vector<std::string>& args) {
    const Options options(args, {"rate", "marginal-tax", "capital-gains-tax", "report"}, {"json"});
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
    return FinishWithReport(
        options.value("report"), ExitStatus(ending) == kExitOk, ExitStatus(ending),
        [&] {
            if (options.flag("json")) {
                std::cout << PayoffJson(ending, boxes, loan, cells, figures) << "\n";
            } else if (!ReportFailure(ending, boxes.message)) {
                PrintPayoffSummary(boxes);
            }
        },
        [&](reports::ReportWriter& out) { payoff::WritePayoffReport(out, loan, figures); });
}

} // namespace cli
