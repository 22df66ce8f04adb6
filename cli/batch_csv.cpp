// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "batch_csv.h"

#include "json.h"

#include <array>

namespace cli {

namespace {

constexpr std::array<const char*, 15> kColumns = {
    "line",   "find", "result", "message",       "payment",
    "amount", "rate", "life",   "sumOfPayments", "Payment",
    "Amount", "Rate", "Life",   "SumOfPayments", "iterations"};

const char* Result(const SolveRun& run) {
    if (run.fault) {
        return "fault";
    }
    switch (run.outcome.result) {
    case core::SolveResult::Solved:
        return "solved";
    case core::SolveResult::RateNotFound:
        return "rate not found";
    default:
        return "rejected";
    }
}

// A stored value's 17 significant digits, as --json writes them, without the quotes.
std::string Digits(core::Extended value) {
    const std::string json = JsonValue(value);
    return json.substr(1, json.size() - 2);
}

void Append(std::string& out, const std::string& field, schedules::CsvStyle style, bool first) {
    if (!first) {
        out += style.separator;
    }
    out += schedules::CsvField(field, style);
}

} // namespace

std::string BatchCsvHeader(schedules::CsvStyle style) {
    std::string out;
    for (const char* column : kColumns) {
        Append(out, column, style, out.empty());
    }
    return out + '\n';
}

void AppendBatchCsvRecord(std::string& out, long line, const std::string& find, const SolveRun& run,
                          schedules::CsvStyle style) {
    out += std::to_string(line);
    Append(out, find, style, false);
    Append(out, Result(run), style, false);
    std::string message = run.fault ? *run.fault : run.message;
    if (const char* option = RefusedOption(run)) {
        message = std::string("--") + option + ": " + message;
    }
    Append(out, message, style, false);
    for (const std::string& box : run.boxes) {
        Append(out, box, style, false);
    }
    for (const core::Real48 value : {run.loan.Payment, run.loan.Amount, run.loan.Rate,
                                     run.loan.Life, run.loan.SumOfPayments}) {
        Append(out, Digits(value), style, false);
    }
    Append(out, run.outcome.iterations > 0 ? std::to_string(run.outcome.iterations) : "", style,
           false);
    out += '\n';
}

void AppendBatchCsvError(std::string& out, long line, const char* error,
                         schedules::CsvStyle style) {
    out += std::to_string(line);
    Append(out, "", style, false);
    Append(out, "unreadable", style, false);
    Append(out, error, style, false);
    out.append(kColumns.size() - 4, style.separator);
    out += '\n';
}

} // namespace cli
