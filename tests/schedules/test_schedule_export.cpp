// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// A table taken elsewhere: its CSV for a spreadsheet and the series a chart draws, both
// checked against the lines of the list.
#include "core/number_to_text.h"
#include "schedules/amortization_table.h"
#include "schedules/balance_series.h"
#include "schedules/biweekly_schedule.h"
#include "schedules/schedule_csv.h"
#include "tests/schedules/schedule_recorder.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using schedules_test::LoanOf;
using schedules_test::Recorder;

// The globals are new on each call, so nothing one loan leaves behind can reach the next. The
// recorder comes back with the built rows, which the CSV is made from.
Recorder Amortize(const core::Loan& loan) {
    Recorder list;
    schedules::ScheduleGlobals schedule;
    schedules::BuildAmortizationTable(loan, schedule, list);
    return list;
}

// std::getline drops the line break and gives no empty line after a final one, so the count is the
// heading plus the rows. A missing last line break would go unseen here, which is why the test
// looks at the text's last character itself.
std::vector<std::string> CsvLines(const std::string& csv) {
    std::vector<std::string> lines;
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(ScheduleCsv, HeadingThenPlainFiguresARowALine) {
    const struct {
        const char* why;
        core::Loan loan;
        std::vector<std::string> first; // the heading and the first rows
    } cases[] = {
        {"1 000 at 12 %, a year",
         LoanOf(1000, 12, 100, 1),
         {"Month,Beginning Balance,Principal,Interest,Ending Balance",
          "1,1000.00,90.00,10.00,910.00", "2,910.00,90.90,9.10,819.10"}},
        {"a growing balance keeps its minus sign",
         LoanOf(1000, 12, 5, 0.25L),
         {"Month,Beginning Balance,Principal,Interest,Ending Balance",
          "1,1000.00,-5.00,10.00,1005.00"}},
        {"no separators in a figure wider than the list's field",
         LoanOf(12345678901.0L, 0, 0, 0.01L),
         {"Month,Beginning Balance,Principal,Interest,Ending Balance",
          "1,12345678901.00,0.00,0.00,12345678901.00"}},
        {"an empty table is the heading alone",
         LoanOf(1000, 12, 100, 0),
         {"Month,Beginning Balance,Principal,Interest,Ending Balance"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string csv = schedules::ScheduleCsv("Month", Amortize(c.loan).rows);
        const std::vector<std::string> lines = CsvLines(csv);
        ASSERT_GE(lines.size(), c.first.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.first.size()), c.first);
        EXPECT_EQ(csv.back(), '\n');
    }
    const Recorder twelvePercent = Amortize(LoanOf(1000, 12, 100, 1));
    const std::vector<std::string> lines =
        CsvLines(schedules::ScheduleCsv("Month", twelvePercent.rows));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines.back(), "12,0.00,0.00,0.00,0.00");
}

// The decimal-comma style: semicolons between the fields, a comma for each number's point, and
// a text kept as it is, quoted only when it holds a separator, a quote or a line end.
TEST(ScheduleCsv, DecimalCommaStyle) {
    const std::string csv = schedules::ScheduleCsv(
        "Month", Amortize(LoanOf(1000, 12, 5, 0.25L)).rows, schedules::kCsvDecimalComma);
    const std::vector<std::string> lines = CsvLines(csv);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Month;Beginning Balance;Principal;Interest;Ending Balance");
    EXPECT_EQ(lines[1], "1;1000,00;-5,00;10,00;1005,00");
    const struct {
        const char* text;
        const char* point;
        const char* comma;
    } fields[] = {
        {"768.91", "768.91", "768,91"},
        {"    768.91", "768.91", "768,91"}, // a box's blanks in front are dropped
        {"-0.5", "-0.5", "-0,5"},
        {"1.0000000000000001e-05", "1.0000000000000001e-05", "1,0000000000000001e-05"},
        {"30 ", "30 ", "30 "}, // blanks after a number make it a text
        {"1,000", "\"1,000\"", "1,000"},
        {"a;b", "a;b", "\"a;b\""},
        {"say \"x\"", "\"say \"\"x\"\"\"", "\"say \"\"x\"\"\""},
        {"1.", "1.", "1."},
        {"", "", ""},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(schedules::CsvField(f.text, schedules::kCsvPoint), f.point);
        EXPECT_EQ(schedules::CsvField(f.text, schedules::kCsvDecimalComma), f.comma);
    }
}

// The chart draws what the list shows: each figure of a series, shown with 2 decimals, is
// that field of its line.
TEST(BalanceSeries, FiguresAreThoseOfTheTable) {
    const struct {
        const char* why;
        core::Loan loan;
        bool biWeekly;
    } cases[] = {
        {"months", LoanOf(1000, 12, 100, 1), false},
        {"bi-weekly payments", LoanOf(1000, 13, 100, 1), true},
        {"a growing balance", LoanOf(1000, 12, 5, 2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Recorder list;
        schedules::ScheduleGlobals schedule;
        schedules::BiWeeklyGlobals biWeekly;
        core::WorkCells cells;
        if (c.biWeekly) {
            schedules::BuildBiWeeklySchedule(c.loan, schedule, biWeekly, cells, list);
        } else {
            schedules::BuildAmortizationTable(c.loan, schedule, list);
        }
        const int perYear = c.biWeekly ? 26 : 12;
        const schedules::BalanceSeries series = schedules::SeriesOf(list.rows, perYear);
        const std::size_t rows = list.lines.size();
        // Years and balances have one point more than there are rows: point 0 is the opening
        // balance, and row i ends at point i + 1.
        ASSERT_EQ(series.years.size(), rows + 1);
        ASSERT_EQ(series.balance.size(), rows + 1);
        ASSERT_EQ(series.principal.size(), rows);
        EXPECT_EQ(series.years.front(), 0);
        // A line is a number 3 wide and four figures 11 wide, so the fields start at 3, 14, 25 and
        // 36.
        EXPECT_EQ(core::NumberToText(series.balance.front(), 11, 2),
                  list.lines.front().substr(3, 11));
        for (std::size_t i = 0; i < rows; ++i) {
            const std::string& line = list.lines[i];
            EXPECT_EQ(series.number[i], static_cast<int>(i + 1));
            // Compared exactly, so each year must come from one division; adding up twelfths could
            // differ in the last digits.
            EXPECT_EQ(series.years[i + 1], core::Extended(i + 1) / perYear);
            EXPECT_EQ(core::NumberToText(series.principal[i], 11, 2), line.substr(14, 11));
            EXPECT_EQ(core::NumberToText(series.interest[i], 11, 2), line.substr(25, 11));
            EXPECT_EQ(core::NumberToText(series.balance[i + 1], 11, 2), line.substr(36, 11));
        }
    }
    // With no rows there is no opening balance to start from, so not even point 0 is made.
    EXPECT_TRUE(schedules::SeriesOf({}, 12).years.empty());
}

// The payments plot's reach: a few payments with a large one-time extra do not set its
// height, so the regular payments stay readable; a schedule's own tall payments do.
TEST(PaymentsReach, LumpsAreLeftOutOfThePlotsHeight) {
    struct Case {
        const char* name;
        std::vector<core::Extended> extra; // on payments of 100 principal and 50 interest
        core::Extended most;
        std::vector<std::size_t> lumps;
    };
    const Case cases[] = {
        {"no extras", {}, 150, {}},
        {"every payment the same extra", {25, 25, 25, 25, 25, 25, 25, 25}, 175, {}},
        // A $10,000 payment used to set the plot to $10,150 and flatten the rest.
        {"one lump", {0, 0, 10000, 0, 0, 0, 0, 0}, 150, {2}},
        {"two lumps and a modest extra", {0, 5000, 0, 40, 0, 0, 0, 9000}, 190, {1, 7}},
        {"an extra within three payments", {0, 0, 300, 0, 0, 0, 0, 0}, 450, {}},
        {"just over three payments", {0, 0, 301, 0, 0, 0, 0, 0}, 150, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        schedules::BalanceSeries series;
        series.principal.assign(8, 100);
        series.interest.assign(8, 50);
        series.extra = c.extra;
        const schedules::PaymentsReach reach = schedules::PaymentsReachOf(series);
        EXPECT_EQ(reach.most, c.most);
        EXPECT_EQ(reach.least, 0);
        EXPECT_EQ(reach.lumps, c.lumps);
    }
    // A yearly extra is the schedule's shape: twenty tall payments are all drawn whole.
    schedules::BalanceSeries yearly;
    yearly.principal.assign(240, 600);
    yearly.interest.assign(240, 168.91L);
    yearly.extra.assign(240, 0);
    for (std::size_t i = 11; i < 240; i += 12) {
        yearly.extra[i] = 5000;
    }
    const schedules::PaymentsReach reach = schedules::PaymentsReachOf(yearly);
    EXPECT_TRUE(reach.lumps.empty());
    EXPECT_EQ(reach.most, 5768.91L);
    // A part below 0 (a payment short of its interest) reaches down.
    schedules::BalanceSeries negative;
    negative.principal = {-20, -10};
    negative.interest = {120, 110};
    const schedules::PaymentsReach down = schedules::PaymentsReachOf(negative);
    EXPECT_EQ(down.least, -20);
    EXPECT_EQ(down.most, 120);
}

} // namespace
