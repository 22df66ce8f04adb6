// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// quorvel-cli costs and apr, run as a user runs them.
#include "tests/cli/run_cli.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using cli_test::RunCli;

std::string Scratch() {
    return ::testing::TempDir();
}

const std::vector<std::string> kSample = {"costs",      "--amount",
                                          "162000",     "--rate",
                                          "3.875",      "--life",
                                          "30",         "--points",
                                          "0.25",       "--fees",
                                          "1397",       "--other-costs",
                                          "3870",       "--prepaid-interest-days",
                                          "15",         "--day-basis",
                                          "360",        "--property-value",
                                          "180000",     "--mortgage-insurance",
                                          "82",         "--property-tax",
                                          "1263.60",    "--home-insurance",
                                          "1209.96",    "--closing-date",
                                          "2013-04-15", "--first-payment-date",
                                          "2013-06-01"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(CostsCommand, TheSampleLoanEstimateAsJson) {
    const auto run = RunCli(With(kSample, {"--json"}), Scratch());
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* member :
         {"\"payment\":\"761.78\"", "\"months\":360", "\"prepaidFinanceCharges\":\"2063.60\"",
          "\"amountFinanced\":\"159936.40\"",
          "\"inFiveYears\":{\"total\":\"56299\",\"principal\":\"15773\"}",
          "\"firstPeriod\":{\"unitPeriods\":1,\"days\":16}",
          "\"mortgageInsurance\":{\"monthly\":\"82.00\",\"requestPayment\":68,"
          "\"terminationPayment\":80,\"midpointPayment\":180,\"payments\":80,"
          "\"total\":\"6560.00\"}",
          "\"escrow\":\"206.13\"",
          "\"monthly\":{\"first\":\"1049.91\",\"afterInsurance\":\"967.91\"}", "\"tolerance\":null",
          "\"dates\":{\"request\":\"2019-01-01\",\"termination\":\"2020-01-01\","
          "\"midpoint\":\"2028-05-01\"}"}) {
        EXPECT_TRUE(Contains(run.out, member)) << member << "\n" << run.out;
    }
    for (const char* key : {"\"financeCharge\":\"", "\"totalOfPayments\":\"", "\"apr\":\"",
                            "\"aprValue\":4.", "\"iterations\":", "\"tip\":\""}) {
        EXPECT_TRUE(Contains(run.out, key)) << key;
    }
}

TEST(CostsCommand, CsvIsTheLendersSchedule) {
    const auto run = RunCli(With(kSample, {"--csv"}), Scratch());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1),
              "Month,Payment,Interest,Principal,Insurance,Escrow,Total,Balance\n");
    EXPECT_TRUE(Contains(run.out, "\n80,761.78,"));
    EXPECT_TRUE(Contains(run.out, "\n81,761.78,"));
}

TEST(CostsCommand, TheSummaryAndTheReport) {
    const auto summary = RunCli(kSample, Scratch());
    ASSERT_EQ(summary.status, 0) << summary.err;
    EXPECT_TRUE(Contains(summary.out, "Monthly Payment, First Month      $ 1,049.91\n"));
    EXPECT_TRUE(
        Contains(summary.out, "  ends at 78% with                payment 80, due 2020-01-01\n"));
    const auto report = RunCli(With(kSample, {"--report", "-"}), Scratch());
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_TRUE(Contains(report.out, "Quorvel  v"));
    EXPECT_TRUE(Contains(report.out, "Principal and Interest          $      761.78\n"));
    EXPECT_FALSE(Contains(report.out, "Monthly Payment, First Month")) << "the report alone";
}

#ifdef QUORVEL_TEST_PDF_REPORTS
TEST(CostsCommand, TheReportAsAPdf) {
    const std::string pdf = Scratch() + "/loan-costs-report.pdf";
    const auto run = RunCli(With(kSample, {"--report", pdf}), Scratch());
    ASSERT_EQ(run.status, 0) << run.err;
    std::string text;
    if (FILE* pipe = popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            text.append(buffer, n);
        }
        pclose(pipe);
    }
    std::remove(pdf.c_str());
    for (const char* figure :
         {"761.78", "1049.91", "967.91", "159936.40", "2020-01-01", "161761.35"}) {
        EXPECT_TRUE(Contains(text, figure)) << figure;
    }
}
#endif

TEST(CostsCommand, ARefusedBoxExitsOneWithItsMessage) {
    const auto run =
        RunCli({"costs", "--amount", "162000", "--rate", "3.875", "--life", "30.01"}, Scratch());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "--life: Life of Loan must be more than 0 and at most 50 years, in whole months\n");
    EXPECT_EQ(run.out, "");
    const auto json = RunCli({"costs", "--amount", "0", "--json"}, Scratch());
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.out, "{\"message\":\"Loan Amount must be more than $0 and at most "
                        "$100,000,000\",\"code\":1,\"option\":\"amount\"}\n");
}

TEST(CostsCommand, UsageErrors) {
    const auto both = RunCli({"costs", "--amount", "1000", "--mortgage-insurance", "10",
                              "--mortgage-insurance-rate", "0.5"},
                             Scratch());
    EXPECT_EQ(both.status, 64);
    EXPECT_TRUE(Contains(both.err, "--mortgage-insurance or --mortgage-insurance-rate"));
    const auto outputs = RunCli({"costs", "--json", "--csv"}, Scratch());
    EXPECT_EQ(outputs.status, 64);
    const auto basis = RunCli({"costs", "--day-basis", "364"}, Scratch());
    EXPECT_EQ(basis.status, 64);
    const auto help = RunCli({"costs", "--help"}, Scratch());
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(Contains(help.out, "--mortgage-insurance-rate"));
    const auto all = RunCli({"--help"}, Scratch());
    EXPECT_TRUE(Contains(all.out, "  costs "));
    EXPECT_TRUE(Contains(all.out, "  apr "));
}

TEST(AprCommand, AppendixJExampleThroughTheProgram) {
    // Regulation Z Appendix J (c)(4)(ii), published at 7.30 %.
    const auto run =
        RunCli({"apr", "--amount-financed", "8000", "--payment", "449.36x1", "--payment=465x18",
                "--payment", "200x1", "--period", "2-months", "--advance-date", "1978-01-10",
                "--first-payment-date", "1978-03-01", "--json"},
               Scratch());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "{\"apr\":\"7.302\",\"aprValue\":7.30")) << run.out;
    EXPECT_TRUE(Contains(run.out, "\"financeCharge\":\"1019.36\",\"totalOfPayments\":\"9019.36\","
                                  "\"unitPeriodsPerYear\":6,"
                                  "\"firstPeriod\":{\"unitPeriods\":0,\"days\":52,"
                                  "\"daysInUnit\":60}}\n"))
        << run.out;
}

TEST(AprCommand, TheSummaryAndTheDisclosedApr) {
    const auto run = RunCli(
        {"apr", "--amount-financed", "5000", "--payment", "230x24", "--disclosed-apr", "9.5"},
        Scratch());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "Annual Percentage Rate (APR)      9.686 %\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "Disclosed APR                     NOT accurate, off by -0.186"))
        << run.out;
    const auto refused =
        RunCli({"apr", "--amount-financed", "5000", "--payment", "230"}, Scratch());
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(Contains(refused.err, "--payment: Each Payment must be AMOUNTxCOUNT"));
    const auto missing = RunCli({"apr", "--payment"}, Scratch());
    EXPECT_EQ(missing.status, 64);
}

} // namespace
