// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/designer_box.h"
#include "schedule_row.h"

#include <string>

namespace schedules {

// Where a build lists its rows: the window's list box, or a plain list of lines. A sink may
// refuse a row by throwing (the list box's "Unable to insert a line"); the rows taken before
// stay.
class ScheduleSink {
public:
    virtual ~ScheduleSink() = default;
    virtual void Clear() = 0;
    virtual void Append(const ScheduleRow& row) = 0;
};

// The bi-weekly window's result boxes, each valued as its designer number (Edit1 to Edit3).
enum class BiWeeklyBox {
    Payment = 1, // the bi-weekly payment
    Life = 2,    // the life in years when paid bi-weekly
    Sum = 3,     // the sum of all bi-weekly payments
};

// The bi-weekly window's operations: its list and its three result boxes.
class BiWeeklyView : public ScheduleSink {
public:
    virtual void SetBoxText(BiWeeklyBox box, const std::string& text) = 0;
};

} // namespace schedules
