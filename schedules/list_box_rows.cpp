// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "list_box_rows.h"

namespace schedules {

ListBoxRows::ListBoxRows(toolkit::TListBox& list, std::vector<ScheduleRow>& rows)
    : list_(list), rows_(rows) {}

void ListBoxRows::Clear() {
    pending_.clear();
    rows_.clear();
    list_.Clear();
}

void ListBoxRows::Append(const ScheduleRow& row) {
    pending_ << QString::fromStdString(ScheduleLine(row));
    rows_.push_back(row);
    // The list refuses this line: add what it takes now, so the build stops where the list
    // did.
    if (list_.count() + pending_.size() > list_.Capacity()) {
        Flush();
    }
}

void ListBoxRows::Flush() {
    QStringList lines;
    lines.swap(pending_);
    try {
        list_.AddLines(lines);
    } catch (...) {
        rows_.resize(static_cast<std::size_t>(list_.count()));
        throw;
    }
}

} // namespace schedules
