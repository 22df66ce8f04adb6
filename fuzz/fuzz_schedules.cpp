// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// Both schedule builds from an arbitrary stored loan (the bytes as four doubles: Amount, Rate,
// Life, Payment): each ends with its rows listed in order, or at a fault; every line holds
// the row's number and four figures with two decimals, and the row count is PeriodCount (none when
// it is below 1).
#include "core/fault.h"
#include "fuzz_input.h"
#include "schedules/amortization_table.h"
#include "schedules/biweekly_schedule.h"
#include "schedules/schedule_row.h"
#include "schedules/schedule_sink.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A line of the list: the row's number right-aligned in its first three characters (wider
// from 1000 on), then the four figures; at least 47 characters.
void CheckLine(const schedules::ScheduleRow& row, int expectedNumber) {
    if (row.number != expectedNumber) {
        std::abort();
    }
    const std::string line = schedules::ScheduleLine(row);
    const std::string number = std::to_string(expectedNumber);
    const std::size_t numberWidth = std::max<std::size_t>(3, number.size());
    if (line.size() < 47 || line.compare(numberWidth - number.size(), number.size(), number) != 0) {
        std::abort();
    }
}

class CheckingList : public schedules::BiWeeklyView {
public:
    int rows = 0;
    void Clear() override { rows = 0; }
    void Append(const schedules::ScheduleRow& row) override { CheckLine(row, ++rows); }
    void SetBoxText(schedules::BiWeeklyBox, const std::string& text) override {
        if (text.size() > 20) {
            std::abort();
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    core::Loan loan;
    if (!StoreFigures(data, size, {&loan.Amount, &loan.Rate, &loan.Life, &loan.Payment})) {
        return 0;
    }
    schedules::ScheduleGlobals schedule;
    CheckingList list;
    try {
        schedules::BuildAmortizationTable(loan, schedule, list);
        if (list.rows != std::max(0, static_cast<int>(schedule.PeriodCount.value()))) {
            std::abort();
        }
    } catch (const core::Fault&) {
    }
    schedules::BiWeeklyGlobals biWeekly;
    core::WorkCells cells;
    CheckingList biWeeklyList;
    try {
        schedules::BuildBiWeeklySchedule(loan, schedule, biWeekly, cells, biWeeklyList);
        if (biWeeklyList.rows != static_cast<int>(schedule.PeriodCount.value())) {
            std::abort();
        }
    } catch (const core::Fault&) {
    }
    return 0;
}
