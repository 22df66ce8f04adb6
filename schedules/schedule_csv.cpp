// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "schedule_csv.h"

#include "core/number_to_text.h"

#include <algorithm>

namespace schedules {

namespace {

bool IsNumber(const std::string& text) {
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        return i > start;
    };
    if (!digits()) {
        return false;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits()) {
            return false;
        }
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        if (!digits()) {
            return false;
        }
    }
    return i == text.size();
}

} // namespace

std::string CsvField(const std::string& text, CsvStyle style) {
    // A box's figure stands right-aligned behind blanks, which a spreadsheet would keep.
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    if (IsNumber(text.substr(start))) {
        std::string number = text.substr(start);
        std::replace(number.begin(), number.end(), '.', style.decimal);
        return number;
    }
    if (text.find_first_of(std::string{style.separator, '"', '\r', '\n'}) == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + '"';
}

std::string ScheduleCsv(const std::string& numberHeading, const std::vector<ScheduleRow>& rows,
                        CsvStyle style) {
    const char s = style.separator;
    std::string csv = CsvField(numberHeading, style) + s + "Beginning Balance" + s + "Principal" +
                      s + "Interest" + s + "Ending Balance\n";
    for (const ScheduleRow& row : rows) {
        csv += std::to_string(row.number);
        for (const core::Real48 figure :
             {row.Balance, row.PrincipalPaid, row.InterestPaid, row.EndBalance}) {
            // Width 0: the figure as the list shows it, without the blanks in front.
            csv += s + CsvField(core::NumberToText(figure, 0, 2), style);
        }
        csv += '\n';
    }
    return csv;
}

} // namespace schedules
