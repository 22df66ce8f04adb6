// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// solve --batch: CSV cases in, one JSON object per case out, each case on a fresh loan, in
// input order whatever the number of threads.
#include "tests/cli/run_cli.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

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
