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

// The box names in JSON, beside their designer numbers, as the options that type them.
constexpr std::string_view kBoxNames[5] = {"payment", "amount", "rate", "life", "sumOfPayments"};

void PrintSummary(const SolveRun& run) {
    if (run.fault) {
        std::cerr << *run.fault << "\n";
        return;
    }
    if (!run.message.empty()) {
        if (const char* option = RefusedOption(run)) {
            std::cerr << "--" << option << ": ";
        }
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

const char* RefusedOption(const SolveRun& run) {
    if (run.fault || run.outcome.result != core::SolveResult::Rejected) {
        return nullptr;
    }
    // Each known box has two codes, in reading order: its text is not a number (odd), its
    // value fails the check (even).
    const int box = (run.cells.ErrorCode - 1) / 2;
    return box >= 0 && box < 4 ? kBoxNames[box].data() : nullptr; // each a whole literal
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
    run.boxes = input.boxes;
    RunSolveCase(input.unknown, run);
    return run;
}

void RunSolveCase(core::Unknown unknown, SolveRun& run) {
    run.outcome = {};
    run.loan = {};
    std::string numText = std::move(run.cells.NumText); // its room, for the next case
    numText.clear();
    run.cells = {};
    run.cells.NumText = std::move(numText);
    run.fault.reset();
    core::NewMortgageBoxes view;
    view.texts = std::move(run.boxes);
    core::RateSearchCells search;
    try {
        run.outcome = core::SolveNewMortgage(unknown, view, run.loan, run.cells, search);
    } catch (const core::Fault& fault) {
        run.fault = core::FaultBoxText(fault);
    }
    run.boxes = std::move(view.texts);
    run.message = std::move(view.message);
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
    constexpr std::size_t kNames = 384;  // the member names and punctuation (about 270)
    constexpr std::size_t kNumbers = 48; // the code or the iterations, twice at most
    std::size_t room = kNames + kNumbers + 5 * kJsonValueRoom;
    for (const std::string& box : run.boxes) {
        room += 2 * JsonStringRoom(box); // under its designer name and its own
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
        if (const char* option = RefusedOption(run)) {
            put(",\"option\":\"");
            put(option);
            put("\"");
        }
        put(",");
    } else if (run.outcome.result == core::SolveResult::RateNotFound) {
        put("\"message\":");
        p = WriteJsonString(p, run.message);
        put(",\"iterations\":");
        number(run.outcome.iterations);
        put(",");
    }
    // Each box under its designer name, then under its own: escaped once, copied the second
    // time.
    constexpr std::string_view kEditNames[5] = {
        "\"boxes\":{\"Edit1\":", ",\"Edit2\":", ",\"Edit3\":", ",\"Edit4\":", ",\"Edit5\":"};
    std::array<std::string_view, 5> escaped;
    for (std::size_t i = 0; i < 5; ++i) {
        put(kEditNames[i]);
        char* const start = p;
        p = WriteJsonString(p, run.boxes[i]);
        escaped[i] = std::string_view(start, static_cast<std::size_t>(p - start));
    }
    for (std::size_t i = 0; i < 5; ++i) {
        put(",\"");
        put(kBoxNames[i]);
        put("\":");
        put(escaped[i]);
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
    const Options options(args, SolveCommand());
    if (options.flag("batch")) {
        if (options.anyOtherThan({"batch", "jobs", "csv", "csv-decimal-comma"})) {
            throw UsageError("--batch takes no other option than --jobs, --csv and "
                             "--csv-decimal-comma");
        }
        if (options.flag("csv-decimal-comma") && !options.flag("csv")) {
            throw UsageError("--csv-decimal-comma goes with --csv");
        }
        BatchOutput output = BatchOutput::JsonLines;
        if (options.flag("csv")) {
            output =
                options.flag("csv-decimal-comma") ? BatchOutput::CsvDecimalComma : BatchOutput::Csv;
        }
        return RunSolveBatch(STDIN_FILENO, StandardOutput(), JobsOption(options), output);
    }
    for (const char* batchOnly : {"jobs", "csv", "csv-decimal-comma"}) {
        if (options.flag(batchOnly)) {
            throw UsageError(std::string("--") + batchOnly + " goes with --batch only");
        }
    }
    const auto find = options.value("find");
    if (!find) {
        throw UsageError("solve needs --find payment|amount|rate|life");
    }
    SolveCase input;
    input.unknown = *UnknownNamed(*find); // the option takes only these four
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

const CommandSpec& SolveCommand() {
    static const CommandSpec command{
        "solve",
        {"solve --find payment|amount|rate|life [--payment TEXT] [--amount TEXT] [--rate TEXT] "
         "[--life TEXT] [--json] [--report FILE.pdf|-]",
         "solve --batch [--jobs N] [--csv [--csv-decimal-comma]] < CASES.csv"},
        "a new mortgage: the payment, amount, rate or life from the other three",
        "Solves a fixed-rate mortgage paid monthly for the quantity --find names, from the "
        "other three, as the new-mortgage window's Compute does, and gives the sum of all "
        "payments with it; the rate is found by Newton's method. The option of the quantity to "
        "find may be left out. With --batch, solves each case of a CSV file read from standard "
        "input, on a fresh loan, and writes the results in input order.",
        {
            {"find",
             "WHAT",
             "the quantity to compute: payment, amount, rate or life",
             {"payment", "amount", "rate", "life"}},
            {"payment", "TEXT",
             "the monthly payment, principal and interest, in dollars; more than 0"},
            {"amount", "TEXT", "the amount of the mortgage in dollars; at most 10000000"},
            {"rate", "TEXT", "the interest rate a year in percent (8.5 for 8.5 %); at most 100"},
            {"life", "TEXT", "the life of the mortgage in years, fractions allowed; at most 50"},
            {"json", nullptr, "one JSON object on one line instead of the summary"},
            {"report",
             "FILE.pdf|-",
             "also the window's printed report of a solved loan: a PDF file, or its lines as "
             "text on standard output (-)",
             {},
             false,
             true},
            {"batch", nullptr,
             "solve the cases of standard input: a header line naming the columns "
             "find,payment,amount,rate,life (in any order and case), then one case a line"},
            {"jobs", "N",
             "with --batch: solve on N threads, 1 to 1024 (default: one for each CPU the "
             "process may use, within its CPU quota; fewer when no more can start); the "
             "output is the same whatever N"},
            {"csv", nullptr,
             "with --batch: CSV, a header and one row a case, instead of JSON lines"},
            {"csv-decimal-comma", nullptr,
             "with --csv: a decimal comma and semicolons between the fields, as a spreadsheet "
             "under a decimal-comma locale (German, French) reads them"},
        },
        "A summary of the five figures as the window labels its boxes; an input a check "
        "rejects gives \"--OPTION: \" and the window's message on standard error instead, a "
        "fault the fault's message.\n"
        "--json: \"boxes\" (the texts of the window's boxes Edit1 to Edit5, and again as "
        "payment, amount, rate, life and sumOfPayments), \"values\" (Payment, Amount, Rate, "
        "Life, SumOfPayments: each stored figure as a string of 17 significant digits) and "
        "\"iterations\" of the rate search; a rejected input adds \"message\", \"code\" and "
        "\"option\", a rate not found \"message\" and \"iterations\", a fault \"fault\".\n"
        "--batch: one such object a line, or {\"line\": N, \"error\": TEXT} for a record "
        "that is not a case; with --csv the columns line, find, result (solved, rejected, "
        "rate not found, fault or unreadable), message, the five boxes, the five stored values "
        "and iterations. The batch's status is its worst case's, 65 for an unreadable record.",
        {"solve --find payment --amount 100000 --rate 8.5 --life 30",
         "solve --find rate --payment 768.91 --amount 100000 --life 30 --json",
         "solve --batch --csv < cases.csv > results.csv"},
        RunSolve,
    };
    return command;
}

} // namespace cli
