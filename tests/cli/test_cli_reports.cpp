// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// quorvel-cli --report: the window's report as a PDF, through the same layouts and text
// device as the printer, or as plain text on standard output.
#include "core/product.h"
#include "tests/cli/run_cli.h"
#include "tests/support/sample_loans.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using cli_test::RunCli;

// Checks the report option from both sides. With adds the option and its target to a command line:
// "-" sends the report to standard output, where Lines splits it so that whole rows and their
// columns can be compared, and a path gives a PDF, which Output reads back through poppler's tools
// and Simplified evens out before it is searched. The tests share constant arguments and the
// scratch folder but hand no results to one another. The PDF test changes the process environment
// for the length of one run.
std::string Scratch() {
    return ::testing::TempDir();
}

// The output of a command line, e.g. poppler's pdftotext.
std::string Output(const std::string& command) {
    // Stays empty if the pipe cannot be opened, so the caller's search for an expected text fails
    // and shows it.
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // The count goes to append with the buffer, as the last block is usually a short one and
        // the buffer has no terminating zero.
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            text.append(buffer, n);
        }
        pclose(pipe);
    }
    return text;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A closing line end adds no empty line, but blank lines in between count: "a\n\nb\n" gives
    // three. The line totals the tests expect include the report's blank rows.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Runs of blanks made one, as pdftotext's layout spacing is not the printer's.
std::string Simplified(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Drops a blank at the start of the text, after another blank or after a line end, so
        // indentation goes too. "Rate   8.00% \n  x" becomes "Rate 8.00%\nx".
        if (c == ' ' && (out.empty() || out.back() == ' ' || out.back() == '\n')) {
            continue;
        }
        // One pop is enough, because the test above never lets two blanks in a row into the
        // result.
        if (c == '\n' && !out.empty() && out.back() == ' ') {
            out.pop_back();
        }
        out += c;
    }
    return out;
}

const sample_loans::NewMortgage& kEightPercent = sample_loans::kEightPercentThirtyYears;
// Leaves out the payment, which is the value to find. The report target is left out too, so that
// each test can choose its own through With.
const std::vector<std::string> kSolve = {
    "solve",  "--find",           "payment", "--amount",        kEightPercent.amount,
    "--rate", kEightPercent.rate, "--life",  kEightPercent.life};

// Takes its arguments by value, so the shared kSolve is the same for the next test.
std::vector<std::string> With(std::vector<std::string> args, const std::string& target) {
    args.push_back("--report");
    args.push_back(target);
    return args;
}

TEST(CliReports, TextReportAloneOnStandardOutput) {
    const auto run = RunCli(With(kSolve, "-"), Scratch());
    EXPECT_EQ(run.status, 0);
    const auto lines = Lines(run.out);
    // An assertion, since the indexes below reach 26 and a shorter report would be read past its
    // end.
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[4], std::string(34, ' ') + "Quorvel  " + core::kVersionTag);
    // 100000 at 8 percent over 30 years: 733.76 a month, its last digit in column 63.
    EXPECT_EQ(lines[9], std::string(18, ' ') + "Payment per Period*" + std::string(13, ' ') +
                            kEightPercent.reportPayment);
    EXPECT_EQ(lines[26], std::string(73, ' ') + core::kPublisherNotice);
}

// The reports of the other windows, from their own Computes of the sample loans.
TEST(CliReports, TextReportsOfTheAnalyses) {
    const sample_loans::Refinance& nineIntoSeven = sample_loans::kNineIntoSeven;
    const auto& t = nineIntoSeven.typed; // Edit1 to Edit7, then Edit13
    const sample_loans::Payoff& taxed = sample_loans::kEightPercentTaxed;
    struct Case {
        std::string what;
        std::vector<std::string> args;
        // Counts blank rows too, so a row added or lost anywhere in the report shows even if it is
        // not among the lines compared.
        std::size_t lineCount;
        std::vector<std::pair<std::size_t, std::string>> lines; // numbered from 1
    };
    const std::string label(11, ' ');
    const std::string result(12, ' ');
    const std::string caption(20, ' ');
    // The pay-off figures can be followed by hand: 8.00 times (1 - 0.28) / (1 - 0.20) is 8.00
    // times 0.90, the 7.20 of its last line. Each caption is 29 wide behind 20 blanks, so the
    // values fill columns 50 to 61.
    const std::vector<Case> cases = {
        {std::string("refinance: ") + nineIntoSeven.name,
         {"refinance", "--current-rate", t[0], "--proposed-rate", t[1], "--balance", t[2],
          "--payment", t[3], "--new-balance", t[4], "--cash-outlay", t[5], "--proposed-life", t[6],
          "--discount-rate", t[7]},
         41,
         {{15, label + "Monthly payment" + std::string(13, ' ') +
                   nineIntoSeven.reportCurrentPayment + "   " +
                   nineIntoSeven.reportProposedPayment},
          {21, label + "Life of loan in years" + std::string(17, ' ') + "       30.00"},
          {27, result + ">>>   Net present value           " + nineIntoSeven.reportNetPresentValue +
                   "   <<<"},
          {29, result + ">>>   Savings in monthly payment  " + nineIntoSeven.reportMonthlySavings +
                   "   <<<"},
          {31, result + ">>>   Savings in total payments   " + nineIntoSeven.reportTotalSavings +
                   "   <<<"}}},
        {std::string("pay-off: ") + taxed.name,
         {"payoff", "--rate", taxed.rate, "--marginal-tax", taxed.marginalTax,
          "--capital-gains-tax", taxed.capitalGains},
         26,
         {{11, caption + "Current Interest rate:       " + "      8.00 %"},
          {13, caption + "Marginal Tax Rate:           " + "     28.00 %"},
          {15, caption + "Capital Gains Tax Rate:      " + "     20.00 %"},
          {18, caption + "Breakeven Interest Rate:     " + "      7.20 %"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = RunCli(With(c.args, "-"), Scratch());
        EXPECT_EQ(run.status, 0);
        const auto lines = Lines(run.out);
        // A wrong count ends the whole test, later cases included.
        ASSERT_EQ(lines.size(), c.lineCount);
        for (const auto& [number, text] : c.lines) {
            // The table numbers lines from 1, so its 15 is index 14 here.
            EXPECT_EQ(lines.at(number - 1), text) << "line " << number;
        }
    }
}

// The report replaces a file already there, whole; nothing of Qt's reaches the error stream,
// even without the runtime folder the fonts' set-up looks for.
TEST(CliReports, PdfReportBesideTheSummary) {
    // The process id keeps test processes running at the same time out of each other's folder,
    // which matters because the entries in it are counted below.
    const std::string folder = Scratch() + "/solve-report." + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    const std::string pdf = folder + "/solve-report.pdf";
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the run replaces it.
    std::ofstream(pdf) << "an older file";
    // Differs from the 0644 a new file gets under the common umask of 022, so finding it again
    // afterwards points to the older file's permissions.
    std::filesystem::permissions(pdf, std::filesystem::perms(0640));
    const char* const runtime = getenv("XDG_RUNTIME_DIR");
    // Copied before unsetenv, which may invalidate the text getenv points to. After that the
    // pointer only tells whether the variable was set.
    const std::string runtimeDir = runtime != nullptr ? runtime : "";
    unsetenv("XDG_RUNTIME_DIR");
    const auto run = RunCli(With(kSolve, pdf), Scratch());
    // Put back before the expectations, and only if it was there, so an unset variable does not
    // turn into an empty one.
    if (runtime != nullptr) {
        setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
    }
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Only the report is left in its folder, with the older file's permissions.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(std::filesystem::status(pdf).permissions(), std::filesystem::perms(0640));
    EXPECT_NE(run.out.find(kEightPercent.payment), std::string::npos); // the summary goes out
    // The quotes keep the path one word for the shell that popen starts, and the final "-" makes
    // pdftotext write to the pipe instead of a file.
    const std::string text = Simplified(Output("pdftotext -layout '" + pdf + "' -"));
    EXPECT_NE(text.find(sample_loans::Squeezed(std::string("Payment per Period* ") +
                                               kEightPercent.reportPayment) +
                        "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Interest Rate per Year 8.00%\n"), std::string::npos) << text;
    // The faces are searched for inside the listing, as the name of an embedded subset carries a
    // prefix in front of the face.
    const std::string fonts = Output("pdffonts '" + pdf + "'");
    for (const char* face : {"LiberationMono", "LiberationSerif-Bold", "LiberationSerif-Italic"}) {
        EXPECT_NE(fonts.find(face), std::string::npos) << face;
    }
    std::filesystem::remove_all(folder);
}

TEST(CliReports, NoReportOfALoanNotSolved) {
    const std::string pdf = Scratch() + "/rejected.pdf";
    // A file left by an earlier run would look like a report written by this one. Removing a file
    // that is not there is no error.
    std::filesystem::remove(pdf);
    // No life is given, so the payment cannot be solved and the command ends with status 1.
    const auto run = RunCli(
        With({"solve", "--find", "payment", "--amount", "100000", "--rate", "8"}, pdf), Scratch());
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

} // namespace
