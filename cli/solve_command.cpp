// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "solve_command.h"

#include "commands.h"
#include "core/fault.h"
#include "core/new_mortgage_boxes.h"
#include "json.h"
#include "options.h"
#include "report_option.h"
#include "reports/new_mortgage_report.h"
#include "solve_batch.h"

#include <iostream>

namespace cli {

namespace {

constexpr const char* kBoxLabels[5] = {"Payment per Period", "Amount of Mortgage",
                                       "Interest Rate per Year", "Life of Mortgage (years)",
                                       "Sum of all Payments"};

void PrintSummary(const SolveRun& run) {
    if (run.fault) {
        std::cerr << *run.fault << "\n";
        return;
    }
    if (!run.message.empty()) {
        std::cerr << run.message << "\n";
        return;
    }
    for (int i = 0; i < 5; ++i) {
        std::cout << kBoxLabels[i] << std::string(26 - std::string(kBoxLabels[i]).size(), ' ')
                  << (i == 0 || i == 1 || i == 4 ? "$" : " ") << run.boxes[i]
                  << (i == 2 ? " %" : "") << "\n";
    }
}

} // namespace

const char* SolveUsage() {
    return R"(  solve --find payment|amount|rate|life [--payment TEXT] [--amount TEXT]
        [--rate TEXT] [--life TEXT] [--json] [--report FILE.pdf|-]
      One Compute of the new-mortgage window on a fresh start-up; the unknown's
      option may be omitted. --report writes the window's printed report of a
      solved loan to a PDF file, or its lines as text to standard output (-).
  solve --batch
      Cases from standard input as CSV, a header naming the columns
      find,payment,amount,rate,life, then one case a line; one JSON object a line
      on standard output, each case on a fresh loan. Exit status: the worst case's,
      65 when a record could not be read.
)";
}

std::optional<core::Unknown> UnknownNamed(const std::string& name) {
    if (name == "payment") {
        return core::Unknown::Payment;
    }
    if (name == "amount") {
        return core::Unknown::Amount;
    }
    if (name == "rate") {
        return core::Unknown::Rate;
    }
    if (name == "life") {
        return core::Unknown::Life;
    }
    return std::nullopt;
}

SolveRun RunSolveCase(const SolveCase& input) {
    SolveRun run;
    core::NewMortgageBoxes view;
    view.texts = input.boxes;
    core::RateSearchCells search;
    try {
        run.outcome = core::SolveNewMortgage(input.unknown, view, run.loan, run.cells, search);
    } catch (const core::Fault& fault) {
        run.fault = core::FaultBoxText(fault);
    }
    run.boxes = view.texts;
    run.message = view.message;
    return run;
}

int SolveExitStatus(const SolveRun& run) {
    if (run.fault) {
        return kExitFault;
    }
    return run.outcome.result == core::SolveResult::Solved ? kExitOk : kExitRejected;
}

std::string SolveJson(const SolveRun& run) {
    JsonObject json;
    if (run.fault) {
        json.string("fault", *run.fault);
    } else if (run.outcome.result == core::SolveResult::Rejected) {
        json.string("message", run.message).number("code", run.cells.ErrorCode);
    } else if (run.outcome.result == core::SolveResult::RateNotFound) {
        json.string("message", run.message).number("iterations", run.outcome.iterations);
    }
    JsonObject boxes;
    for (int i = 0; i < 5; ++i) {
        boxes.string("Edit" + std::to_string(i + 1), run.boxes[i]);
    }
    json.raw("boxes", boxes.str());
    json.raw("values", JsonObject()
                           .value("Payment", run.loan.Payment)
                           .value("Amount", run.loan.Amount)
                           .value("Rate", run.loan.Rate)
                           .value("Life", run.loan.Life)
                           .value("SumOfPayments", run.loan.SumOfPayments)
                           .str());
    if (run.outcome.result == core::SolveResult::Solved && run.outcome.iterations > 0) {
        json.number("iterations", run.outcome.iterations);
    }
    return json.str();
}

int RunSolve(const std::vector<std::string>& args) {
    const Options options(args, {"find", "payment", "amount", "rate", "life", "report"},
                          {"json", "batch"});
    if (options.flag("batch")) {
        std::ios::sync_with_stdio(false);
        return RunSolveBatch(std::cin, std::cout);
    }
    const auto find = options.value("find");
    if (!find) {
        throw UsageError("solve needs --find payment|amount|rate|life");
    }
    const auto unknown = UnknownNamed(*find);
    if (!unknown) {
        throw UsageError("--find takes payment, amount, rate or life");
    }
    SolveCase input;
    input.unknown = *unknown;
    input.boxes = {options.valueOr("payment", ""), options.valueOr("amount", ""),
                   options.valueOr("rate", ""), options.valueOr("life", ""), ""};
    const SolveRun run = RunSolveCase(input);
    // Print is enabled only by a Compute that solved the loan.
    return FinishWithReport(
        options.value("report"), run.outcome.result == core::SolveResult::Solved,
        SolveExitStatus(run),
        [&] {
            if (options.flag("json")) {
                std::cout << SolveJson(run) << "\n";
            } else {
                PrintSummary(run);
            }
        },
        [&run](reports::ReportWriter& out) { reports::WriteNewMortgageReport(out, run.loan); });
}

} // namespace cli
