// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The report fonts as the report's font table gives them, and the point sizes they print at.
#include "reports/report_fonts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using reports::FontDescription;

TEST(FontDescription, PrintsAtThePointSizeOfItsPixelHeight) {
    const std::vector<std::pair<int, int>> sizes = {{27, 20}, {19, 14}, {16, 12}, {13, 10},
                                                    {11, 8},  {14, 11}, {2, 2}};
    for (const auto& [pixels, points] : sizes) {
        EXPECT_EQ((FontDescription{"Times New Roman", pixels}).PointSize(), points)
            << pixels << " px";
    }
}

TEST(ReportFonts, RolesOfEachWindow) {
    const FontDescription title{"Times New Roman", 27, true, false, false};
    const FontDescription fixed{"Courier New", 16, false, false, true};
    const FontDescription note13{"Times New Roman", 13};
    const FontDescription note19{"Times New Roman", 19};
    const FontDescription italic{"Times New Roman", 13, false, true, false};
    struct Case {
        const char* window;
        const reports::ReportFonts& fonts;
        std::vector<std::string> labels; // title, fixed, note, version tag, publisher
        FontDescription note;
    };
    const std::vector<Case> cases = {
        {"Form1",
         reports::NewMortgageFonts(),
         {"Label13", "Label14", "Label15", "Label16", "Label16"},
         note13},
        {"Form2",
         reports::AmortizationFonts(),
         {"Label2", "Label11", "Label12", "Label13", "Label13"},
         note13},
        {"Form4",
         reports::RefinanceFonts(),
         {"Label22", "Label21", "Label23", "Label25", "Label24"},
         note19},
        {"Form5",
         reports::PayoffFonts(),
         {"Label22", "Label21", "Label23", "Label25", "Label24"},
         note19},
        {"Form6",
         reports::BiWeeklyFonts(),
         {"Label13", "Label14", "Label15", "Label16", "Label16"},
         note13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const auto& f = c.fonts;
        EXPECT_EQ((std::vector<std::string>{f.title.label, f.fixed.label, f.note.label,
                                            f.versionTag.label, f.publisher.label}),
                  c.labels);
        EXPECT_EQ(f.title.font, title);
        EXPECT_EQ(f.fixed.font, fixed);
        EXPECT_EQ(f.note.font, c.note);
        EXPECT_EQ(f.versionTag.font, italic);
        EXPECT_EQ(f.publisher.font, italic);
    }
}

} // namespace
