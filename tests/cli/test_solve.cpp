// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "tests/cli/run_cli.h"
#include "tests/support/sample_loans.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

Args Solve(Args options) {
    options.insert(options.begin(), "solve");
    return options;
}

// "100 000 at 8.5 %, 30 years", its payment to find.
const Args kEightAndAHalfThirtyYears{"--find",   "payment",
                                     "--amount", sample_loans::kEightAndAHalfThirtyYears.amount,
                                     "--rate",   sample_loans::kEightAndAHalfThirtyYears.rate,
                                     "--life",   sample_loans::kEightAndAHalfThirtyYears.life};

Args With(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

struct SolveCliCase {
    const char* tag;
    Args args;
    int status;
    std::vector<std::string> outHas;
    std::vector<std::string> errHas;
    std::vector<std::string> outLacks;
};

// The stored values are a hand calculation with exact 40-bit stores, to 17 digits.
const std::vector<SolveCliCase>& Cases() {
    static const std::vector<SolveCliCase> cases = {
        {"the payment of 100 000 at 8.5 % as JSON",
         Solve(With(kEightAndAHalfThirtyYears, {"--json"})),
         0,
         {R"("boxes":{"Edit1":"    768.91","Edit2":" 100000.00","Edit3":"      8.50",)"
          R"("Edit4":"     30.00","Edit5":" 276808.85","payment":"    768.91",)"
          R"("amount":" 100000.00","rate":"      8.50","life":"     30.00",)"
          R"("sumOfPayments":" 276808.85"})",
          R"("values":{"Payment":"768.91348357219249","Amount":"100000","Rate":"8.5",)"
          R"("Life":"30","SumOfPayments":"276808.85408592224"})"},
         {},
         {"iterations", "message", "fault"}},
        {"the rate for 768.91 on 100 000 gives its four iterations",
         Solve({"--find", "rate", "--payment", "768.91", "--amount", "100000", "--life", "30",
                "--json"}),
         0,
         {R"("Edit3":"      8.50")", R"("Rate":"8.4999435400823131")", R"("iterations":4)"},
         {},
         {}},
        {"the summary shows the box texts",
         Solve(kEightAndAHalfThirtyYears),
         0,
         {"    768.91", " 100000.00", "      8.50", "     30.00", " 276808.85"},
         {},
         {}},
        {"the unknown's option is never read",
         Solve(With(kEightAndAHalfThirtyYears, {"--payment", "junk", "--json"})),
         0,
         {R"("Edit1":"    768.91")"},
         {},
         {}},
        {"options written --name=value",
         Solve({"--find=payment", "--amount=100000", "--rate=8.5", "--life=30", "--json"}),
         0,
         {R"("Edit5":" 276808.85")"},
         {},
         {}},
        // A rejected Compute keeps the loan of a fresh start-up.
        {"a rejected amount gives its message and code",
         Solve({"--find", "payment", "--amount", "10000000.01", "--rate", "8.5", "--life", "30",
                "--json"}),
         1,
         {R"("message":"Loan Amount must be less than $10,000,000","code":4,"option":"amount")",
          R"("values":{"Payment":"0","Amount":"0","Rate":"0","Life":"0","SumOfPayments":"0"})"},
         {},
         {"fault"}},
        {"box texts keep their blanks",
         Solve({"--find", "payment", "--amount", "100000", "--rate", "8.5", "--life", "30 ",
                "--json"}),
         1,
         {R"("message":"All three missing values must have entries","code":7,"option":"life")",
          R"("Edit4":"30 ")"},
         {},
         {}},
        {"a rejected input in the summary",
         Solve({"--find", "payment", "--amount", "10000000.01", "--rate", "8.5", "--life", "30"}),
         1,
         {},
         {"--amount: Loan Amount must be less than $10,000,000\n"},
         {}},
        {"a fault gives the fault box's text",
         Solve(
             {"--find", "payment", "--amount", "100000", "--rate", "0", "--life", "30", "--json"}),
         2,
         {R"("fault":"Invalid floating point operation.")"},
         {},
         {"message"}},
        {"a fault in the summary",
         Solve({"--find", "life", "--payment", "1000", "--amount", "100000", "--rate", "12"}),
         2,
         {},
         {"Floating point division by zero."},
         {}},
        {"a rate that is never found",
         Solve({"--find", "rate", "--payment", "40000000", "--amount", "1", "--life", "0.005",
                "--json"}),
         1,
         {R"("message":"The interest rate could not be found for these figures.")"},
         {},
         {"fault"}},
        {"a box text that is not UTF-8 gives valid JSON",
         Solve({"--find", "payment", "--amount", "100000", "--rate", "8.5", "--life", "30\xff",
                "--json"}),
         1,
         {"\"Edit4\":\"30\xEF\xBF\xBD\""},
         {},
         {"\xff"}},
        {"solve --help: the command's own help",
         Solve({"--help"}),
         0,
         {"Usage: quorvel-cli solve --find payment|amount|rate|life",
          "\n       quorvel-cli solve --batch [--jobs N]",
          "\n  --amount TEXT         the amount of the mortgage in dollars; at most 10000000\n",
          "\nExamples:\n  quorvel-cli solve --find payment --amount 100000 --rate 8.5 --life 30\n",
          "\n  65  a batch record could not be read"},
         {},
         {"amortize", "refinance"}},
        {"--help after other options",
         {"amortize", "--amount", "1", "-h"},
         0,
         {"Usage: quorvel-cli amortize --amount TEXT",
          "\n  --extra-once MONTH:TEXT ...\n                        a one-time extra payment"},
         {},
         {"biweekly --amount", "solve --find"}},
        {"the whole usage names every command",
         {"--help"},
         0,
         {"Usage: quorvel-cli COMMAND", "\n  solve      a new mortgage", "\n  biweekly   ",
          "\n  payoff     ", "\n  64  the command line is wrong\n"},
         {},
         {"--find"}},
    };
    return cases;
}

TEST(SolveCommand, ExitStatusAndOutput) {
    for (const SolveCliCase& row : Cases()) {
        SCOPED_TRACE(row.tag);
        const cli_test::CliRun run = cli_test::RunCli(row.args, ::testing::TempDir());
        EXPECT_EQ(run.status, row.status);
        for (const std::string& text : row.outHas) {
            EXPECT_NE(run.out.find(text), std::string::npos) << text << "\nin: " << run.out;
        }
        for (const std::string& text : row.errHas) {
            EXPECT_NE(run.err.find(text), std::string::npos) << text << "\nin: " << run.err;
        }
        for (const std::string& text : row.outLacks) {
            EXPECT_EQ(run.out.find(text), std::string::npos) << text << "\nin: " << run.out;
        }
        if (row.status == 0) {
            EXPECT_EQ(run.err, "");
        }
    }
}

// --json writes exactly one line, so a script can read one object per Compute.
TEST(SolveCommand, JsonIsOneLine) {
    const cli_test::CliRun run =
        cli_test::RunCli(Solve(With(kEightAndAHalfThirtyYears, {"--json"})), ::testing::TempDir());
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1);
    EXPECT_EQ(run.out.front(), '{');
    EXPECT_EQ(run.out[run.out.size() - 2], '}');
}

} // namespace
