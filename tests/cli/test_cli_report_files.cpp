// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The files quorvel-cli --report replaces, as a script (or its signals) meets them: links
// followed, owner and mode kept, a name as long as the system allows, and nothing left behind
// by a run that is stopped.
#include "tests/cli/run_cli.h"
#include "tests/support/scratch_folder.h"

#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using cli_test::RunCli;

const std::vector<std::string> kSolve = {"solve",  "--find", "payment", "--amount", "100000",
                                         "--rate", "8.5",    "--life",  "30"};

std::vector<std::string> ReportTo(std::vector<std::string> args, const std::string& target) {
    args.push_back("--report");
    args.push_back(target);
    return args;
}

struct Folder : test_support::ScratchFolder {
    explicit Folder(const char* name) : ScratchFolder(::testing::TempDir(), name) {}
};

bool IsPdf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string start(5, '\0');
    file.read(start.data(), 5);
    return start == "%PDF-";
}

// Used to replace the link with a regular file and never write the file it names.
TEST(CliReportFiles, ADanglingLinkGetsTheReportAtItsEnd) {
    const Folder folder("report-link");
    fs::create_symlink("reports/solve.pdf", folder.path + "/latest.pdf");
    fs::create_directories(folder.path + "/reports");
    const auto run = RunCli(ReportTo(kSolve, folder.path + "/latest.pdf"), folder.path);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(fs::is_symlink(folder.path + "/latest.pdf"));
    EXPECT_TRUE(IsPdf(folder.path + "/reports/solve.pdf"));
}

// Run as root, the report replaced used to become root's, unreadable to the user it was for.
TEST(CliReportFiles, AReplacedReportKeepsItsOwnerGroupAndMode) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root replaces another user's file";
    }
    const Folder folder("report-owner");
    const std::string report = folder.path + "/theirs.pdf";
    std::ofstream(report) << "an older report";
    ASSERT_EQ(chown(report.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(report.c_str(), 0640), 0);
    const auto run = RunCli(ReportTo(kSolve, report), folder.path);
    EXPECT_EQ(run.status, 0);
    struct stat after {};
    ASSERT_EQ(stat(report.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, 65534u);
    EXPECT_EQ(after.st_gid, 65534u);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_TRUE(IsPdf(report));
}

// A path of PATH_MAX - 1 characters is valid; it used to fail with "File name too long", the
// temporary name beside it being longer.
TEST(CliReportFiles, AReportNamedAsLongAsThePathLimit) {
    const Folder folder("report-long");
    const std::string path = test_support::PathOfTheLongestLength(folder.path, "r.pdf");
    ASSERT_EQ(path.size(), std::size_t{PATH_MAX - 1});
    const auto run = RunCli(ReportTo(kSolve, path), folder.path);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(IsPdf(path));
}

// Ctrl+C, SIGTERM or SIGHUP at any moment of a report: the older report stays or the new one
// is there whole, and no temporary file is left (it used to be, one per stopped run).
TEST(CliReportFiles, AStoppedReportLeavesNothingBehind) {
    const Folder folder("report-stopped");
    const std::string report = folder.path + "/table.pdf";
    const auto args = ReportTo(
        {"amortize", "--amount", "100000", "--rate", "8.5", "--payment", "768.91", "--life", "30"},
        report);
    // The moments to stop at: spread over the time a whole run takes.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(RunCli(args, folder.path).status, 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    int stopped = 0;
    for (int step = 0; step < 8; ++step) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::string(strsignal(signal)) + " at step " + std::to_string(step));
            const auto run = RunCli(args, folder.path, {}, {signal, whole * step / 8});
            stopped += run.signal == signal ? 1 : 0;
            EXPECT_EQ(folder.Entries(), std::vector<std::string>{"table.pdf"});
            EXPECT_TRUE(IsPdf(report));
        }
    }
    EXPECT_GT(stopped, 0) << "no run was stopped";
}

} // namespace
