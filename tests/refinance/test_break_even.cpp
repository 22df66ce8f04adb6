// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// When a refinance pays for itself: the simple and the discounted break-even month of a
// completed Compute, and the cumulative savings the chart draws.
#include "refinance/break_even.h"
#include "refinance/refinance_analysis.h"
#include "refinance/refinance_boxes.h"
#include "tests/support/sample_loans.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using refinance::BreakEven;

// Edit1..Edit7 and Edit13: current rate, proposed rate, balance, payment, new balance, cash
// outlay, proposed life, discount rate.
using Inputs = std::array<std::string, 8>;

Inputs Typed(const sample_loans::Refinance& loan) {
    Inputs typed;
    std::copy(loan.typed.begin(), loan.typed.end(), typed.begin());
    return typed;
}

struct Computed {
    core::Loan loan;
    refinance::RefinanceFigures figures;
    BreakEven breakEven;
};

Computed Compute(const Inputs& inputs) {
    refinance::RefinanceBoxes boxes;
    using Box = refinance::RefinanceBox;
    const Box order[8] = {Box::CurrentRate,  Box::ProposedRate, Box::Balance,
                          Box::Payment,      Box::NewBalance,   Box::CashOutlay,
                          Box::ProposedLife, Box::DiscountRate};
    for (int i = 0; i < 8; ++i) {
        boxes.Type(order[i], inputs[i]);
    }
    Computed c;
    core::WorkCells cells;
    EXPECT_EQ(refinance::ComputeRefinance(boxes, c.loan, cells, c.figures),
              refinance::RefinanceResult::Computed)
        << boxes.message;
    c.breakEven = refinance::BreakEvenOf(c.loan, c.figures);
    return c;
}

// The discounted sums are those of a hand calculation, S(k) = sum of CF(j) / (1 + r/1200)^j,
// to the cent; each expected month lies well clear of its neighbour.
TEST(BreakEven, Months) {
    struct Case {
        const char* tag;
        Inputs inputs;
        std::optional<int> simple;
        std::optional<int> discounted;
    };
    const Case cases[] = {
        // 2000 / 272.38 = 7.34; S(7) = 1862.94, S(8) = 2122.93.
        {sample_loans::kNineIntoSeven.name, Typed(sample_loans::kNineIntoSeven), 8, 8},
        // 19 x 78.90 = 1499.10 < 1500; S(20) = 1491.71, S(21) = 1562.15: discounting costs a
        // month.
        {sample_loans::kEightAndAHalfIntoSixAndAHalf.name,
         Typed(sample_loans::kEightAndAHalfIntoSixAndAHalf), 20, 21},
        {"no outlay", {"9", "7", "80000", "804.62", "80000", "0", "30", "7"}, 0, 0},
        {"an outlay that brings money in",
         {"9", "7", "80000", "804.62", "80000", "-500", "30", "7"},
         0,
         0},
        // 970.62 a month against 804.62: -166.00 for 120 months, then the current loan's full
        // 804.62 until its month 183. S(166) = 1815.35, S(167) = 2119.96.
        {"a dearer payment over a shorter life: paid back only once the new loan ends",
         {"9", "8", "80000", "804.62", "80000", "2000", "10", "7"},
         std::nullopt,
         167},
        // S(182) = 6482.76, S(183) = 6760.30, and 183 is the last month.
        {"discounted break-even in the last month",
         {"9", "8", "80000", "804.62", "80000", "6600", "10", "7"},
         std::nullopt,
         183},
        // -76.24 a month for 183 months, then -880.86 to month 240: never paid back.
        {"a dearer payment over a longer life",
         {"9", "12", "80000", "804.62", "80000", "2000", "20", "7"},
         std::nullopt,
         std::nullopt},
        // 11 months of 34.74 (382.14), then the proposed payment alone in month 12; the simple
        // rule still counts 12 x 34.74 = 416.88 >= 400 there.
        {"simple break-even in the last month",
         {"9", "7", "10000", "900", "10000", "400", "1", "7"},
         12,
         std::nullopt},
        // A proposed life of 0.05 years and a dollar left to pay: no month at all.
        {"no month to recover in",
         {"9", "7", "1", "900", "10000", "1", "0.05", "7"},
         std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const BreakEven b = Compute(c.inputs).breakEven;
        EXPECT_EQ(b.simpleMonth, c.simple);
        EXPECT_EQ(b.discountedMonth, c.discounted);
    }
}

// The chart's curves are the net present value's own months: the discounted sum less the
// outlay ends exactly at NetPresentValue, the plain sum is the undiscounted differences with
// their tails.
TEST(BreakEven, CumulativeSavings) {
    const Computed c = Compute(Typed(sample_loans::kNineIntoSeven));
    const BreakEven& b = c.breakEven;
    ASSERT_EQ(b.plain.size(), 360u);
    ASSERT_EQ(b.discounted.size(), 360u);
    EXPECT_EQ(b.cashOutlay, 2000);
    EXPECT_EQ(core::Real48(b.discounted.back() - b.cashOutlay).value(),
              c.figures.NetPresentValue.value());
    // 183 x 272.38 = 49845.54; then 177 x 532.24 = 94206.48 less.
    EXPECT_NEAR(static_cast<double>(b.plain[182]), 49845.54, 1e-6);
    EXPECT_NEAR(static_cast<double>(b.plain[359]), 49845.54 - 94206.48, 1e-6);
    EXPECT_NEAR(static_cast<double>(b.discounted[7]), 2122.93, 0.005);
    // A discount rate of 0 makes the two curves one.
    const Computed flat = Compute({"9", "7", "80000", "804.62", "80000", "2000", "30", "0"});
    EXPECT_NEAR(static_cast<double>(flat.breakEven.discounted.back()),
                static_cast<double>(flat.breakEven.plain.back()), 0.01);
}

} // namespace
