// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// quorvel-cli amortize and biweekly: the list of a schedule window, built from a stored loan
// given as the texts a user would type.
#include "commands.h"
#include "core/fault.h"
#include "extra_payments_command.h"
#include "json.h"
#include "options.h"
#include "report_option.h"
#include "schedule_loan.h"
#include "schedules/amortization_report.h"
#include "schedules/amortization_table.h"
#include "schedules/biweekly_report.h"
#include "schedules/biweekly_schedule.h"
#include "schedules/schedule_csv.h"

#include <array>
#include <iostream>
#include <optional>

namespace cli {

namespace {

// What a build left: the lines and boxes as the window would hold them, the figures, and the
// fault that stopped it, if any.
struct ScheduleRun : schedules::BiWeeklyView {
    void Clear() override {
        lines.clear();
        rows.clear();
    }
    void Append(const schedules::ScheduleRow& row) override {
        lines.push_back(schedules::ScheduleLine(row));
        rows.push_back(row);
    }
    void SetBoxText(schedules::BiWeeklyBox box, const std::string& text) override {
        boxes.at(static_cast<std::size_t>(core::BoxNumber(box) - 1)) = text;
    }

    std::vector<std::string> lines;
    std::vector<schedules::ScheduleRow> rows;
    std::array<std::string, 3> boxes;
    core::Loan loan;
    core::WorkCells cells;
    schedules::ScheduleGlobals schedule;
    schedules::BiWeeklyGlobals biWeekly;
    std::optional<std::string> fault;
};

std::string ScheduleJson(const ScheduleRun& run, bool biWeekly) {
    JsonObject json;
    if (run.fault) {
        json.string("fault", *run.fault);
    }
    JsonObject boxes;
    if (biWeekly) {
        for (int box = 1; box <= 3; ++box) {
            boxes.string("Edit" + std::to_string(box), run.boxes.at(box - 1));
        }
    }
    json.raw("boxes", boxes.str());
    json.strings("lines", run.lines);
    JsonObject values;
    values.value("Balance", run.schedule.Balance)
        .value("EndBalance", run.schedule.EndBalance)
        .value("PrincipalPaid", run.schedule.PrincipalPaid)
        .value("InterestPaid", run.schedule.InterestPaid)
        .value("PeriodCount", run.schedule.PeriodCount);
    if (biWeekly) {
        values.value("PeriodsPerYear", run.biWeekly.PeriodsPerYear)
            .value("BiWeeklyPayment", run.biWeekly.BiWeeklyPayment)
            .value("BiWeeklySum", run.biWeekly.BiWeeklySum)
            .value("BiWeeklyLife", run.biWeekly.BiWeeklyLife);
    }
    json.raw("values", values.str());
    return json.str();
}

void PrintLines(const ScheduleRun& run, bool biWeekly) {
    if (biWeekly) {
        const char* const labels[] = {"Bi-Weekly Payment         $", "Life of Mortgage (years)   ",
                                      "Sum of all Payments       $"};
        for (int box = 0; box < 3; ++box) {
            std::cout << labels[box] << run.boxes.at(box) << "\n";
        }
    }
    for (const std::string& line : run.lines) {
        std::cout << line << "\n";
    }
    if (run.fault) {
        std::cerr << *run.fault << "\n";
    }
}

int RunSchedule(const std::string& command, const std::vector<std::string>& args, bool biWeekly) {
    const Options options(args, {"amount", "rate", "payment", "life", "report"}, {"json", "csv"});
    RequireLoanOptions(command, options);
    if (options.flag("json") && options.flag("csv")) {
        throw UsageError("--json and --csv cannot go together");
    }
    ScheduleRun run;
    try {
        if (const auto refusal = StoreLoan(options, run.loan)) {
            if (options.flag("json")) {
                std::cout << JsonObject().string("message", *refusal).str() << "\n";
            } else {
                std::cerr << "quorvel-cli: " << *refusal << "\n";
            }
            return kExitRejected;
        }
        if (biWeekly) {
            schedules::BuildBiWeeklySchedule(run.loan, run.schedule, run.biWeekly, run.cells, run);
        } else {
            schedules::BuildAmortizationTable(run.loan, run.schedule, run);
        }
    } catch (const core::Fault& fault) {
        run.fault = core::FaultBoxText(fault);
    }
    const int status = run.fault ? kExitFault : kExitOk;
    return FinishWithReport(
        options.value("report"), !run.fault, status,
        [&] {
            if (options.flag("json")) {
                std::cout << ScheduleJson(run, biWeekly) << "\n";
            } else if (options.flag("csv")) {
                std::cout << schedules::ScheduleCsv(biWeekly ? "Payment" : "Month", run.rows);
                if (run.fault) {
                    std::cerr << *run.fault << "\n";
                }
            } else {
                PrintLines(run, biWeekly);
            }
        },
        [&](reports::ReportWriter& out) {
            // The window's Print follows its last build, and the new-mortgage Compute that
            // stored this loan would have left its sum of payments beside it.
            core::Loan loan = run.loan;
            loan.SumOfPayments = loan.Payment * (loan.Life * 12);
            if (biWeekly) {
                schedules::WriteBiWeeklyReport(out, loan, run.biWeekly, run.schedule);
            } else {
                schedules::WriteAmortizationReport(out, loan, run.schedule);
            }
        });
}

} // namespace

const char* AmortizeUsage() {
    return R"(  amortize --amount TEXT --rate TEXT --payment TEXT --life TEXT [--json|--csv]
        [--report FILE.pdf|-]
      The amortization table window's list for a loan stored with these figures
      (the rate a year in percent, the payment a month): one line a month. With
      --json, the lines and the schedule figures after the build; with --csv, the
      table as the window's Export CSV writes it; --report, the window's printed
      report, with the sum of payments a new-mortgage Compute stores beside the loan.
)";
}

const char* BiweeklyUsage() {
    return R"(  biweekly --amount TEXT --rate TEXT --payment TEXT --life TEXT [--json|--csv]
        [--report FILE.pdf|-]
      The bi-weekly results window for the same loan: its three boxes, then one
      line a bi-weekly payment. --json gives the boxes too; --csv and --report are
      as for amortize.
)";
}

int RunAmortize(const std::vector<std::string>& args) {
    if (HasExtraPaymentOptions(args)) {
        return RunAmortizeWithExtras(args);
    }
    return RunSchedule("amortize", args, false);
}

int RunBiweekly(const std::vector<std::string>& args) {
    return RunSchedule("biweekly", args, true);
}

} // namespace cli
