// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// quorvel-cli amortize with extra payments as a script runs it: the schedule and figures, the
// JSON and CSV shapes, the window's refusals, and the plain amortize left as it was.
#include "tests/cli/run_cli.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// 1000 at 12 % paid 100 a month over a year, and more.
Args Amortize(Args more) {
    Args args{"amortize", "--amount", "1000", "--rate", "12", "--payment", "100", "--life", "1"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

cli_test::CliRun Cli(const Args& args) {
    return cli_test::RunCli(args, ::testing::TempDir());
}

// Worked by hand from the row rule: see the schedule's own tests for the derivation.
const char* const kMonthlyHundred = "  1    1000.00      90.00     100.00      10.00     810.00\n"
                                    "  2     810.00      91.90     100.00       8.10     618.10\n"
                                    "  3     618.10      93.82     100.00       6.18     424.28\n"
                                    "  4     424.28      95.76     100.00       4.24     228.52\n"
                                    "  5     228.52      97.71     100.00       2.29      30.81\n"
                                    "  6      30.81      30.81       0.00       0.31       0.00\n";

TEST(ExtraPaymentCommand, FiguresThenTheLines) {
    const cli_test::CliRun run = Cli(Amortize({"--extra-monthly", "100"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("Months to pay off         6 (6 months)\n"
                                   "Months saved              5\n"
                                   "Total interest paid      $       31.12\n"
                                   "Interest saved           $       27.87\n"
                                   "Total of extras          $      500.00\n") +
                           kMonthlyHundred);
    EXPECT_EQ(run.err, "");
}

TEST(ExtraPaymentCommand, JsonHasTheLinesAndTheExtraObject) {
    const cli_test::CliRun run = Cli(Amortize({"--extra-monthly=100", "--json"}));
    EXPECT_EQ(run.status, 0);
    // The money as 17 significant digits; 31.117138581 and 58.984880012151 - 31.117138581 by
    // hand, apart from the last digits of the stored values.
    EXPECT_NE(
        run.out.find(R"("lines":["  1    1000.00      90.00     100.00      10.00     810.00",)"),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(R"("extra":{"months":6,"paidOff":true,"totalInterest":"31.11713858)"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(R"(,"interestSaved":"27.8677414)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"(,"monthsSaved":5,"totalExtra":"500"},)"), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.back(), '\n');
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1); // one line
}

TEST(ExtraPaymentCommand, EveryKindOfExtraAndTheCsv) {
    // 50 in month 3 of each loan year, 25 once in month 2 and 1 more in month 2: the same
    // lines as the window lists for those boxes.
    const cli_test::CliRun run =
        Cli(Amortize({"--extra-yearly", "50", "--extra-month", "3", "--extra-once", "2:25",
                      "--extra-once=2: 1", "--csv"}));
    EXPECT_EQ(run.status, 0);
    const std::string head = "Month,Beginning Balance,Principal,Extra,Interest,Ending Balance\n"
                             "1,1000.00,90.00,0.00,10.00,910.00\n"
                             "2,910.00,90.90,26.00,9.10,793.10\n";
    EXPECT_EQ(run.out.rfind(head, 0), 0u) << run.out;
}

TEST(ExtraPaymentCommand, RefusedExtrasExitOneWithTheWindowsMessage) {
    const struct {
        Args extras;
        const char* option;
        const char* message;
    } cases[] = {
        {{"--extra-monthly", "-5"}, "extra-monthly", "Monthly Extra cannot be negative"},
        {{"--extra-monthly", "1,000"}, "extra-monthly", "Monthly Extra must be a number"},
        {{"--extra-yearly", "100"},
         "extra-month",
         "Month of Loan Year must be a whole number from 1 to 12"},
        {{"--extra-yearly", "100", "--extra-month", "13"},
         "extra-month",
         "Month of Loan Year must be a whole number from 1 to 12"},
        {{"--extra-yearly", "-1"}, "extra-yearly", "Yearly Extra cannot be negative"},
        {{"--extra-once", "1:5", "--extra-once", "13:5"},
         "extra-once",
         "One-Time Payment 2 Month must be a whole number from 1 to 12"},
        {{"--extra-once", "3:x"}, "extra-once", "One-Time Payment 1 Amount must be a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const cli_test::CliRun run = Cli(Amortize(c.extras));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("quorvel-cli: --") + c.option + ": " + c.message + "\n");
        Args json = c.extras;
        json.push_back("--json");
        const cli_test::CliRun asJson = Cli(Amortize(json));
        EXPECT_EQ(asJson.status, 1);
        EXPECT_EQ(asJson.out, std::string(R"({"message":")") + c.message + R"(","option":")" +
                                  c.option + "\"}\n");
    }
}

// The usage errors of the extra options are in the table of test_cli_errors.cpp.
TEST(ExtraPaymentCommand, Faults) {
    // A life beyond the 16-bit count of months: the table's range check, exit 2.
    const cli_test::CliRun fault = Cli({"amortize", "--amount", "1000", "--rate", "12", "--payment",
                                        "100", "--life", "2730.6", "--extra-monthly", "1"});
    EXPECT_EQ(fault.status, 2);
    EXPECT_EQ(fault.err, "Range check error.\n");
}

TEST(ExtraPaymentCommand, ReportToStandardOutputHasTheRows) {
    const cli_test::CliRun run = Cli(Amortize({"--extra-monthly", "100", "--report", "-"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("                  Total of Extras                 $      500.00\n"),
              std::string::npos);
    EXPECT_NE(
        run.out.find("           6       30.81       30.81        0.00        0.31        0.00"),
        std::string::npos);
}

TEST(ExtraPaymentCommand, WithoutExtrasAmortizeIsTheTable) {
    const cli_test::CliRun run = Cli(Amortize({}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, 48), "  1    1000.00      90.00      10.00     910.00\n");
}

} // namespace
