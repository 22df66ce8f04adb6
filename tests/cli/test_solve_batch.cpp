// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// solve --batch: CSV cases in, one JSON object per case out, each case on a fresh loan, in
// input order whatever the number of threads.
#include "tests/cli/run_cli.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sstream>
#include <sys/resource.h>

namespace {

struct Batch {
    int status;
    std::string out;
    std::vector<std::string> lines;
    std::string err;
};

Batch RunBatch(const std::string& input, std::vector<std::string> options = {}) {
    const std::string path =
        ::testing::TempDir() + "/quorvel-batch." + std::to_string(getpid()) + ".csv";
    std::ofstream(path, std::ios::binary) << input;
    options.insert(options.begin(), {"solve", "--batch"});
    cli_test::CliStreams streams;
    streams.in = path;
    const cli_test::CliRun run = cli_test::RunCli(options, ::testing::TempDir(), streams);
    std::filesystem::remove(path);
    Batch batch{run.status, run.out, {}, run.err};
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        batch.lines.push_back(line);
    }
    return batch;
}

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(SolveBatch, EachRecordGivesOneObjectAndTheWorstStatus) {
    const Batch batch = RunBatch("find,payment,amount,rate,life\r\n"
                                 "payment,,100000,8.5,30\r\n"
                                 "\r\n"
                                 "amount,\"1,000\",,8.5,30\r\n"
                                 "payment,,100,0,30\r\n"
                                 "rate,768.91,100000,,30\r\n");
    ASSERT_EQ(batch.lines.size(), 4u);
    EXPECT_THAT(batch.lines[0], HasSubstr("\"Edit1\":\"    768.91\""));
    EXPECT_THAT(batch.lines[0], HasSubstr("\"Edit5\":\" 276808.85\""));
    // The quoted field keeps its comma, so the box fails to convert.
    EXPECT_THAT(batch.lines[1],
                StartsWith("{\"message\":\"All three missing values must have entries\","
                           "\"code\":1,"));
    // Each case starts from a fresh loan: nothing of the first case shows in the second.
    EXPECT_THAT(batch.lines[1], HasSubstr("\"Payment\":\"0\""));
    EXPECT_THAT(batch.lines[2], StartsWith("{\"fault\":\"Invalid floating point operation.\""));
    EXPECT_THAT(batch.lines[3], HasSubstr("\"iterations\":4"));
    EXPECT_EQ(batch.status, 2);
    EXPECT_EQ(batch.err, "");
}

TEST(SolveBatch, ColumnsInAnyOrderAndMissingColumnsAsEmptyBoxes) {
    const Batch batch = RunBatch("life,rate,amount,find\n30,8.5,100000,payment\n");
    ASSERT_EQ(batch.lines.size(), 1u);
    EXPECT_THAT(batch.lines[0], HasSubstr("\"Edit1\":\"    768.91\""));
    EXPECT_EQ(batch.status, 0);
}

// What spreadsheets write: a byte-order mark, capitalised names, CR LF, quoted fields, and
// a last line without its line end.
TEST(SolveBatch, ASpreadsheetsExport) {
    const std::string plain = RunBatch("find,payment,amount,rate,life\n"
                                       "payment,,100000,8.5,30\n"
                                       "rate,768.91,100000,,30")
                                  .out;
    const Batch batch = RunBatch("\xEF\xBB\xBF"
                                 "FIND,Payment,AMOUNT,Rate,life\r\n"
                                 "\"payment\",,\"100000\",8.5,30\r\n"
                                 "rate,768.91,100000,,\"30\"");
    EXPECT_EQ(batch.status, 0) << batch.err;
    ASSERT_EQ(batch.lines.size(), 2u);
    EXPECT_EQ(batch.out, plain);
}

TEST(SolveBatch, UnreadableRecordsAreReportedAndTheRestRuns) {
    const Batch batch = RunBatch("find,payment,amount,rate,life\n"
                                 "interest,1,2,3,4\n"
                                 "payment,\"100,8.5,30\n"
                                 "life,1000,100000,6,\n");
    ASSERT_EQ(batch.lines.size(), 3u);
    EXPECT_EQ(batch.lines[0],
              "{\"line\":2,\"error\":\"find must be payment, amount, rate or life\"}");
    EXPECT_EQ(batch.lines[1], "{\"line\":3,\"error\":\"unclosed quote\"}");
    EXPECT_THAT(batch.lines[2], HasSubstr("\"Edit4\":\"     11.58\""));
    EXPECT_EQ(batch.status, 65);
}

// Enough records for many chunks of work, unreadable ones and faults among them: every
// number of threads gives the same bytes and status as one by one.
TEST(SolveBatch, ThreadsChangeNothingOfTheOutput) {
    std::string input = "find,payment,amount,rate,life\n";
    const char* const records[] = {"payment,,100000,8.5,30",
                                   "rate,768.91,100000,,30",
                                   "life,1000,100000,12,",
                                   "amount,768.91,,8.5,30",
                                   "payment,,100,0,30",
                                   "",
                                   "x,1,2,3,4",
                                   "life,\"1000,100000,6,"};
    std::size_t blank = 0; // a blank line gives no output
    for (int i = 0; i < 5000; ++i) {
        const char* const record = records[(i * 7 + i / 13) % 8];
        blank += *record == '\0' ? 1 : 0;
        input += record;
        input += '\n';
    }
    const Batch one = RunBatch(input, {"--jobs", "1"});
    EXPECT_EQ(one.status, 65);
    EXPECT_EQ(one.lines.size(), 5000u - blank);
    for (const char* jobs : {"2", "7", "64"}) {
        SCOPED_TRACE(jobs);
        const Batch many = RunBatch(input, {"--jobs", jobs});
        EXPECT_EQ(many.status, one.status);
        EXPECT_TRUE(many.out == one.out);
    }
    const Batch automatic = RunBatch(input);
    EXPECT_TRUE(automatic.out == one.out);
}

// A script's dialogue: it writes one case and waits for its answer before the next. Each
// answer comes while the input stays open (it used to wait for 512 records or the end).
TEST(SolveBatch, AnswersEachRecordAsSoonAsTheInputPauses) {
    for (const char* jobs : {"1", "4"}) {
        SCOPED_TRACE(jobs);
        int toCli[2];
        int fromCli[2];
        ASSERT_EQ(pipe(toCli), 0);
        ASSERT_EQ(pipe(fromCli), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            dup2(toCli[0], STDIN_FILENO);
            dup2(fromCli[1], STDOUT_FILENO);
            for (const int end : {toCli[0], toCli[1], fromCli[0], fromCli[1]}) {
                close(end);
            }
            execl(QUORVEL_CLI, QUORVEL_CLI, "solve", "--batch", "--jobs", jobs, nullptr);
            _exit(127);
        }
        close(toCli[0]);
        close(fromCli[1]);
        const auto say = [&](const std::string& text) {
            return write(toCli[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        };
        // The next line of output, or "" when none comes within the time a slow machine needs.
        std::string pending;
        const auto answer = [&] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (pending.find('\n') == std::string::npos &&
                   std::chrono::steady_clock::now() < deadline) {
                pollfd output{fromCli[0], POLLIN, 0};
                if (poll(&output, 1, 100) == 1) {
                    char bytes[4096];
                    const ssize_t got = read(fromCli[0], bytes, sizeof bytes);
                    if (got <= 0) {
                        break;
                    }
                    pending.append(bytes, static_cast<std::size_t>(got));
                }
            }
            const std::size_t end = pending.find('\n');
            if (end == std::string::npos) {
                return std::string();
            }
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            return line;
        };
        EXPECT_TRUE(say("find,payment,amount,rate,life\npayment,,100000,8.5,30\n"));
        EXPECT_THAT(answer(), HasSubstr("\"Edit1\":\"    768.91\""));
        // A record whose line end comes later is answered once it is whole.
        EXPECT_TRUE(say("rate,768.91,100000,,"));
        EXPECT_TRUE(say("30\nx,1,2,3,4\n"));
        EXPECT_THAT(answer(), HasSubstr("\"Edit3\":\"      8.50\""));
        EXPECT_EQ(answer(),
                  "{\"line\":4,\"error\":\"find must be payment, amount, rate or life\"}");
        close(toCli[1]);
        EXPECT_EQ(answer(), "");
        close(fromCli[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 65);
    }
}

// Under an address-space limit that leaves room for a dozen thread stacks, more threads than
// that are asked for (or are the default on a large machine): the batch runs on those that
// start, says so, and gives the bytes of one thread. It used to end in std::terminate.
TEST(SolveBatch, RunsOnTheThreadsThatCanStart) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    std::string input = "find,payment,amount,rate,life\n";
    for (int i = 0; i < 3000; ++i) {
        input += i % 3 == 0   ? "payment,,100000,8.5,30\n"
                 : i % 3 == 1 ? "rate,768.91,100000,,30\n"
                              : "life,1000,100000,6,\n";
    }
    const Batch one = RunBatch(input, {"--jobs", "1"});
    ASSERT_EQ(one.status, 0);
    const std::string path =
        ::testing::TempDir() + "/quorvel-limited." + std::to_string(getpid()) + ".csv";
    std::ofstream(path, std::ios::binary) << input;
    for (const std::vector<const char*>& jobs :
         {std::vector<const char*>{"--jobs", "1024"}, std::vector<const char*>{}}) {
        SCOPED_TRACE(jobs.empty() ? "default" : "1024");
        const std::string out = path + ".out";
        const std::string err = path + ".err";
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const rlimit space{120000 * 1024, 120000 * 1024};
            setrlimit(RLIMIT_AS, &space);
            freopen(path.c_str(), "r", stdin);
            freopen(out.c_str(), "w", stdout);
            freopen(err.c_str(), "w", stderr);
            std::vector<const char*> argv{QUORVEL_CLI, "solve", "--batch"};
            argv.insert(argv.end(), jobs.begin(), jobs.end());
            argv.push_back(nullptr);
            execv(QUORVEL_CLI, const_cast<char* const*>(argv.data()));
            _exit(127);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_TRUE(cli_test::ReadAndRemove(out) == one.out);
        const std::string said = cli_test::ReadAndRemove(err);
        if (!jobs.empty()) {
            EXPECT_THAT(said, ::testing::MatchesRegex("quorvel-cli: solve --batch: only [0-9]+ "
                                                      "of the 1024 threads could be started "
                                                      "\\(.*\\); the cases run on those\n"));
        }
    }
    std::filesystem::remove(path);
}

// --csv: a header, then one row a record, whatever kind of record it is and however many
// threads; the stored values as the JSON gives them.
TEST(SolveBatch, CsvHasAHeaderAndOneRowARecord) {
    const std::string input = "find,payment,amount,rate,life\n"
                              "payment,,100000,8.5,30\n"
                              "amount,\"1,000\",,8.5,30\n"
                              "payment,,100,0,30\n"
                              "\"x\n"
                              "rate,40000000,1,,0.005\n";
    const std::string header = "line,find,result,message,payment,amount,rate,life,sumOfPayments,"
                               "Payment,Amount,Rate,Life,SumOfPayments,iterations";
    const Batch csv = RunBatch(input, {"--csv"});
    EXPECT_EQ(csv.status, 65);
    EXPECT_THAT(csv.lines,
                ::testing::ElementsAre(
                    header,
                    "2,payment,solved,,768.91,100000.00,8.50,30.00,276808.85,768.91348357219249,"
                    "100000,8.5,30,276808.85408592224,",
                    "3,amount,rejected,--payment: All three missing values must have entries,"
                    "\"1,000\",,8.5,30,,0,0,0,0,0,",
                    "4,payment,fault,Invalid floating point operation.,,100,0,30,,0,0,0,0,0,",
                    "5,,unreadable,unclosed quote,,,,,,,,,,,",
                    "6,rate,rate not found,The interest rate could not be found for these "
                    "figures.,40000000,1,,0.005,,0,0,0,0,0,1000"));
    const Batch comma = RunBatch(input, {"--csv", "--csv-decimal-comma", "--jobs", "3"});
    EXPECT_EQ(comma.status, 65);
    ASSERT_EQ(comma.lines.size(), 6u);
    EXPECT_EQ(comma.lines[1], "2;payment;solved;;768,91;100000,00;8,50;30,00;276808,85;"
                              "768,91348357219249;100000;8,5;30;276808,85408592224;");
    // A typed text that is not a number stays as typed, unquoted without a semicolon in it.
    EXPECT_THAT(comma.lines[2], StartsWith("3;amount;rejected;--payment: All three missing "
                                           "values must have entries;1,000;;8,5;30;"));
}

} // namespace
