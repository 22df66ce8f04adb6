// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// quorvel-cli refinance and payoff: the boxes and stored figures of one Compute, and its exit
// status.
#include "cli/commands.h"
#include "tests/support/sample_loans.h"

#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Puts a stream's buffer back when the command returns or throws.
struct Redirect {
    Redirect(std::ostream& stream, std::ostream& into)
        : stream_(stream), old_(stream.rdbuf(into.rdbuf())) {}
    ~Redirect() { stream_.rdbuf(old_); }
    std::ostream& stream_;
    std::streambuf* old_;
};

using Command = int (*)(const std::vector<std::string>&);

CliRun Run(Command command, const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const Redirect toOut(std::cout, out);
    const Redirect toErr(std::cerr, err);
    const int status = command(args);
    return {status, out.str(), err.str()};
}

CliRun Refinance(const std::vector<std::string>& args) {
    return Run(cli::RefinanceCommand().run, args);
}
CliRun Payoff(const std::vector<std::string>& args) {
    return Run(cli::PayoffCommand().run, args);
}

// A sample refinance as options, Edit1 to Edit7; the discount rate is left to the copy.
std::vector<std::string> Options(const sample_loans::Refinance& sample) {
    const char* const options[] = {"--current-rate", "--proposed-rate", "--balance",
                                   "--payment",      "--new-balance",   "--cash-outlay",
                                   "--proposed-life"};
    std::vector<std::string> args;
    for (std::size_t i = 0; i < 7; ++i) {
        args.push_back(options[i]);
        args.push_back(sample.typed[i]);
    }
    return args;
}
const std::vector<std::string> kNineIntoSeven = Options(sample_loans::kNineIntoSeven);

std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The same options with one value changed (an option may be given only once).
std::vector<std::string> Changed(std::vector<std::string> args, const std::string& option,
                                 const std::string& value) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == option) {
            args[i + 1] = value;
        }
    }
    return args;
}

TEST(RefinanceCli, Outcomes) {
    struct Case {
        const char* tag;
        std::vector<std::string> args;
        int status;
        std::vector<std::string> outHas;
        std::string err;
    };
    // The stored values are a hand calculation with exact 40-bit stores, to 17 digits.
    const Case cases[] = {
        {"9 % into 7 % as JSON, discount rate copied from the proposed rate",
         With(kNineIntoSeven, {"--json"}),
         0,
         {std::string(R"("Edit8":")") + sample_loans::kNineIntoSeven.netPresentValue +
              R"(","Edit9":")" + sample_loans::kNineIntoSeven.monthlySavings + R"(","Edit10":")" +
              sample_loans::kNineIntoSeven.totalSavings + R"(","Edit11":")" +
              sample_loans::kNineIntoSeven.remainingLife + R"(","Edit12":")" +
              sample_loans::kNineIntoSeven.proposedPayment + R"(","Edit13":"      7.00",)",
          std::string(R"("netPresentValue":")") + sample_loans::kNineIntoSeven.netPresentValue +
              R"(","monthlySavings":")" + sample_loans::kNineIntoSeven.monthlySavings +
              R"(","totalSavings":")" + sample_loans::kNineIntoSeven.totalSavings +
              R"(","remainingLife":")" + sample_loans::kNineIntoSeven.remainingLife +
              R"(","proposedPayment":")" + sample_loans::kNineIntoSeven.proposedPayment +
              R"(","discountRate":"      7.00"})",
          R"("values":{"Rate":"9","Amount":"80000","Payment":"804.62000000011176",)"
          R"("Life":"15.270000000004075","SumOfPayments":"147438.56879997253",)",
          R"("DiscountRate":"7","ProposedPayment":"532.24000000022352",)"
          R"("MonthlySavings":"272.37999999988824","ProposedTotal":"193606.40000009537",)"
          R"("TotalSavings":"-46167.831200122833","NetPresentValue":"8356.5605129003525"})"},
         ""},
        {"summary with the row labels",
         kNineIntoSeven,
         0,
         {"                                             Current      Proposed\n"
          "Interest Rate                                   9.00 %        7.00 %\n",
          // A box's text behind "$ " and its label padded to 40.
          std::string("Monthly Payment (PI)                    $ ") +
              sample_loans::kNineIntoSeven.shown[3] + "  " +
              sample_loans::kNineIntoSeven.proposedPayment + "\n",
          "Cost of Capital -- or -- Discount Rate                        7.00 %\n",
          std::string("Net Present Value                       $ ") +
              sample_loans::kNineIntoSeven.netPresentValue + "\n"},
         ""},
        {"break-even months of 9 % into 7 %",
         With(kNineIntoSeven, {"--json"}),
         0,
         {R"("NetPresentValue":"8356.5605129003525"},"breakEven":{"simpleMonth":8,)"
          R"("discountedMonth":8}})"
          "\n"},
         ""},
        {"break-even months of 8.5 % into 6.5 % in the summary",
         Options(sample_loans::kEightAndAHalfIntoSixAndAHalf),
         0,
         {"Savings in Total Payments               $   25926.00\n"
          "Break-Even Month                        simple 20, discounted 21\n"},
         ""},
        {"never paid back",
         With(Changed(Changed(kNineIntoSeven, "--proposed-rate", "12"), "--proposed-life", "20"),
              {"--discount-rate", "7", "--json"}),
         0,
         {R"("breakEven":{"simpleMonth":null,"discountedMonth":null}})"},
         ""},
        {"never paid back, in the summary",
         Changed(Changed(kNineIntoSeven, "--proposed-rate", "12"), "--proposed-life", "20"),
         0,
         {"Break-Even Month                        simple none, discounted none\n"},
         ""},
        {"own discount rate",
         With(kNineIntoSeven, {"--discount-rate", "0", "--json"}),
         0,
         {R"("Edit8":" -46360.94")", R"("Edit13":"      0.00")"},
         ""},
        {"rejected as JSON",
         With(Changed(kNineIntoSeven, "--current-rate", "150"), {"--json"}),
         1,
         {R"({"message":"Current Interest cannot be greater than 100%","code":2,)",
          R"("Edit1":"150")", R"("Rate":"0")"},
         ""},
        // The first box read that is not a number is the one refused.
        {"rejected",
         {"--proposed-rate", "7"},
         1,
         {},
         "--current-rate: All active boxes must have entries\n"},
        {"a check refused names its option",
         With(Changed(kNineIntoSeven, "--cash-outlay", "80000.01"), {}),
         1,
         {},
         "--cash-outlay: Cash Outlay cannot be greater than Current Balance\n"},
        {"the option refused in the JSON",
         With(Changed(kNineIntoSeven, "--balance", "x"), {"--json"}),
         1,
         {R"({"message":"All active boxes must have entries","code":1,"option":"balance",)",
          R"("Edit3":"x")", R"("balance":"x")"},
         ""},
        {"fault as JSON",
         With(Changed(kNineIntoSeven, "--proposed-rate", "0"), {"--json"}),
         2,
         {R"({"fault":"Invalid floating point operation.",)", R"("Edit12":"")"},
         ""},
        {"fault",
         With(kNineIntoSeven, {"--discount-rate", "-1200"}),
         2,
         {},
         "Invalid floating point operation.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const CliRun run = Refinance(c.args);
        EXPECT_EQ(run.status, c.status);
        for (const std::string& part : c.outHas) {
            EXPECT_NE(run.out.find(part), std::string::npos) << run.out;
        }
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(RefinanceCli, UnknownOptionIsAUsageError) {
    EXPECT_THROW(Refinance({"--rate", "9"}), std::exception);
}

TEST(PayoffCli, Outcomes) {
    struct Case {
        const char* tag;
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;
    };
    // 8 * 0.72 / 0.8 with each step in extended and the quotient stored: a hand calculation.
    const Case cases[] = {
        {"9 % into 7 % as JSON",
         {"--rate", "8", "--marginal-tax", "28", "--capital-gains-tax", "20", "--json"},
         0,
         R"({"boxes":{"Edit3":"      8.00","Edit5":"     28.00","Edit6":"     20.00",)"
         R"("Edit7":"      7.20","rate":"      8.00","marginalTaxRate":"     28.00",)"
         R"("capitalGainsTaxRate":"     20.00","breakevenRate":"      7.20"},)"
         R"("values":{"Rate":"8","MarginalTaxRate":"28",)"
         R"("CapitalGainsTaxRate":"20","BreakevenRate":"7.1999999999970896"}})"
         "\n",
         ""},
        {"summary",
         {"--rate", "8", "--marginal-tax", "28", "--capital-gains-tax", "20"},
         0,
         "Current Interest Rate             8.00 %\n"
         "Personal Marginal Tax Rate       28.00 %\n"
         "Capital Gains Tax Rate           20.00 %\n"
         "Breakeven Interest Rate           7.20 %\n",
         ""},
        {"rejected as JSON",
         {"--rate", "8", "--marginal-tax", "28", "--capital-gains-tax", "99.91", "--json"},
         1,
         R"({"message":"Capital Gains Tax Rate cannot be greater than 99.9%","code":4,)"
         R"("option":"capital-gains-tax","boxes":{"Edit3":"8","Edit5":"28","Edit6":"99.91",)"
         R"("Edit7":"","rate":"8","marginalTaxRate":"28","capitalGainsTaxRate":"99.91",)"
         R"("breakevenRate":""},"values":{"Rate":"0",)"
         R"("MarginalTaxRate":"0","CapitalGainsTaxRate":"0","BreakevenRate":"0"}})"
         "\n",
         ""},
        {"rejected", {}, 1, "", "--rate: All active boxes must have values\n"},
        {"a later box refused",
         {"--rate", "8", "--marginal-tax", "101"},
         1,
         "",
         "--marginal-tax: Tax rate cannot be greater than 100%\n"},
        {"fault", {"--rate", "1e39"}, 2, "", "Floating point overflow.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const CliRun run = Payoff(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

} // namespace
