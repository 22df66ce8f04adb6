// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// quorvel-cli amortize and biweekly as a script runs them: exit statuses, the lines as the
// windows list them, and the JSON shape.
#include "tests/cli/run_cli.h"
#include "tests/support/sample_loans.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

Args Loan(const char* command, const char* amount, const char* rate, const char* payment,
          const char* life, Args more = {}) {
    Args args{command, "--amount", amount, "--rate", rate, "--payment", payment, "--life", life};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

const sample_loans::StoredLoan& kForAYear = sample_loans::kThirteenPercentForAYear;

Args ForAYear(const char* command, Args more = {}) {
    return Loan(command, kForAYear.amount, kForAYear.rate, kForAYear.payment, kForAYear.life,
                std::move(more));
}

struct CommandCase {
    const char* tag;
    Args args;
    int status;
    std::vector<std::string> outHas;
    std::vector<std::string> errHas;
};

TEST(ScheduleCommands, ExitStatusAndOutput) {
    const CommandCase cases[] = {
        {"1000 at 12 %, 100 a month for a year: a line a month",
         Loan("amortize", "1000", "12", "100", "1"),
         0,
         {"  1    1000.00      90.00      10.00     910.00\n",
          " 11      58.40      58.40       0.58       0.00\n"
          " 12       0.00       0.00       0.00       0.00\n"},
         {}},
        {"1000 at 12 % as JSON, with no boxes",
         Loan("amortize", "1000", "12", "100", "1", {"--json"}),
         0,
         {R"({"boxes":{},"lines":["  1    1000.00      90.00      10.00     910.00",)",
          R"("values":{"Balance":"0","EndBalance":"0","PrincipalPaid":"0","InterestPaid":"0",)"
          R"("PeriodCount":"12"}})"},
         {}},
        // Each box behind its label, padded to 26, and a "$" or a blank.
        {"1 000 at 13 % bi-weekly: the three boxes first",
         ForAYear("biweekly"),
         0,
         {std::string("Bi-Weekly Payment         $") + kForAYear.biWeeklyPayment + "\n" +
              "Life of Mortgage (years)   " + kForAYear.biWeeklyLife + "\n" +
              "Sum of all Payments       $" + kForAYear.biWeeklySum + "\n" +
              "  1    1000.00      45.00       5.00     955.00\n",
          " 22       6.22       6.22       0.03       0.00\n"},
         {}},
        {"1 000 at 13 % bi-weekly as JSON",
         ForAYear("biweekly", {"--json"}),
         0,
         {std::string(R"({"boxes":{"Edit1":")") + kForAYear.biWeeklyPayment + R"(","Edit2":")" +
              kForAYear.biWeeklyLife + R"(","Edit3":")" + kForAYear.biWeeklySum +
              R"(","biWeeklyPayment":")" + kForAYear.biWeeklyPayment + R"(","life":")" +
              kForAYear.biWeeklyLife + R"(","sumOfPayments":")" + kForAYear.biWeeklySum + R"("},)",
          R"("PeriodCount":"22","PeriodsPerYear":"26","BiWeeklyPayment":"50",)"},
         {}},
        {"the printed amortization report as text: the sum of payments beside the loan, rows "
         "behind nine blanks in fields of 14",
         Loan("amortize", "1000", "12", "100", "1", {"--report", "-"}),
         0,
         {"                  Sum of all payments             $     1200.00\n",
          "           1       1000.00         90.00         10.00        910.00\n"
          "           2        910.00         90.90          9.10        819.10\n"},
         {}},
        {"the printed bi-weekly report as text ends with the payment that clears the loan",
         ForAYear("biweekly", {"--report", "-"}),
         0,
         // The report's figure is twelve wide: two blanks more than the box's.
         {std::string("                  Bi-Weekly Payment*              $  ") +
              kForAYear.biWeeklyPayment + "\n",
          "          22          6.22          6.22          0.03          0.00\n"},
         {}},
        {"leading blanks are skipped, as in a box",
         Loan("amortize", "   1000", "12", "100", "0.01"),
         0,
         {"  1    1000.00      90.00      10.00     910.00\n"},
         {}},
        {"a text that is no number is refused",
         Loan("amortize", "1000", "8.5%", "100", "1"),
         1,
         {},
         {R"j(--rate: "8.5%" is not a number (position 4))j"}},
        {"the refusal as JSON",
         Loan("biweekly", "1000", "13", "1,000", "1", {"--json"}),
         1,
         {R"j({"message":"--payment: \"1,000\" is not a number (position 2)","option":"payment"})j"},
         {}},
        {"a number too large to store",
         Loan("amortize", "1e39", "12", "100", "1", {"--json"}),
         2,
         {R"({"fault":"Floating point overflow.","boxes":{},"lines":[],)"},
         {}},
        {"a count beyond 16 bits, with PeriodCount already stored",
         Loan("amortize", "1000", "12", "100", "2731", {"--json"}),
         2,
         {R"({"fault":"Range check error.","boxes":{},"lines":[],)", R"("PeriodCount":"32772")"},
         {}},
        {"the fault box's text on the error stream",
         Loan("biweekly", "1000", "13", "100", "1261"),
         2,
         {},
         {"Range check error.\n"}},
        {"--csv: the window's export",
         Loan("amortize", "1000", "12", "100", "1", {"--csv"}),
         0,
         {"Month,Beginning Balance,Principal,Interest,Ending Balance\n"
          "1,1000.00,90.00,10.00,910.00\n",
          "\n12,0.00,0.00,0.00,0.00\n"},
         {}},
        {"--csv --csv-decimal-comma: semicolons and decimal commas",
         Loan("amortize", "1000", "12", "100", "1", {"--csv", "--csv-decimal-comma"}),
         0,
         {"Month;Beginning Balance;Principal;Interest;Ending Balance\n"
          "1;1000,00;90,00;10,00;910,00\n",
          "\n12;0,00;0,00;0,00;0,00\n"},
         {}},
        {"--csv of the bi-weekly table has no boxes",
         ForAYear("biweekly", {"--csv"}),
         0,
         {"Payment,Beginning Balance,Principal,Interest,Ending Balance\n"
          "1,1000.00,45.00,5.00,955.00\n"},
         {}},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.tag);
        const cli_test::CliRun run = cli_test::RunCli(c.args, ::testing::TempDir());
        EXPECT_EQ(run.status, c.status) << run.err;
        for (const std::string& text : c.outHas) {
            EXPECT_NE(run.out.find(text), std::string::npos) << run.out;
        }
        for (const std::string& text : c.errHas) {
            EXPECT_NE(run.err.find(text), std::string::npos) << run.err;
        }
    }
}

TEST(ScheduleCommands, PrintsExactlyTheLinesOfTheList) {
    const cli_test::CliRun run =
        cli_test::RunCli(Loan("amortize", "100000", "8.5", "768.91", "30"), ::testing::TempDir());
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 360);
    EXPECT_EQ(run.out.size(), 360u * 48);
}

} // namespace
