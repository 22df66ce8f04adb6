// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loan.h"
#include "schedules/schedule_sink.h"

#include <array>
#include <string>
#include <vector>

namespace schedules_test {

// A loan as the new-mortgage window would have stored it.
inline core::Loan LoanOf(core::Extended amount, core::Extended rate, core::Extended payment,
                         core::Extended life) {
    core::Loan loan;
    loan.Amount = amount;
    loan.Rate = rate;
    loan.Payment = payment;
    loan.Life = life;
    return loan;
}

// Records what a build does to the window: the list's lines, how often it was emptied, and
// the box texts. It starts holding a stale line and stale boxes, so a test sees what a build
// left untouched.
class Recorder : public schedules::BiWeeklyView {
public:
    void Clear() override {
        ++clears;
        lines.clear();
        rows.clear();
    }
    void Append(const schedules::ScheduleRow& row) override {
        lines.push_back(schedules::ScheduleLine(row));
        rows.push_back(row);
    }
    void SetBoxText(schedules::BiWeeklyBox box, const std::string& text) override {
        boxes.at(static_cast<std::size_t>(core::BoxNumber(box) - 1)) = text;
    }

    std::vector<std::string> lines{"stale"};
    std::vector<schedules::ScheduleRow> rows;
    int clears = 0;
    std::array<std::string, 3> boxes{"stale", "stale", "stale"};
};

} // namespace schedules_test
