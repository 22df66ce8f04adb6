// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "options.h"
#include "reports/report_writer.h"
#include "schedules/schedule_csv.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// The loan options of the schedule commands, in the order they are converted and stored, and
// the options every schedule command takes besides.
std::vector<OptionSpec> ScheduleOptions(const char* life);

// An input the command refuses: the option it came from and the message. Standard error shows
// "--OPTION: MESSAGE"; the JSON gives the message and the option apart, except for a text that
// is not a number, whose message is the command line's own and names its option itself.
struct Refusal {
    std::string option;
    std::string message;
    bool windowMessage = true; // the window's error box would show `message`
};

// Stores the four texts into the loan as a box's text is stored. Returns the refusal of the
// first text that is not a number; a number beyond the stored range is the overflow fault.
std::optional<Refusal> StoreLoan(const Options& options, core::Loan& loan);

// What one schedule command builds from the stored loan and how it writes it.
struct ScheduleCommand {
    // Builds the schedule; returns the refusal of an input of its own. May throw a Fault.
    std::function<std::optional<Refusal>(const core::Loan& loan)> build;
    // The JSON object, the CSV and the plain lines of what was built before any fault.
    std::function<std::string(const std::optional<std::string>& fault)> json;
    std::function<std::string(schedules::CsvStyle style)> csv;
    std::function<void(bool faulted)> text;
    // The window's printed report of the loan, its sum of payments stored beside it.
    std::function<void(reports::ReportWriter& out, const core::Loan& loan)> report;
};

// The whole of a schedule command: the loan options required and stored, the build, then its
// JSON (--json), CSV (--csv, --csv-decimal-comma) or lines, and the report (--report). Throws
// UsageError for a wrong command line; returns the exit status.
int RunScheduleCommand(const std::string& command, const Options& options,
                       const ScheduleCommand& schedule);

} // namespace cli
