// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "extra_payments_command.h"

#include "core/arithmetic.h"
#include "core/fault.h"
#include "core/number_to_text.h"
#include "json.h"
#include "options.h"
#include "report_option.h"
#include "schedule_loan.h"
#include "schedules/amortization_table.h"
#include "schedules/extra_payment_inputs.h"
#include "schedules/extra_payments.h"
#include "schedules/extra_payments_report.h"

#include <iostream>
#include <optional>
#include <set>

namespace cli {

namespace {

constexpr std::string_view kExtraPrefix = "--extra-";

// The extras' options, taken out of the command line before the rest is parsed as amortize's:
// "--extra-once" may come any number of times, each a month and an amount, "MONTH:TEXT".
struct ExtraOptions {
    schedules::ExtraPaymentTexts texts;
    std::vector<std::string> rest;
};

ExtraOptions TakeExtraOptions(const std::vector<std::string>& args) {
    ExtraOptions taken;
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            // The end of the options: the rest is for amortize's own parsing to refuse.
            taken.rest.insert(taken.rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i),
                              args.end());
            break;
        }
        if (arg.rfind(kExtraPrefix, 0) != 0) {
            taken.rest.push_back(arg);
            continue;
        }
        std::string name = arg.substr(2);
        std::optional<std::string> value;
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw UsageError("option --" + name + " needs a value");
        }
        // Only the one-time payments may come more than once.
        if (name != "extra-once" && !given.insert(name).second) {
            throw UsageError("option --" + name + " given twice");
        }
        if (name == "extra-monthly") {
            taken.texts.monthly = *value;
        } else if (name == "extra-yearly") {
            taken.texts.yearly = *value;
        } else if (name == "extra-month") {
            taken.texts.yearlyMonth = *value;
        } else if (name == "extra-once") {
            const auto colon = value->find(':');
            if (colon == std::string::npos) {
                throw UsageError("--extra-once needs MONTH:TEXT, not '" + *value + "'");
            }
            taken.texts.oneTime.push_back({value->substr(0, colon), value->substr(colon + 1)});
        } else {
            throw UsageError("unknown option --" + name);
        }
    }
    return taken;
}

struct ExtraRun : schedules::ExtraPaymentSink {
    void Clear() override {
        lines.clear();
        rows.clear();
    }
    void Append(const schedules::ExtraPaymentRow& row) override {
        lines.push_back(schedules::ExtraPaymentLine(row));
        rows.push_back(row);
    }

    std::vector<std::string> lines;
    std::vector<schedules::ExtraPaymentRow> rows;
    core::Loan loan;
    schedules::ExtraPaymentPlan plan;
    schedules::ExtraPaymentGlobals globals;
    schedules::ExtraPaymentSummary summary;
    std::optional<std::string> fault;
};

std::string ExtraJson(const ExtraRun& run) {
    JsonObject json;
    if (run.fault) {
        json.string("fault", *run.fault);
    }
    json.raw("boxes", JsonObject().str());
    json.strings("lines", run.lines);
    if (!run.fault) {
        const schedules::ScheduleTotals& totals = run.summary.withExtras;
        JsonObject extra;
        extra.number("months", totals.months)
            .raw("paidOff", totals.paidOff ? "true" : "false")
            .value("totalInterest", totals.TotalInterest)
            .value("interestSaved", run.summary.InterestSaved)
            .number("monthsSaved", run.summary.monthsSaved)
            .value("totalExtra", totals.TotalExtra);
        json.raw("extra", extra.str());
    }
    const schedules::ScheduleGlobals& row = run.globals.schedule;
    JsonObject values;
    values.value("Balance", row.Balance)
        .value("EndBalance", row.EndBalance)
        .value("PrincipalPaid", row.PrincipalPaid)
        .value("Extra", run.globals.Extra)
        .value("InterestPaid", row.InterestPaid)
        .value("PeriodCount", row.PeriodCount);
    json.raw("values", values.str());
    return json.str();
}

// The figures as the window shows them, each under its label, then the lines.
void PrintSummary(const ExtraRun& run) {
    const schedules::ExtraPaymentSummary& summary = run.summary;
    const auto money = [](core::Real48 value) { return core::NumberToText(value, 12, 2); };
    std::cout << "Months to pay off         " << summary.withExtras.months << " ("
              << schedules::PayOffPeriod(summary.withExtras) << ")\n"
              << "Months saved              " << summary.monthsSaved << "\n"
              << "Total interest paid      $" << money(summary.withExtras.TotalInterest) << "\n"
              << "Interest saved           $" << money(summary.InterestSaved) << "\n"
              << "Total of extras          $" << money(summary.withExtras.TotalExtra) << "\n";
}

void Refuse(const std::string& message, bool json) {
    if (json) {
        std::cout << JsonObject().string("message", message).str() << "\n";
    } else {
        std::cerr << "quorvel-cli: " << message << "\n";
    }
}

} // namespace

bool HasExtraPaymentOptions(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") {
            return false;
        }
        if (arg.rfind(kExtraPrefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

int RunAmortizeWithExtras(const std::vector<std::string>& args) {
    const ExtraOptions extras = TakeExtraOptions(args);
    const Options options(extras.rest, {"amount", "rate", "payment", "life", "report"},
                          {"json", "csv"});
    RequireLoanOptions("amortize", options);
    const bool json = options.flag("json");
    if (json && options.flag("csv")) {
        throw UsageError("--json and --csv cannot go together");
    }
    ExtraRun run;
    try {
        if (const auto refusal = StoreLoan(options, run.loan)) {
            Refuse(*refusal, json);
            return kExitRejected;
        }
        // The boxes are checked against the table's months, as the window checks them.
        const int months = core::CountOf(schedules::TableMonths(run.loan));
        if (const auto refusal = schedules::ReadExtraPayments(extras.texts, months, run.plan)) {
            Refuse(refusal->message, json);
            return kExitRejected;
        }
        run.summary = schedules::BuildExtraPaymentSummary(run.loan, run.plan, run.globals, run);
    } catch (const core::Fault& fault) {
        run.fault = core::FaultBoxText(fault);
    }
    const int status = run.fault ? kExitFault : kExitOk;
    return FinishWithReport(
        options.value("report"), !run.fault, status,
        [&] {
            if (json) {
                std::cout << ExtraJson(run) << "\n";
            } else if (options.flag("csv")) {
                std::cout << schedules::ExtraPaymentCsv(run.rows);
            } else {
                if (!run.fault) {
                    PrintSummary(run);
                }
                for (const std::string& line : run.lines) {
                    std::cout << line << "\n";
                }
            }
            if (run.fault && !json) {
                std::cerr << *run.fault << "\n";
            }
        },
        [&](reports::ReportWriter& out) {
            // As amortize's report: the sum of payments a new-mortgage Compute stores beside
            // the loan.
            core::Loan loan = run.loan;
            loan.SumOfPayments = loan.Payment * (loan.Life * 12);
            schedules::WriteExtraPaymentsReport(out, loan, run.plan, run.globals);
        });
}

const char* ExtraPaymentsUsage() {
    return R"(  amortize ... [--extra-monthly TEXT] [--extra-yearly TEXT --extra-month M]
        [--extra-once MONTH:TEXT]... [--json|--csv] [--report FILE.pdf|-]
      With any extra option, the Extra Payments window's schedule for the loan:
      TEXT added to every month's payment, to months M, M+12, ... of the loan,
      and once in month MONTH (as often as given), each typed as in the window's
      boxes (empty is 0). The figures against the plain table come first, then
      one line a month until the balance is 0. With --json, the lines and an
      object "extra" (months, paidOff, totalInterest, interestSaved,
      monthsSaved, totalExtra); with --csv, the table with an Extra column
      after Principal; --report, the window's printed report. Extras the window
      refuses exit 1 with its message.
)";
}

} // namespace cli
