// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "schedule_sink.h"
#include "toolkit/controls.h"

#include <QStringList>
#include <vector>

namespace schedules {

// A schedule window's list as the sink of a build. Lines are gathered and added to the list
// in one batch by Flush, so a long table appears at once; `rows` keeps the figures of the
// lines the list holds. When the list has no room for a line, the lines before it are added
// and the list's "Unable to insert a line" ends the build at that line.
class ListBoxRows : public ScheduleSink {
public:
    ListBoxRows(toolkit::TListBox& list, std::vector<ScheduleRow>& rows);

    void Clear() override;
    void Append(const ScheduleRow& row) override;
    void Flush();

private:
    toolkit::TListBox& list_;
    std::vector<ScheduleRow>& rows_;
    QStringList pending_;
};

} // namespace schedules
