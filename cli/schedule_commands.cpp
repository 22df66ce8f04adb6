// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// quorvel-cli amortize and biweekly: the list of a schedule window, built from a stored loan
// given as the texts a user would type.
#include "commands.h"
#include "extra_payments_command.h"
#include "json.h"
#include "options.h"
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
        const char* const names[] = {"biWeeklyPayment", "life", "sumOfPayments"};
        for (int box = 1; box <= 3; ++box) {
            boxes.string(names[box - 1], run.boxes.at(box - 1));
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
}

int RunSchedule(const CommandSpec& command, const std::vector<std::string>& args, bool biWeekly) {
    const Options options(args, command);
    if (!biWeekly && options.anyStartingWith("extra-")) {
        return RunAmortizeWithExtras(options);
    }
    ScheduleRun run;
    ScheduleCommand schedule;
    schedule.build = [&](const core::Loan& loan) -> std::optional<Refusal> {
        run.loan = loan;
        if (biWeekly) {
            schedules::BuildBiWeeklySchedule(run.loan, run.schedule, run.biWeekly, run.cells, run);
        } else {
            schedules::BuildAmortizationTable(run.loan, run.schedule, run);
        }
        return std::nullopt;
    };
    schedule.json = [&](const std::optional<std::string>& fault) {
        run.fault = fault;
        return ScheduleJson(run, biWeekly);
    };
    schedule.csv = [&](schedules::CsvStyle style) {
        return schedules::ScheduleCsv(biWeekly ? "Payment" : "Month", run.rows, style);
    };
    schedule.text = [&](bool) { PrintLines(run, biWeekly); };
    schedule.report = [&](reports::ReportWriter& out, const core::Loan& loan) {
        if (biWeekly) {
            schedules::WriteBiWeeklyReport(out, loan, run.biWeekly, run.schedule);
        } else {
            schedules::WriteAmortizationReport(out, loan, run.schedule);
        }
    };
    return RunScheduleCommand(command.name, options, schedule);
}

int RunAmortize(const std::vector<std::string>& args) {
    return RunSchedule(AmortizeCommand(), args, false);
}

int RunBiweekly(const std::vector<std::string>& args) {
    return RunSchedule(BiweeklyCommand(), args, true);
}

} // namespace

const CommandSpec& AmortizeCommand() {
    static const CommandSpec command = [] {
        CommandSpec amortize{
            "amortize",
            {"amortize --amount TEXT --rate TEXT --payment TEXT --life TEXT "
             "[--json|--csv [--csv-decimal-comma]] [--report FILE.pdf|-]",
             "amortize ... [--extra-monthly TEXT] [--extra-yearly TEXT --extra-month M] "
             "[--extra-once MONTH:TEXT]..."},
            "the month-by-month amortization of a loan, with extra payments if asked",
            "The amortization of a loan stored with these four figures, as the Payment Table "
            "lists it: for each month the balance at its start, the principal and the interest "
            "paid, and the balance at its end. With any --extra option, the Extra Payments "
            "window's schedule: the extras go to the principal, the months run until the "
            "balance is 0, and the months and interest saved against the plain table come "
            "first. The four figures are stored without the new-mortgage window's checks; a "
            "figure beyond what a box stores (about 1.7e38) is the overflow fault.",
            ScheduleOptions("the life of the mortgage in years, fractions allowed; the table "
                            "runs for its months, a part month counted whole, at most 32767 "
                            "(a longer life stops with the range check, exit 2)"),
            "One line a month: month, beginning balance, principal, interest, ending balance, "
            "in dollars with 2 decimals; an arithmetic fault stops the table, its message on "
            "standard error.\n"
            "--json: \"lines\" (the lines), \"boxes\" ({}), \"values\" (the schedule's "
            "figures after the build: Balance, EndBalance, PrincipalPaid, InterestPaid, "
            "PeriodCount, as strings of 17 significant digits), \"fault\" when one stopped it; "
            "with extras also \"extra\" (months, paidOff, totalInterest, interestSaved, "
            "monthsSaved, totalExtra) and Extra in \"values\". An input refused gives "
            "\"message\" and \"option\".\n"
            "--csv: a header (Month, Beginning Balance, Principal, Interest, Ending Balance; "
            "with extras an Extra column after Principal) and one row a month.",
            {"amortize --amount 100000 --rate 8.5 --payment 768.91 --life 30",
             "amortize --amount 100000 --rate 8.5 --payment 768.91 --life 30 --csv "
             "--csv-decimal-comma > table.csv",
             "amortize --amount 100000 --rate 8.5 --payment 768.91 --life 30 --extra-monthly "
             "100 --extra-once 12:5000 --json"},
            RunAmortize,
        };
        for (const OptionSpec& extra : ExtraPaymentOptions()) {
            amortize.options.push_back(extra);
        }
        return amortize;
    }();
    return command;
}

const CommandSpec& BiweeklyCommand() {
    static const CommandSpec command{
        "biweekly",
        {"biweekly --amount TEXT --rate TEXT --payment TEXT --life TEXT "
         "[--json|--csv [--csv-decimal-comma]] [--report FILE.pdf|-]"},
        "the same loan paid half the monthly payment every two weeks",
        "The Bi-Weekly Payments window for a loan stored with these four figures: the "
        "bi-weekly payment (half the monthly one), the life in years it pays the loan off in "
        "and the sum of all bi-weekly payments, then one line a payment, 26 a year. The four "
        "figures are stored as for amortize.",
        ScheduleOptions("the life of the mortgage in years, fractions allowed"),
        "The three figures, then one line a payment: number, beginning balance, principal, "
        "interest, ending balance.\n"
        "--json: \"boxes\" (Edit1 to Edit3, and again as biWeeklyPayment, life and "
        "sumOfPayments), \"lines\", \"values\" (as for amortize, and PeriodsPerYear, "
        "BiWeeklyPayment, BiWeeklySum, BiWeeklyLife), \"fault\" when one stopped it.\n"
        "--csv: as for amortize, the first column Payment.",
        {"biweekly --amount 100000 --rate 8.5 --payment 768.91 --life 30",
         "biweekly --amount 100000 --rate 8.5 --payment 768.91 --life 30 --json",
         "biweekly --amount 100000 --rate 8.5 --payment 768.91 --life 30 --report "
         "biweekly.pdf"},
        RunBiweekly,
    };
    return command;
}

} // namespace cli
