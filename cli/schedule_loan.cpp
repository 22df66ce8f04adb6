// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "schedule_loan.h"

#include "core/fault.h"
#include "core/text_to_number.h"
#include "json.h"
#include "report_option.h"

#include <iostream>

namespace cli {

namespace {

constexpr const char* kLoanOptions[] = {"amount", "rate", "payment", "life"};

void Refuse(const Refusal& refusal, bool json) {
    const std::string named = "--" + refusal.option + ": " + refusal.message;
    if (json) {
        std::cout << JsonObject()
                         .string("message", refusal.windowMessage ? refusal.message : named)
                         .string("option", refusal.option)
                         .str()
                  << "\n";
    } else {
        std::cerr << "quorvel-cli: " << named << "\n";
    }
}

} // namespace

std::vector<OptionSpec> ScheduleOptions(const char* life) {
    return {
        {"amount", "TEXT", "the amount of the mortgage in dollars"},
        {"rate", "TEXT", "the interest rate a year in percent (8.5 for 8.5 %)"},
        {"payment", "TEXT", "the monthly payment, principal and interest, in dollars"},
        {"life", "TEXT", life},
        {"json", nullptr, "one JSON object on one line instead of the lines"},
        {"csv", nullptr, "the table as CSV, as the window's Export CSV writes it"},
        {"csv-decimal-comma", nullptr,
         "with --csv: a decimal comma and semicolons between the fields, as a spreadsheet "
         "under a decimal-comma locale (German, French) reads them"},
        {"report",
         "FILE.pdf|-",
         "also the window's printed report: a PDF file, or its lines as text on standard "
         "output (-)",
         {},
         false,
         true},
    };
}

std::optional<Refusal> StoreLoan(const Options& options, core::Loan& loan) {
    core::Real48* const targets[] = {&loan.Amount, &loan.Rate, &loan.Payment, &loan.Life};
    for (std::size_t i = 0; i < std::size(kLoanOptions); ++i) {
        const std::string text = *options.value(kLoanOptions[i]);
        const core::Conversion conversion = core::TextToNumber(text);
        if (conversion.code != 0) {
            return Refusal{kLoanOptions[i],
                           "\"" + text + "\" is not a number (position " +
                               std::to_string(conversion.code) + ")",
                           false};
        }
        *targets[i] = conversion.value;
    }
    return std::nullopt;
}

int RunScheduleCommand(const std::string& command, const Options& options,
                       const ScheduleCommand& schedule) {
    for (const char* name : kLoanOptions) {
        if (!options.value(name)) {
            throw UsageError(command + " needs --amount, --rate, --payment and --life");
        }
    }
    const bool json = options.flag("json");
    if (json && options.flag("csv")) {
        throw UsageError("--json and --csv cannot go together");
    }
    if (options.flag("csv-decimal-comma") && !options.flag("csv")) {
        throw UsageError("--csv-decimal-comma goes with --csv");
    }
    core::Loan loan;
    std::optional<std::string> fault;
    try {
        std::optional<Refusal> refusal = StoreLoan(options, loan);
        if (!refusal) {
            refusal = schedule.build(loan);
        }
        if (refusal) {
            Refuse(*refusal, json);
            return kExitRejected;
        }
    } catch (const core::Fault& f) {
        fault = core::FaultBoxText(f);
    }
    return FinishWithReport(
        options.value("report"), !fault, fault ? kExitFault : kExitOk,
        [&] {
            if (json) {
                std::cout << schedule.json(fault) << "\n";
            } else if (options.flag("csv")) {
                std::cout << schedule.csv(options.flag("csv-decimal-comma")
                                              ? schedules::kCsvDecimalComma
                                              : schedules::kCsvPoint);
            } else {
                schedule.text(fault.has_value());
            }
            if (fault && !json) {
                std::cerr << *fault << "\n";
            }
        },
        [&](reports::ReportWriter& out) {
            // The window's Print follows its last build, and the new-mortgage Compute that
            // stored this loan would have left its sum of payments beside it.
            core::Loan printed = loan;
            printed.SumOfPayments = core::SumOfPaymentsOf(printed);
            schedule.report(out, printed);
        });
}

} // namespace cli
