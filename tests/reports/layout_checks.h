// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "reports/report_fonts.h"
#include "statement_recorder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reports_test {

// The font in force for a run of lines of a layout, first and last line included.
struct FontRun {
    int first;
    int last;
    reports::FontDescription font;
};

inline void ExpectFontsInForce(const StatementRecorder& report, const std::vector<FontRun>& runs) {
    for (const FontRun& run : runs) {
        for (int number = run.first; number <= run.last; ++number) {
            SCOPED_TRACE("line " + std::to_string(number));
            const auto& line = report.line(number);
            EXPECT_EQ(line.fontAtEnd, run.font);
            // Line 5 switches fonts inside the line; every other line is one font throughout.
            if (number != 5) {
                for (const auto& piece : line.pieces) {
                    EXPECT_EQ(piece.font, run.font);
                }
            }
        }
    }
}

// A line as the layouts show it, with a middle dot for each blank.
inline std::string Dotted(const std::string& dotted) {
    std::string text;
    for (std::size_t i = 0; i < dotted.size();) {
        if (dotted.compare(i, 2, "\xC2\xB7") == 0) {
            text += ' ';
            i += 2;
        } else {
            text += dotted[i++];
        }
    }
    return text;
}

inline std::string Blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

} // namespace reports_test
