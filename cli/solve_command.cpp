// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "solve_command.h"

#include "commands.h"
#include "core/fault.h"
#include "core/new_mortgage_boxes.h"
#include "json.h"
#include "options.h"
#include "output.h"
#include "report_option.h"
#include "reports/new_mortgage_report.h"
#include "solve_batch.h"

#include <charconv>
#include <cstring>
#include <iostream>
#include <string_view>
#include <unistd.h>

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
  solve --batch [--jobs N]
      Cases from standard input as CSV, a header naming the columns
      find,payment,amount,rate,life, then one case a line; one JSON object a line
      on standard output, each case on a fresh loan, in input order. The cases run
      on N threads (default: each CPU it may use; 1 runs them one by one).
      Exit status: the worst case's, 65 when a record could not be read, 71
      when the memory ran out.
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

void AppendSolveJson(std::string& out, const SolveRun& run) {
    // The whole object in one go, at the end of `out` made long enough for the longest it
    // can be, then cut to what was written.
    constexpr std::size_t kNames = 256;  // the member names and punctuation (about 170)
    constexpr std::size_t kNumbers = 48; // the code or the iterations, twice at most
    std::size_t room = kNames + kNumbers + 5 * kJsonValueRoom;
    for (const std::string& box : run.boxes) {
        room += JsonStringRoom(box);
    }
    room += JsonStringRoom(run.message) + (run.fault ? JsonStringRoom(*run.fault) : 0);
    const std::size_t at = out.size();
    out.resize(at + room);
    char* p = out.data() + at;
    const auto put = [&p](std::string_view text) {
        std::memcpy(p, text.data(), text.size());
        p += text.size();
    };
    const auto number = [&p](long value) { p = std::to_chars(p, p + 24, value).ptr; };
    put("{");
    if (run.fault) {
        put("\"fault\":");
        p = WriteJsonString(p, *run.fault);
        put(",");
    } else if (run.outcome.result == core::SolveResult::Rejected) {
        put("\"message\":");
        p = WriteJsonString(p, run.message);
        put(",\"code\":");
        number(run.cells.ErrorCode);
        put(",");
    } else if (run.outcome.result == core::SolveResult::RateNotFound) {
        put("\"message\":");
        p = WriteJsonString(p, run.message);
        put(",\"iterations\":");
        number(run.outcome.iterations);
        put(",");
    }
    constexpr std::string_view kBoxNames[5] = {
        "\"boxes\":{\"Edit1\":", ",\"Edit2\":", ",\"Edit3\":", ",\"Edit4\":", ",\"Edit5\":"};
    for (std::size_t i = 0; i < 5; ++i) {
        put(kBoxNames[i]);
        p = WriteJsonString(p, run.boxes[i]);
    }
    put("},\"values\":{\"Payment\":");
    p = WriteJsonValue(p, run.loan.Payment);
    put(",\"Amount\":");
    p = WriteJsonValue(p, run.loan.Amount);
    put(",\"Rate\":");
    p = WriteJsonValue(p, run.loan.Rate);
    put(",\"Life\":");
    p = WriteJsonValue(p, run.loan.Life);
    put(",\"SumOfPayments\":");
    p = WriteJsonValue(p, run.loan.SumOfPayments);
    put("}");
    if (run.outcome.result == core::SolveResult::Solved && run.outcome.iterations > 0) {
        put(",\"iterations\":");
        number(run.outcome.iterations);
    }
    put("}");
    out.resize(static_cast<std::size_t>(p - out.data()));
}

std::string SolveJson(const SolveRun& run) {
    std::string out;
    AppendSolveJson(out, run);
    return out;
}

namespace {

// --jobs N: a whole number of threads from 1 to kMostJobs.
constexpr int kMostJobs = 1024;

int JobsOption(const Options& options) {
    const auto text = options.value("jobs");
    if (!text) {
        return 0; // one for each CPU the process may use
    }
    int jobs = 0;
    const char* const end = text->data() + text->size();
    const auto [ptr, error] = std::from_chars(text->data(), end, jobs);
    if (text->empty() || error != std::errc() || ptr != end || jobs < 1 || jobs > kMostJobs) {
        throw UsageError("--jobs takes a whole number from 1 to " + std::to_string(kMostJobs));
    }
    return jobs;
}

} // namespace

int RunSolve(const std::vector<std::string>& args) {
    const Options options(args, {"find", "payment", "amount", "rate", "life", "report", "jobs"},
                          {"json", "batch"});
    if (options.flag("batch")) {
        if (options.anyOtherThan({"batch", "jobs"})) {
            throw UsageError("--batch takes no other option than --jobs");
        }
        return RunSolveBatch(STDIN_FILENO, StandardOutput(), JobsOption(options));
    }
    if (options.value("jobs")) {
        throw UsageError("--jobs goes with --batch only");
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
