// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The pay-off Compute without a window: "8 % with 28 % tax and 20 % on gains", the limits in
// reading order, the 99.9 limit at stored precision, and what a rejected or stopped Compute leaves
// behind.
#include "core/fault.h"
#include "payoff/payoff_analysis.h"
#include "payoff/payoff_boxes.h"
#include "tests/support/sample_loans.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using Box = payoff::PayoffBox;

using core::FaultKind;
using payoff::PayoffBoxes;
using payoff::PayoffResult;

// The texts go into the boxes unparsed, so a case can hold blanks, commas or nothing at all and
// leave the reading to Compute.
struct Typed {
    std::string rate, marginal, capitalGains; // Edit3, Edit5, Edit6
};

// Joins the loan's figures and the pay-off's rates into one string, so that a single comparison
// before and after a Compute shows whether any of them changed. 17 significant digits are printed
// because a change too small for the boxes' two decimals must still alter the string. The L in
// each format needs a long double argument, so the type that value() returns and the formats have
// to change together.
std::string State(const core::Loan& loan, const payoff::PayoffFigures& f) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "%.17Lg %.17Lg %.17Lg %.17Lg %.17Lg %.17Lg %.17Lg %.17Lg",
                  loan.Rate.value(), loan.Amount.value(), loan.Life.value(), loan.Payment.value(),
                  loan.SumOfPayments.value(), f.MarginalTaxRate.value(),
                  f.CapitalGainsTaxRate.value(), f.BreakevenRate.value());
    return buffer;
}

// Googletest builds a new fixture for each TEST_F, but the cases looped over inside one test share
// it: loan, cells and figures carry over from case to case unless the loop sets them again.
class PayoffCompute : public ::testing::Test {
protected:
    // Fills only the three input boxes and then computes. The breakeven text, the message and the
    // Print flag stay as the previous step left them, which is what the rejection and fault tests
    // rely on.
    PayoffResult Compute(const Typed& typed) {
        boxes.texts[Box::Rate] = typed.rate;
        boxes.texts[Box::MarginalTaxRate] = typed.marginal;
        boxes.texts[Box::CapitalGainsTaxRate] = typed.capitalGains;
        return payoff::ComputePayoff(boxes, loan, cells, figures);
    }

    core::Loan loan;
    core::WorkCells cells;
    payoff::PayoffFigures figures;
    PayoffBoxes boxes;
};

TEST_F(PayoffCompute, Computes) {
    struct Case {
        const char* tag;
        Typed typed;
        // Texts expected after Compute. The inputs are expected back as rewritten text too,
        // right-aligned in ten characters with two decimals, so "8" becomes six blanks and "8.00".
        const char* shown[4]; // Edit3, Edit5, Edit6, Edit7
    };
    const Case cases[] = {
        // 8 * 0.72 / 0.8.
        {sample_loans::kEightPercentTaxed.name,
         {sample_loans::kEightPercentTaxed.rate, sample_loans::kEightPercentTaxed.marginalTax,
          sample_loans::kEightPercentTaxed.capitalGains},
         {"      8.00", "     28.00", "     20.00", sample_loans::kEightPercentTaxed.breakeven}},
        // 99.9 is stored a hair above 99.9 and still passes: 5.76 / 0.001, a hair more.
        {"capital gains 99.9",
         {"8", "28", "99.9"},
         {"      8.00", "     28.00", "     99.90", "   5760.00"}},
        {"marginal 100",
         {"8", "100", "20"},
         {"      8.00", "    100.00", "     20.00", "      0.00"}},
        {"rate 100", {"100", "28", "20"}, {"    100.00", "     28.00", "     20.00", "     90.00"}},
        {"leading blanks",
         {"  8.5", "28", "20"},
         {"      8.50", "     28.00", "     20.00", "      7.65"}},
        // No lower limits: -10 % gains tax gives 5.76 / 1.1.
        {"negative rates",
         {"8", "28", "-10"},
         {"      8.00", "     28.00", "    -10.00", "      5.24"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Fresh boxes keep one case's texts and message from passing for the next one's result.
        // The loan and the figures are not reset here.
        boxes = {};
        ASSERT_EQ(Compute(c.typed), PayoffResult::Computed);
        EXPECT_EQ(boxes.texts[Box::Rate], c.shown[0]);
        EXPECT_EQ(boxes.texts[Box::MarginalTaxRate], c.shown[1]);
        EXPECT_EQ(boxes.texts[Box::CapitalGainsTaxRate], c.shown[2]);
        EXPECT_EQ(boxes.texts[Box::BreakevenRate], c.shown[3]);
        EXPECT_TRUE(boxes.printEnabled);
        EXPECT_TRUE(boxes.message.empty());
    }
    // Reads the rate left by the last case, which types 8. A case added at the end with another
    // rate changes the value expected here.
    EXPECT_EQ(loan.Rate.value(), core::Real48(8).value());
}

// A typed 8.125 counts in full the first time; the next Compute reads the shown 8.13.
TEST_F(PayoffCompute, SecondComputeReadsTheRewrittenTexts) {
    ASSERT_EQ(Compute({"8.125", "28", "20"}), PayoffResult::Computed);
    EXPECT_EQ(boxes.texts[Box::BreakevenRate], "      7.31"); // 8.125 * 0.9 = 7.3125
    // Called directly because the fixture's Compute would type 8.125 again; the point is to read
    // the text "8.13" that the first call left in the box.
    ASSERT_EQ(payoff::ComputePayoff(boxes, loan, cells, figures), PayoffResult::Computed);
    EXPECT_EQ(boxes.texts[Box::BreakevenRate], "      7.32"); // 8.13 * 0.9 = 7.317
}

// Cases that fail at one box leave later boxes empty to pin the order: "100.01" with two empty
// boxes gives code 2, not 1, so the rate's limit is checked before the marginal rate is even read.
TEST_F(PayoffCompute, RejectsTheFirstFailingBox) {
    const char* const kMissing = "All active boxes must have values";
    struct Case {
        const char* tag;
        Typed typed;
        const char* message;
        short code;
    };
    const Case cases[] = {
        {"all empty", {"", "", ""}, kMissing, 1},
        {"rate with a trailing blank", {"8.5 ", "28", "20"}, kMissing, 1},
        {"rate with a comma", {"8,5", "28", "20"}, kMissing, 1},
        {"rate with a percent sign", {"8%", "28", "20"}, kMissing, 1},
        {"marginal empty", {"8", "", "20"}, kMissing, 1},
        {"capital gains empty", {"8", "28", ""}, kMissing, 1},
        {"rate 100.01", {"100.01", "", ""}, "Interest cannot be greater than 100%", 2},
        {"marginal 100.01", {"8", "100.01", ""}, "Tax rate cannot be greater than 100%", 3},
        {"capital gains 99.91",
         {"8", "28", "99.91"},
         "Capital Gains Tax Rate cannot be greater than 99.9%",
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        boxes = {};
        // A successful Compute first gives the loan, the figures and Edit7 known values, 9 * 0.7 /
        // 0.85 = 7.41, so that a rejected Compute which cleared or overwrote them would be
        // noticed.
        ASSERT_EQ(Compute({"9", "30", "15"}), PayoffResult::Computed);
        const std::string earlier = State(loan, figures);
        const std::string shownBreakeven = boxes.texts[Box::BreakevenRate];
        // Switched off by hand, since the successful Compute has just enabled it; otherwise a
        // rejected Compute that enabled Print would go unseen.
        boxes.printEnabled = false;
        EXPECT_EQ(Compute(c.typed), PayoffResult::Rejected);
        EXPECT_EQ(boxes.message, c.message);
        EXPECT_EQ(cells.ErrorCode, c.code);
        // The boxes keep the typed texts; Edit7, the rates and Print stay as they were.
        EXPECT_EQ(boxes.texts[Box::Rate], c.typed.rate);
        EXPECT_EQ(boxes.texts[Box::BreakevenRate], shownBreakeven);
        EXPECT_EQ(State(loan, figures), earlier);
        EXPECT_FALSE(boxes.printEnabled);
    }
}

// The two cases stop at different stages. 1e39 cannot be stored, so reading the marginal rate
// faults while the boxes still hold the typed texts. -1e38 can be stored, so all three boxes are
// rewritten before the division by 0.001 overflows. In both, the loan and the figures keep the
// earlier values, so a rewritten box does not mean a stored rate.
TEST_F(PayoffCompute, FaultKeepsTheRatesAndWhatWasShown) {
    struct Case {
        const char* tag;
        Typed typed;
        bool rewritten; // the three input boxes show their stored values
    };
    const Case cases[] = {
        {"marginal beyond the stored range", {"8", "1e39", "20"}, false},
        // (1 + 10^36) * 8 / 0.001 is beyond the stored range.
        {"breakeven beyond the stored range", {"8", "-1e38", "99.9"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        boxes = {};
        ASSERT_EQ(Compute({"9", "30", "15"}), PayoffResult::Computed);
        const std::string earlier = State(loan, figures);
        boxes.printEnabled = false;
        // Stays empty when nothing is thrown, and an empty optional is unequal to Overflow, so a
        // Compute that finishes normally fails the comparison below.
        std::optional<FaultKind> fault;
        try {
            Compute(c.typed);
        } catch (const core::Fault& stopped) {
            fault = stopped.kind();
        }
        EXPECT_EQ(fault, FaultKind::Overflow);
        EXPECT_EQ(State(loan, figures), earlier);
        // Only the rate box is compared. It tells the stages apart: "8" as typed when reading
        // failed, the ten-character "8.00" when the fault came after the rewriting.
        EXPECT_EQ(boxes.texts[Box::Rate], c.rewritten ? "      8.00" : c.typed.rate);
        EXPECT_EQ(boxes.texts[Box::BreakevenRate], "      7.41"); // 9 * 0.7 / 0.85
        EXPECT_FALSE(boxes.printEnabled);
        // A fault reaches the caller as an exception only; the message box text is used for
        // rejected input.
        EXPECT_TRUE(boxes.message.empty());
    }
}

} // namespace
