// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The printer as a text device: where each piece lands, how high lines are, when pages
// break, and which font a job begins with.
#include "core/fault.h"
#include "core/product.h"
#include "fake_page_device.h"
#include "payoff/payoff_report.h"
#include "refinance/refinance_report.h"
#include "reports/font_description.h"
#include "reports/new_mortgage_report.h"
#include "reports/text_device.h"
#include "schedules/amortization_report.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using reports::FontDescription;
using reports::TextDevice;
using reports_test::FakePageDevice;

const FontDescription kFont20{"Test", 20}; // characters 10 wide, texts 20 high
const FontDescription kFont10{"Test", 10}; // characters 5 wide, texts 10 high

struct Placed {
    int page;
    int x;
    int y;
    std::string text;
    bool operator==(const Placed&) const = default;
};

std::vector<Placed> PlacedOf(const FakePageDevice& page) {
    std::vector<Placed> placed;
    for (const auto& drawn : page.drawn) {
        placed.push_back({drawn.page, drawn.x, drawn.y, drawn.text});
    }
    return placed;
}

std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "{page " << p.page << ", " << p.x << ", " << p.y << ", '" << p.text << "'}";
}

TEST(TextDevice, PiecesRunOnAndWrapAtTheRightEdge) {
    struct Case {
        const char* what;
        std::vector<std::string> statements; // written one after the other on one line
        std::vector<Placed> expected;
        int endX;
    };
    // Page 100 wide, characters 10 wide: ten characters fit on a line; a wrapped line is
    // 20 + 2 high.
    const std::vector<Case> cases = {
        {"a piece that fills the line exactly stays on it",
         {"0123456789"},
         {{1, 0, 0, "0123456789"}},
         100},
        {"pieces follow each other by their widths",
         {"ab", "cde"},
         {{1, 0, 0, "ab"}, {1, 20, 0, "cde"}},
         50},
        {"the cut comes after the last character that fits",
         {"abc", "0123456789"},
         {{1, 0, 0, "abc"}, {1, 30, 0, "0123456"}, {1, 0, 22, "789"}},
         30},
        {"a long piece runs on over several lines",
         {"abcdefghijklmnopqrstuvwxy"},
         {{1, 0, 0, "abcdefghij"}, {1, 0, 22, "klmnopqrst"}, {1, 0, 44, "uvwxy"}},
         50},
        {"a piece at the very edge starts the next line",
         {"0123456789", "xy"},
         {{1, 0, 0, "0123456789"}, {1, 0, 22, "xy"}},
         20},
        {"blanks are characters like any other",
         {"     ", "     x"},
         {{1, 0, 0, "     "}, {1, 50, 0, "     "}, {1, 0, 22, "x"}},
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakePageDevice page(100, 10000);
        FontDescription font = kFont20;
        TextDevice device(page, font);
        device.Begin();
        for (const std::string& statement : c.statements) {
            device.Write(statement);
        }
        EXPECT_EQ(PlacedOf(page), c.expected);
        EXPECT_EQ(device.X(), c.endX);
    }
}

TEST(TextDevice, ACharacterWiderThanThePageStillMovesOn) {
    FakePageDevice page(5, 10000);
    FontDescription font = kFont20;
    TextDevice device(page, font);
    device.Begin();
    device.Write("ab");
    EXPECT_EQ(PlacedOf(page), (std::vector<Placed>{{1, 0, 0, "a"}, {1, 0, 22, "b"}}));
}

TEST(TextDevice, LineHeights) {
    FakePageDevice page(10000, 10000);
    FontDescription font{"Test", 13};
    TextDevice device(page, font);
    device.Begin();

    device.EndLine(); // empty: one character of the current font
    EXPECT_EQ(device.Y(), 13);

    device.SetFont({"Test", 16});
    device.Write("small");
    device.SetFont({"Test", 27});
    device.Write("tall");
    device.SetFont({"Test", 13});
    device.EndLine(); // the tallest piece, not the font at the line end, plus 2
    EXPECT_EQ(device.Y(), 13 + 29);
    EXPECT_EQ(device.X(), 0);

    device.WriteLine({"   "}); // a line of blanks is a line with text
    EXPECT_EQ(device.Y(), 13 + 29 + 15);

    device.SetFont({"Test", 19});
    device.WriteLine();
    EXPECT_EQ(device.Y(), 13 + 29 + 15 + 19);
}

TEST(TextDevice, PageBreakRule) {
    struct Case {
        const char* what;
        int pageHeight;
        bool withText;
        int linesOnFirstPage;
    };
    // Lines of text are 10 + 2 high and need room for two more below them; empty lines are
    // 10 high and only have to stay within the page.
    const std::vector<Case> cases = {
        {"text: 72 is not beyond 96 - 24, 84 is", 96, true, 7},
        {"text: 72 is beyond 95 - 24", 95, true, 6},
        {"empty: 100 is not beyond 100, 110 is", 100, false, 11},
        {"empty: 100 is beyond 99", 99, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakePageDevice page(10000, c.pageHeight);
        FontDescription font = kFont10;
        TextDevice device(page, font);
        device.Begin();
        int lines = 0;
        while (page.events.size() == 1 && lines < 100) {
            if (c.withText) {
                device.WriteLine({"x"});
            } else {
                device.WriteLine();
            }
            ++lines;
        }
        EXPECT_EQ(lines, c.linesOnFirstPage);
        EXPECT_EQ(page.events.back(), "new page");
        EXPECT_EQ(device.Y(), 0);
        device.WriteLine({"next"});
        EXPECT_EQ(PlacedOf(page).back(), (Placed{2, 0, 0, "next"}));
    }
}

TEST(TextDevice, AWrapCanBreakThePage) {
    FakePageDevice page(100, 70); // text lines 22 high: a break once y exceeds 70 - 44
    FontDescription font = kFont20;
    TextDevice device(page, font);
    device.Begin();
    device.Write("0123456789abcdefghijKLM");
    EXPECT_EQ(
        PlacedOf(page),
        (std::vector<Placed>{{1, 0, 0, "0123456789"}, {1, 0, 22, "abcdefghij"}, {2, 0, 0, "KLM"}}));
}

// Lines of text 10 + 2 high on a page 96 high: a line that ends beyond 96 - 24 breaks the
// page, so seven lines fit from the top and n more fit from y when y + (n + 1) * 12 <= 96.
TEST(TextDevice, KeepTogether) {
    struct Case {
        const char* what;
        int linesBefore;
        int keep;
        bool breaks;
    };
    const std::vector<Case> cases = {
        {"a page with nothing on it never breaks", 0, 50, false},
        {"two lines after five fit: the last ends at 84", 5, 2, false},
        {"three lines after five do not", 5, 3, true},
        {"one line after six fits", 6, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakePageDevice page(10000, 96);
        FontDescription font = kFont10;
        TextDevice device(page, font);
        device.Begin();
        for (int line = 0; line < c.linesBefore; ++line) {
            device.WriteLine({"x"});
        }
        EXPECT_EQ(device.KeepTogether(c.keep), c.breaks);
        EXPECT_EQ(device.PageNumber(), c.breaks ? 2 : 1);
        // What does not break here fits: the lines kept stay on one page.
        for (int line = 0; line < c.keep && line < 7; ++line) {
            device.WriteLine({"kept"});
        }
        EXPECT_EQ(page.drawn.back().page, c.breaks ? 2 : 1);
    }
}

TEST(TextDevice, APageHeadingTopsEveryNewPageInItsOwnFont) {
    FakePageDevice page(10000, 96);
    FontDescription font = kFont10;
    TextDevice device(page, font);
    device.Begin();
    std::vector<int> headed;
    device.SetPageHeading([&](reports::ReportWriter& out, int number) {
        headed.push_back(number);
        out.SetFont(kFont20);
        out.WriteLine({"Page " + std::to_string(number)});
    });
    for (int line = 0; line < 14; ++line) {
        device.WriteLine({"row"});
    }
    EXPECT_TRUE(device.KeepTogether(10)); // the heading comes with the page it starts
    device.SetPageHeading(nullptr);
    device.WriteLine({"after"});
    while (device.PageNumber() < 5) {
        device.WriteLine({"unheaded"});
    }
    device.WriteLine({"unheaded"});
    EXPECT_EQ(headed, (std::vector<int>{2, 3, 4}));
    std::vector<Placed> tops;
    for (const auto& drawn : page.drawn) {
        if (drawn.y == 0) {
            tops.push_back({drawn.page, drawn.x, drawn.y, drawn.text});
            EXPECT_EQ(drawn.font, drawn.text.starts_with("Page") ? kFont20 : kFont10);
        }
    }
    // Seven rows on page 1; the heading (20 + 2 high) leaves room for five on page 2, and two
    // are left for page 3, which cannot keep ten more.
    EXPECT_EQ(tops, (std::vector<Placed>{{1, 0, 0, "row"},
                                         {2, 0, 0, "Page 2"},
                                         {3, 0, 0, "Page 3"},
                                         {4, 0, 0, "Page 4"},
                                         {5, 0, 0, "unheaded"}}));
    EXPECT_EQ(font, kFont10);
}

// A heading taller than a page breaks it without heading the page it breaks to again.
TEST(TextDevice, AHeadingTallerThanAPageDoesNotHeadItself) {
    FakePageDevice page(10000, 50);
    FontDescription font = kFont10;
    TextDevice device(page, font);
    device.Begin();
    int headings = 0;
    device.SetPageHeading([&](reports::ReportWriter& out, int) {
        ++headings;
        for (int line = 0; line < 6; ++line) {
            out.WriteLine({"heading"});
        }
    });
    for (int line = 0; line < 3; ++line) {
        device.WriteLine({"x"});
    }
    // Three rows fill page 1; the heading's six lines take pages 2 and 3, unheaded.
    EXPECT_EQ(headings, 1);
    EXPECT_EQ(device.PageNumber(), 4);
}

TEST(TextDevice, JobFrame) {
    FakePageDevice page(1000, 1000);
    FontDescription font = kFont10;
    TextDevice device(page, font);
    EXPECT_THROW(device.Write("x"), std::logic_error);
    device.Begin();
    EXPECT_TRUE(device.IsOpen());
    device.WriteLine({"x"});
    device.End();
    EXPECT_FALSE(device.IsOpen());
    device.Begin();
    device.WriteLine({"y"});
    device.Abort();
    device.Abort(); // a discarded job is discarded once
    EXPECT_EQ(page.events, (std::vector<std::string>{"begin ''", "end", "begin ''", "abort"}));
}

TEST(TextDevice, TheFontCarriesOverFromOneJobToTheNext) {
    FontDescription printerFont = reports::DefaultPrinterFont();
    {
        FakePageDevice page(1000, 1000);
        TextDevice device(page, printerFont);
        device.Begin();
        device.WriteLine();
        EXPECT_EQ(device.Y(), printerFont.pixelSize);
        device.SetFont({"Last", 21});
        device.WriteLine({"x"});
        device.End();
    }
    EXPECT_EQ(printerFont, (FontDescription{"Last", 21}));
    FakePageDevice page(1000, 1000);
    TextDevice device(page, printerFont);
    device.Begin();
    device.WriteLine();
    EXPECT_EQ(device.Y(), 21);
}

// A report's four leading empty lines are as high as a character of the font the previous
// report of the run ended in: small italic after the summaries, fixed after a schedule.
TEST(TextDevice, ReportsBeginInTheFontThePreviousOneLeft) {
    FontDescription printerFont{"Start", 30};
    core::Loan loan;
    schedules::ScheduleGlobals schedule;
    refinance::RefinanceFigures refinanceFigures;
    payoff::PayoffFigures payoffFigures;
    struct Run {
        const char* what;
        std::function<void(reports::ReportWriter&)> report;
        int firstTextY;
    };
    const std::vector<Run> runs = {
        {"first report, in the run's starting font",
         [&](auto& out) { reports::WriteNewMortgageReport(out, loan); }, 4 * 30},
        {"after the new-mortgage report: small italic",
         [&](auto& out) { payoff::WritePayoffReport(out, loan, payoffFigures); }, 4 * 13},
        {"after the pay-off report: small italic",
         [&](auto& out) { schedules::WriteAmortizationReport(out, loan, schedule); }, 4 * 13},
        {"after the amortization report: fixed",
         [&](auto& out) { refinance::WriteRefinanceReport(out, loan, refinanceFigures); }, 4 * 16},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.what);
        FakePageDevice page(100000, 100000);
        TextDevice device(page, printerFont);
        device.Begin();
        run.report(device);
        device.End();
        ASSERT_FALSE(page.drawn.empty());
        EXPECT_EQ(page.drawn.front().y, run.firstTextY);
    }
}

// Title lines on the device: form A indents by title-font blanks, form B by fixed-font
// blanks; the version tag follows the name on the same line, which is as high as the title.
TEST(TextDevice, TitleLinesAndColumnsOnThePage) {
    core::Loan loan;
    loan.Payment = 734.5;
    FontDescription printerFont{"Start", 10};

    FakePageDevice formA(100000, 100000);
    TextDevice device(formA, printerFont);
    device.Begin();
    reports::WriteNewMortgageReport(device, loan);
    device.End();
    // Title font characters are 13 wide, the small italic 6, the fixed 8.
    EXPECT_EQ(PlacedOf(formA).at(0), (Placed{1, 0, 40, std::string(34, ' ') + "Quorvel"}));
    EXPECT_EQ(PlacedOf(formA).at(1),
              (Placed{1, 41 * 13, 40, std::string("  ") + core::kVersionTag}));
    // Rows 6 to 9 are small italic empty lines below a line 27 + 2 high.
    const auto& payment = formA.drawn.at(2);
    EXPECT_EQ(payment.y, 40 + 29 + 4 * 13);
    EXPECT_EQ(payment.x + 8 * static_cast<int>(payment.text.size()), 63 * 8);

    FakePageDevice formB(100000, 100000);
    TextDevice deviceB(formB, printerFont);
    deviceB.Begin();
    payoff::WritePayoffReport(deviceB, loan, payoff::PayoffFigures{});
    deviceB.End();
    EXPECT_EQ(PlacedOf(formB).at(0), (Placed{1, 0, 52, std::string(25, ' ')}));
    EXPECT_EQ(PlacedOf(formB).at(1), (Placed{1, 25 * 8, 52, "Quorvel"}));
    EXPECT_EQ(PlacedOf(formB).at(2),
              (Placed{1, 25 * 8 + 7 * 13, 52, std::string("  ") + core::kVersionTag}));
    EXPECT_EQ(formB.drawn.at(3).y, 52 + 29 + 3 * 16); // rows 6 to 8 in the fixed font
}

} // namespace

namespace {

TEST(PrintJob, AReportThatStopsIsDiscarded) {
    FakePageDevice page(1000, 1000);
    FontDescription font = kFont10;
    EXPECT_THROW(reports::RunJob(page, font,
                                 [](reports::ReportWriter& out) {
                                     out.WriteLine({"half"});
                                     throw core::Fault(core::FaultKind::RangeCheck);
                                 }),
                 core::Fault);
    EXPECT_EQ(page.events, (std::vector<std::string>{"begin ''", "abort"}));
    reports::RunJob(page, font, [](reports::ReportWriter& out) { out.WriteLine({"next"}); });
    EXPECT_EQ(page.events.back(), "end");
}

} // namespace
