// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// solve --batch: CSV cases in, one JSON object per case out, each case on a fresh loan.
#include "cli/options.h"
#include "cli/solve_batch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace {

struct Batch {
    int status;
    std::vector<std::string> lines;
};

Batch RunBatch(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    Batch batch{cli::RunSolveBatch(in, out), {}};
    std::istringstream lines(out.str());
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
    EXPECT_EQ(batch.status, cli::kExitFault);
}

TEST(SolveBatch, ColumnsInAnyOrderAndMissingColumnsAsEmptyBoxes) {
    const Batch batch = RunBatch("life,rate,amount,find\n30,8.5,100000,payment\n");
    ASSERT_EQ(batch.lines.size(), 1u);
    EXPECT_THAT(batch.lines[0], HasSubstr("\"Edit1\":\"    768.91\""));
    EXPECT_EQ(batch.status, cli::kExitOk);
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
    EXPECT_EQ(batch.status, cli::kExitBadRecord);
}

TEST(SolveBatch, AHeaderIsRequired) {
    for (const char* input : {"", "payment,amount\n", "find,payment,amount,rate,life,extra\n"}) {
        SCOPED_TRACE(input);
        std::istringstream in(input);
        std::ostringstream out;
        EXPECT_THROW(cli::RunSolveBatch(in, out), cli::UsageError);
    }
}

} // namespace
