// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "extra_payments_command.h"

#include "core/arithmetic.h"
#include "core/number_to_text.h"
#include "json.h"
#include "options.h"
#include "schedule_loan.h"
#include "schedules/amortization_table.h"
#include "schedules/extra_payment_inputs.h"
#include "schedules/extra_payments.h"
#include "schedules/extra_payments_report.h"

#include <iostream>
#include <optional>

namespace cli {

namespace {

// The plan's texts from the options: "--extra-once MONTH:TEXT" may come any number of times.
schedules::ExtraPaymentTexts ExtraTexts(const Options& options) {
    schedules::ExtraPaymentTexts texts;
    texts.monthly = options.valueOr("extra-monthly", "");
    texts.yearly = options.valueOr("extra-yearly", "");
    texts.yearlyMonth = options.valueOr("extra-month", "");
    for (const std::string& once : options.values("extra-once")) {
        const auto colon = once.find(':');
        if (colon == std::string::npos) {
            throw UsageError("--extra-once needs MONTH:TEXT, not '" + once + "'");
        }
        texts.oneTime.push_back({once.substr(0, colon), once.substr(colon + 1)});
    }
    return texts;
}

// The option that typed a refused box.
const char* OptionOf(schedules::ExtraPaymentRefusal::Box box) {
    using Box = schedules::ExtraPaymentRefusal::Box;
    switch (box) {
    case Box::Monthly:
        return "extra-monthly";
    case Box::Yearly:
        return "extra-yearly";
    case Box::YearlyMonth:
        return "extra-month";
    default:
        return "extra-once";
    }
}

struct ExtraRun {
    schedules::ExtraPaymentRowList list; // the rows built before a fault, if one stopped it
    core::Loan loan;
    schedules::ExtraPaymentPlan plan;
    schedules::ExtraPaymentGlobals globals;
    schedules::ExtraPaymentSummary summary;
    std::optional<std::string> fault;
};

std::vector<std::string> LinesOf(const std::vector<schedules::ExtraPaymentRow>& rows) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const schedules::ExtraPaymentRow& row : rows) {
        lines.push_back(schedules::ExtraPaymentLine(row));
    }
    return lines;
}

std::string ExtraJson(const ExtraRun& run) {
    JsonObject json;
    if (run.fault) {
        json.string("fault", *run.fault);
    }
    json.raw("boxes", JsonObject().str());
    json.strings("lines", LinesOf(run.list.rows));
    if (!run.fault) {
        const schedules::ScheduleTotals& totals = run.summary.withExtras;
        JsonObject extra;
        extra.number("months", totals.months)
            .raw("paidOff", totals.paidOff ? "true" : "false")
            .value("totalInterest", totals.totalInterest)
            .value("interestSaved", run.summary.interestSaved)
            .number("monthsSaved", run.summary.monthsSaved)
            .value("totalExtra", totals.totalExtra);
        json.raw("extra", extra.str());
    }
    const schedules::ScheduleGlobals& row = run.globals.schedule;
    JsonObject values;
    values.value("Balance", row.Balance)
        .value("EndBalance", row.EndBalance)
        .value("PrincipalPaid", row.PrincipalPaid)
        .value("Extra", run.globals.extra)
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
              << "Total interest paid      $" << money(summary.withExtras.totalInterest) << "\n"
              << "Interest saved           $" << money(summary.interestSaved) << "\n"
              << "Total of extras          $" << money(summary.withExtras.totalExtra) << "\n";
}

} // namespace

std::vector<OptionSpec> ExtraPaymentOptions() {
    return {
        {"extra-monthly", "TEXT",
         "an extra payment every month, in dollars; 0 or more (empty is 0)"},
        {"extra-yearly", "TEXT",
         "an extra payment once a loan year, in month M, M+12, ... of the loan; 0 or more"},
        {"extra-month", "M", "the month of the loan year of --extra-yearly, 1 to 12"},
        {"extra-once",
         "MONTH:TEXT",
         "a one-time extra payment of TEXT dollars in month MONTH, 1 to the table's months; "
         "as often as needed",
         {},
         true},
    };
}

int RunAmortizeWithExtras(const Options& options) {
    const schedules::ExtraPaymentTexts texts = ExtraTexts(options);
    ExtraRun run;
    ScheduleCommand schedule;
    schedule.build = [&](const core::Loan& loan) -> std::optional<Refusal> {
        run.loan = loan;
        // The boxes are checked against the table's months, as the window checks them.
        const int months = core::CountOf(schedules::TableMonths(run.loan));
        if (const auto refusal = schedules::ReadExtraPayments(texts, months, run.plan)) {
            return Refusal{OptionOf(refusal->box), refusal->message};
        }
        run.summary =
            schedules::BuildExtraPaymentSummary(run.loan, run.plan, run.globals, run.list);
        return std::nullopt;
    };
    schedule.json = [&](const std::optional<std::string>& fault) {
        run.fault = fault;
        return ExtraJson(run);
    };
    schedule.csv = [&](schedules::CsvStyle style) {
        return schedules::ExtraPaymentCsv(run.list.rows, style);
    };
    schedule.text = [&](bool faulted) {
        if (!faulted) {
            PrintSummary(run);
        }
        for (const schedules::ExtraPaymentRow& row : run.list.rows) {
            std::cout << schedules::ExtraPaymentLine(row) << "\n";
        }
    };
    schedule.report = [&](reports::ReportWriter& out, const core::Loan& loan) {
        schedules::WriteExtraPaymentsReport(out, loan, run.plan, run.globals);
    };
    return RunScheduleCommand("amortize", options, schedule);
}

} // namespace cli
