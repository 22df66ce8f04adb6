// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// Every example of every command's help runs as written: a script author copies them. Its
// files are made in a scratch folder: the cases a "<" reads, the report or CSV a ">" or
// --report writes.
#include "cli/commands.h"
#include "tests/cli/run_cli.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(HelpExamples, EachRunsAndComputes) {
    const std::string scratch = ::testing::TempDir() + "/quorvel-help-examples";
    std::filesystem::create_directories(scratch);
    const std::string cases = scratch + "/cases.csv";
    std::ofstream(cases) << "find,payment,amount,rate,life\npayment,,100000,8.5,30\n";
    for (const cli::CommandSpec* command : cli::Commands()) {
        EXPECT_GE(command->examples.size(), 2u) << command->name;
        for (const char* example : command->examples) {
            SCOPED_TRACE(example);
            std::istringstream words(example);
            std::vector<std::string> args;
            cli_test::CliStreams streams;
            for (std::string word; words >> word;) {
                if (word == "<" || word == ">") {
                    std::string file;
                    words >> file;
                    (word == "<" ? streams.in : streams.out) = scratch + "/" + file;
                } else if (!args.empty() && args.back() == "--report" && word != "-") {
#ifdef QUORVEL_TEST_PDF_REPORTS
                    args.push_back(scratch + "/" + word);
#else
                    args.push_back("-"); // a build without Qt writes the report as text only
#endif
                } else {
                    args.push_back(word);
                }
            }
            ASSERT_EQ(args.front(), command->name);
            const cli_test::CliRun run = cli_test::RunCli(args, scratch, streams);
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, "");
        }
    }
    std::filesystem::remove_all(scratch);
}

} // namespace
