// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The refinance Compute without a window: validation order and limits, the two sample refinances to
// the cent, the cuts, the net present value's tails, and where each fault stops it.
#include "core/fault.h"
#include "core/number_to_text.h"
#include "refinance/refinance_analysis.h"
#include "refinance/refinance_boxes.h"
#include "tests/support/sample_loans.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::FaultKind;
using core::TColor;
using refinance::RefinanceBoxes;
using refinance::RefinanceResult;
using Box = refinance::RefinanceBox;

// The eight input texts in reading order: Edit1..Edit7, Edit13.
using Inputs = std::array<std::string, 8>;
constexpr Box kInputBoxes[8] = {Box::CurrentRate,  Box::ProposedRate, Box::Balance,
                                Box::Payment,      Box::NewBalance,   Box::CashOutlay,
                                Box::ProposedLife, Box::DiscountRate};

Inputs Typed(const sample_loans::Refinance& sample) {
    Inputs typed;
    std::copy(sample.typed.begin(), sample.typed.end(), typed.begin());
    return typed;
}
const Inputs kNineIntoSeven = Typed(sample_loans::kNineIntoSeven);
const Inputs kEightAndAHalfIntoSixAndAHalf = Typed(sample_loans::kEightAndAHalfIntoSixAndAHalf);

// The inputs with Edit`box`'s text replaced.
Inputs With(Inputs inputs, int box, const std::string& text) {
    for (int i = 0; i < 8; ++i) {
        if (core::BoxNumber(kInputBoxes[i]) == box) {
            inputs[i] = text;
        }
    }
    return inputs;
}

std::string Digits(core::Extended value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17Lg", value);
    return buffer;
}

// Every stored figure, for comparing whole states with a readable difference.
std::string Dump(const core::Loan& l, const refinance::RefinanceFigures& f) {
    std::string text;
    for (const core::Real48 value :
         {l.Rate, l.Amount, l.Life, l.Payment, l.SumOfPayments, f.ProposedRate, f.NewBalance,
          f.CashOutlay, f.ProposedLife, f.DiscountRate, f.ProposedPayment, f.MonthlySavings,
          f.ProposedTotal, f.TotalSavings, f.NetPresentValue}) {
        text += Digits(value) + " ";
    }
    return text;
}

class RefinanceCompute : public ::testing::Test {
protected:
    // Types the inputs as a user would: Edit2's copy lands in Edit13 before Edit13 is typed.
    RefinanceResult Compute(const Inputs& inputs) {
        for (int i = 0; i < 8; ++i) {
            boxes.Type(kInputBoxes[i], inputs[i]);
        }
        return refinance::ComputeRefinance(boxes, loan, cells, figures);
    }
    std::string Box(int n) const { return boxes.texts.at(n - 1); }
    std::string State() const { return Dump(loan, figures); }

    core::Loan loan;
    core::WorkCells cells;
    refinance::RefinanceFigures figures;
    RefinanceBoxes boxes;
};

// Expected figures by hand: 804.62 * 183.24 months, 2000 + 532.24 * 360; 950 * 193.92,
// 1500 + 871.10 * 180 (see tests/support/sample_loans.h).
const struct {
    const sample_loans::Refinance& sample;
    const char* discountRate; // Edit13 afterwards
    const char* sumOfPayments;
    const char* proposedTotal;
} kSampleRefinances[] = {
    {sample_loans::kNineIntoSeven, "      7.00", "147438.57", "193606.40"},
    {sample_loans::kEightAndAHalfIntoSixAndAHalf, "      6.50", "184224.00", "158298.00"},
};

TEST_F(RefinanceCompute, BothSampleRefinancesToTheCent) {
    for (const auto& refinanced : kSampleRefinances) {
        const sample_loans::Refinance& sample = refinanced.sample;
        SCOPED_TRACE(sample.name);
        loan = {};
        figures = {};
        boxes = {};
        const Inputs typed = Typed(sample);
        ASSERT_EQ(Compute(typed), RefinanceResult::Computed);
        const std::array<const char*, 13> shown = {
            sample.shown[0],        sample.shown[1],        sample.shown[2],
            sample.shown[3],        sample.shown[4],        sample.shown[5],
            sample.shown[6],        sample.netPresentValue, sample.monthlySavings,
            sample.totalSavings,    sample.remainingLife,   sample.proposedPayment,
            refinanced.discountRate};
        for (int box = 1; box <= 13; ++box) {
            EXPECT_EQ(Box(box), shown[box - 1]) << "Edit" << box;
        }
        EXPECT_EQ(core::NumberToText(loan.SumOfPayments, 0, 2), refinanced.sumOfPayments);
        EXPECT_EQ(core::NumberToText(figures.ProposedTotal, 0, 2), refinanced.proposedTotal);
        // The shared loan now holds the current loan as typed.
        EXPECT_EQ(loan.Rate.value(), core::Real48(std::stold(typed[0])).value());
        EXPECT_EQ(loan.Amount.value(), core::Real48(std::stold(typed[2])).value());
        EXPECT_EQ(loan.Payment.value(), core::Real48(std::stold(typed[3])).value());
        // The right-aligned texts are read again without complaint, to the same figures.
        const std::string before = State();
        ASSERT_EQ(refinance::ComputeRefinance(boxes, loan, cells, figures),
                  RefinanceResult::Computed);
        EXPECT_EQ(State(), before);
    }
}

// The rewrite order: Edit2's copy reaches Edit13 before Edit13 gets its own value.
TEST_F(RefinanceCompute, BoxesAreWrittenInOrderAndEdit13EndsWithTheDiscountRate) {
    struct Recorder : RefinanceBoxes {
        std::vector<std::string> writes;
        void SetBoxText(refinance::RefinanceBox box, const std::string& text) override {
            writes.push_back("Edit" + std::to_string(core::BoxNumber(box)) + "=" + text);
            RefinanceBoxes::SetBoxText(box, text);
        }
    } recorder;
    const Inputs inputs = With(kNineIntoSeven, 13, "6.5");
    for (int i = 0; i < 8; ++i) {
        recorder.Type(kInputBoxes[i], inputs[i]);
    }
    recorder.writes.clear();
    ASSERT_EQ(refinance::ComputeRefinance(recorder, loan, cells, figures),
              RefinanceResult::Computed);
    const sample_loans::Refinance& sample = sample_loans::kNineIntoSeven;
    const auto write = [](const char* box, const char* text) { return std::string(box) + text; };
    // Edit13 gets Edit2's copy first, the proposed rate as Edit2 shows it.
    const std::vector<std::string> expected{write("Edit12=", sample.proposedPayment),
                                            write("Edit11=", sample.remainingLife),
                                            write("Edit1=", sample.shown[0]),
                                            write("Edit2=", sample.shown[1]),
                                            write("Edit13=", sample.shown[1]),
                                            write("Edit3=", sample.shown[2]),
                                            write("Edit4=", sample.shown[3]),
                                            write("Edit5=", sample.shown[4]),
                                            write("Edit6=", sample.shown[5]),
                                            write("Edit7=", sample.shown[6]),
                                            "Edit13=      6.50",
                                            write("Edit9=", sample.monthlySavings),
                                            write("Edit10=", sample.totalSavings),
                                            recorder.writes.back()};
    EXPECT_EQ(recorder.writes, expected);
    EXPECT_EQ(recorder.texts[12], "      6.50");
    EXPECT_EQ(recorder.writes.back().substr(0, 6), "Edit8=");
}

struct Check {
    const char* tag;
    Inputs inputs;
    // The error box's text, or "" when validation passes.
    const char* message;
    short code;
    std::optional<FaultKind> fault; // when the inputs pass but the arithmetic cannot take them
};

const char* const kMissing = "All active boxes must have entries";

// Each limit passes at its value and fails one cent or hundredth beyond it; the first failing
// box in reading order wins. Rows that pass carry figures the arithmetic can take, except a
// payment of 0, which always ends at the logarithm.
const Check kChecks[] = {
    {"Edit1 empty", With(kNineIntoSeven, 1, ""), kMissing, 1, {}},
    {"Edit2 empty", With(kNineIntoSeven, 2, ""), kMissing, 1, {}},
    {"Edit3 with a thousands separator", With(kNineIntoSeven, 3, "80,000"), kMissing, 1, {}},
    {"Edit4 with a trailing blank",
     With(kNineIntoSeven, 4, kNineIntoSeven[3] + " "),
     kMissing,
     1,
     {}},
    {"Edit5 blanks only", With(kNineIntoSeven, 5, "   "), kMissing, 1, {}},
    {"Edit6 with a dollar sign", With(kNineIntoSeven, 6, "$2000"), kMissing, 1, {}},
    {"Edit7 letters", With(kNineIntoSeven, 7, "thirty"), kMissing, 1, {}},
    {"Edit13 empty", With(kNineIntoSeven, 13, ""), kMissing, 1, {}},
    {"leading blanks accepted", With(kNineIntoSeven, 1, "   9"), "", 0, {}},
    // Checks run box by box, so the rate over 100 is reported before the empty Edit2.
    {"150 in Edit1 with Edit2 empty",
     With(With(kNineIntoSeven, 1, "150"), 2, ""),
     "Current Interest cannot be greater than 100%",
     2,
     {}},
    {"current rate 100 passes", With(With(kNineIntoSeven, 1, "100"), 4, "7000"), "", 0, {}},
    {"current rate 100.01",
     With(kNineIntoSeven, 1, "100.01"),
     "Current Interest cannot be greater than 100%",
     2,
     {}},
    {"proposed rate 100 passes", With(With(kNineIntoSeven, 2, "100"), 13, "7"), "", 0, {}},
    {"proposed rate 100.01",
     With(kNineIntoSeven, 2, "100.01"),
     "Proposed Interest cannot be greater than 100%",
     3,
     {}},
    {"balance 100000000 passes",
     With(With(kNineIntoSeven, 3, "100000000"), 4, "1000000"),
     "",
     0,
     {}},
    {"balance 100000000.01",
     With(kNineIntoSeven, 3, "100000000.01"),
     "Current Balance cannot be greater than $100,000,000",
     4,
     {}},
    {"payment 0 passes the check", With(kNineIntoSeven, 4, "0"), "", 0,
     FaultKind::InvalidOperation},
    {"payment -0.01",
     With(kNineIntoSeven, 4, "-0.01"),
     "Current Payment cannot be negative",
     5,
     {}},
    {"new balance 100000000 passes", With(kNineIntoSeven, 5, "100000000"), "", 0, {}},
    {"new balance 100000000.01",
     With(kNineIntoSeven, 5, "100000000.01"),
     "Proposed Loan Amount cannot be greater than $100,000,000",
     6,
     {}},
    {"outlay equal to the balance passes", With(kNineIntoSeven, 6, "80000"), "", 0, {}},
    {"outlay a cent above the balance",
     With(kNineIntoSeven, 6, "80000.01"),
     "Cash Outlay cannot be greater than Current Balance",
     7,
     {}},
    {"life 50 passes", With(kNineIntoSeven, 7, "50"), "", 0, {}},
    {"life 50.01",
     With(kNineIntoSeven, 7, "50.01"),
     "Proposed Loan Life cannot be greater than 50 years",
     8,
     {}},
    {"discount rate 100 passes", With(kNineIntoSeven, 13, "100"), "", 0, {}},
    {"discount rate 100.01",
     With(kNineIntoSeven, 13, "100.01"),
     "Discount Rate must be less than 100%, use Proposed Interest Rate",
     9,
     {}},
};

TEST_F(RefinanceCompute, ValidationOrderAndInclusiveLimits) {
    for (const Check& check : kChecks) {
        SCOPED_TRACE(check.tag);
        // Earlier results, which a rejected Compute must leave alone.
        loan = {};
        figures = {};
        boxes = {};
        ASSERT_EQ(Compute(kEightAndAHalfIntoSixAndAHalf), RefinanceResult::Computed);
        const std::string earlier = State();
        const RefinanceBoxes shown = boxes;
        for (int i = 0; i < 8; ++i) {
            boxes.Type(kInputBoxes[i], check.inputs[i]);
        }
        const std::array<std::string, 13> typed = boxes.texts;
        boxes.message.clear();
        std::optional<FaultKind> fault;
        RefinanceResult result = RefinanceResult::Rejected;
        try {
            result = refinance::ComputeRefinance(boxes, loan, cells, figures);
        } catch (const core::Fault& stopped) {
            fault = stopped.kind();
        }
        EXPECT_EQ(boxes.message, check.message);
        EXPECT_EQ(fault, check.fault);
        if (*check.message != '\0') {
            EXPECT_EQ(result, RefinanceResult::Rejected);
            EXPECT_EQ(cells.ErrorCode, check.code);
            // Nothing in the window changes but the message; the figures stay as they were.
            EXPECT_EQ(boxes.texts, typed);
            EXPECT_EQ(boxes.colours, shown.colours);
            EXPECT_EQ(State(), earlier);
        } else if (!fault) {
            EXPECT_EQ(result, RefinanceResult::Computed);
            EXPECT_EQ(cells.ErrorCode, 0);
        }
    }
}

// A one-month loan of 100 at 1 % a month pays 101.00 exactly on paper; the stored base
// 1 + 12/12/100 lies a hair above 1.01, so the stored payment lies a hair below 101 and the
// cut to cents drops the cent where rounding would have kept it.
TEST_F(RefinanceCompute, CutToCentsActsOnTheStoredPayment) {
    ASSERT_EQ(Compute({"9", "12", "80000", "804.62", "100", "0", "0.083333333333333333", "7"}),
              RefinanceResult::Computed);
    EXPECT_EQ(Box(12), "$     100.99");
    EXPECT_EQ(figures.ProposedPayment.value(), core::Real48(100.99L).value());
}

TEST_F(RefinanceCompute, NetPresentValueTails) {
    struct Case {
        const char* tag;
        Inputs inputs;
        const char* life;  // Edit11
        const char* value; // Edit8
    };
    const Case cases[] = {
        // Mc = 0 and Mp = 0: the loop never runs and only the outlay counts (its sign turned).
        {"both lives under a month",
         {"9", "7", "0", "804.62", "80000", "-250", "0.05", "7"},
         "      0.00",
         "    250.00"},
        // Undiscounted: 183 * 272.38 - 177 * 532.24 - 2000.
        {"discount rate 0", With(kNineIntoSeven, 13, "0"),
         sample_loans::kNineIntoSeven.remainingLife, " -46360.94"},
        // No balance left: Life 0, and each of the 360 months counts -532.24; undiscounted.
        {"balance 0",
         {"9", "7", "0", "804.62", "80000", "0", "30", "0"},
         "      0.00",
         "-191606.40"},
        // The old payment of 950 counts in months 181 to 193, undiscounted:
        // 180 * 78.90 + 13 * 950 - 1500.
        {"current loan longer", With(kEightAndAHalfIntoSixAndAHalf, 13, "0"), "     16.16",
         "  25052.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        boxes = {};
        ASSERT_EQ(Compute(c.inputs), RefinanceResult::Computed);
        EXPECT_EQ(Box(11), c.life);
        EXPECT_EQ(Box(8), c.value);
    }
}

enum class Stage { Reading, ProposedPayment, RemainingLife, NetPresentValue };

struct FaultCase {
    const char* tag;
    Inputs inputs;
    FaultKind kind;
    Stage stage;
    // Edit11 and Edit9 when the fault comes in the net present value.
    const char* life;
    const char* monthlySavings;
};

const FaultCase kFaults[] = {
    {"proposed rate 0", With(kNineIntoSeven, 2, "0"), FaultKind::InvalidOperation,
     Stage::ProposedPayment, nullptr, nullptr},
    {"proposed life 0", With(kNineIntoSeven, 7, "0"), FaultKind::ZeroDivide, Stage::ProposedPayment,
     nullptr, nullptr},
    {"proposed life and new balance 0", With(With(kNineIntoSeven, 7, "0"), 5, "0"),
     FaultKind::InvalidOperation, Stage::ProposedPayment, nullptr, nullptr},
    {"proposed rate -1200", With(kNineIntoSeven, 2, "-1200"), FaultKind::InvalidOperation,
     Stage::ProposedPayment, nullptr, nullptr},
    {"payment too many cents",
     With(With(With(kNineIntoSeven, 2, "12"), 5, "100000000"), 7, "0.083333333333333333"),
     FaultKind::InvalidOperation, Stage::ProposedPayment, nullptr, nullptr},
    {"current rate 0", With(kNineIntoSeven, 1, "0"), FaultKind::InvalidOperation,
     Stage::RemainingLife, nullptr, nullptr},
    {"payment equal to the interest",
     {"12", "7", "100000", "1000", "80000", "2000", "30", "7"},
     FaultKind::ZeroDivide,
     Stage::RemainingLife,
     nullptr,
     nullptr},
    {"payment and interest 0",
     {"9", "7", "0", "0", "80000", "0", "30", "7"},
     FaultKind::InvalidOperation,
     Stage::RemainingLife,
     nullptr,
     nullptr},
    {"payment below the interest", With(kNineIntoSeven, 4, "599.99"), FaultKind::InvalidOperation,
     Stage::RemainingLife, nullptr, nullptr},
    {"payment 0 with interest", With(kNineIntoSeven, 4, "0"), FaultKind::InvalidOperation,
     Stage::RemainingLife, nullptr, nullptr},
    // About 71 million years: a hundredfold beyond the 32-bit range.
    {"life too many hundredths",
     {"0.00001", "7", "100000000", "0.834", "80000", "2000", "30", "7"},
     FaultKind::InvalidOperation,
     Stage::RemainingLife,
     nullptr,
     nullptr},
    // 3005.73 years: 36068 months do not fit a 16-bit count.
    {"remaining life of 36068 months",
     {"0.01", "7", "100000", "3.21", "80000", "2000", "30", "7"},
     FaultKind::RangeCheck,
     Stage::NetPresentValue,
     "   3005.73",
     "   -529.03"},
    // (13/12)^k passes the largest stored value near k = 1100, before n = 1200.
    {"discount factor overflow",
     {"1", "7", "100000", "131.85", "80000", "2000", "30", "100"},
     FaultKind::Overflow,
     Stage::NetPresentValue,
     "    100.01",
     "   -400.39"},
    // 1200^-13 is below the smallest stored value, so the 13th factor is 0; the savings of
    // one cent keep the earlier terms in range.
    {"discount factor shrinks to 0",
     {"7", "7", "80000", "532.25", "80000", "2000", "30", "-1199"},
     FaultKind::ZeroDivide,
     Stage::NetPresentValue,
     "     29.99",
     "      0.01"},
    {"discount rate -1200", With(kNineIntoSeven, 13, "-1200"), FaultKind::InvalidOperation,
     Stage::NetPresentValue, sample_loans::kNineIntoSeven.remainingLife,
     sample_loans::kNineIntoSeven.monthlySavings},
    {"value beyond the stored range", With(kNineIntoSeven, 5, "1e39"), FaultKind::Overflow,
     Stage::Reading, nullptr, nullptr},
};

// A fault ends Compute where it occurs: what was shown stays shown, nothing after it happens,
// and the figures stay those of the earlier Compute.
TEST_F(RefinanceCompute, FaultStopsAtItsStageAndKeepsTheFigures) {
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.tag);
        loan = {};
        figures = {};
        boxes = {};
        ASSERT_EQ(Compute(kEightAndAHalfIntoSixAndAHalf), RefinanceResult::Computed);
        const std::string earlier = State();
        // As after Exit: results red, Print disabled.
        for (int box : {8, 9, 10}) {
            boxes.colours[box - 1] = TColor::clRed;
        }
        boxes.printEnabled = false;
        for (int i = 0; i < 8; ++i) {
            boxes.Type(kInputBoxes[i], c.inputs[i]);
        }
        try {
            refinance::ComputeRefinance(boxes, loan, cells, figures);
            ADD_FAILURE() << "no fault";
        } catch (const core::Fault& fault) {
            EXPECT_EQ(fault.kind(), c.kind);
        }
        EXPECT_EQ(State(), earlier);
        EXPECT_FALSE(boxes.printEnabled);
        EXPECT_TRUE(boxes.message.empty());
        EXPECT_EQ(Box(8), "  12055.64");
        for (int box : {8, 9, 10}) {
            EXPECT_EQ(boxes.colours[box - 1],
                      c.stage == Stage::Reading ? TColor::clRed : TColor::clWindow);
        }
        switch (c.stage) {
        case Stage::Reading:
        case Stage::ProposedPayment:
            EXPECT_EQ(Box(12), "$     871.10");
            EXPECT_EQ(Box(1), c.inputs[0]);
            break;
        case Stage::RemainingLife:
            // These rows keep the sample's new loan: 80000 at 7 % over 30 years.
            EXPECT_EQ(Box(12), sample_loans::kNineIntoSeven.proposedPayment);
            EXPECT_EQ(Box(11), "     16.16");
            EXPECT_EQ(Box(1), c.inputs[0]);
            break;
        case Stage::NetPresentValue:
            EXPECT_EQ(Box(11), c.life);
            EXPECT_EQ(Box(1), core::BoxText(std::stold(c.inputs[0])));
            EXPECT_EQ(Box(13), core::BoxText(std::stold(c.inputs[7])));
            EXPECT_EQ(Box(9), c.monthlySavings);
            break;
        }
    }
}

TEST(ProposedRateChanged, CopiesEachTextOfEdit2IntoEdit13) {
    RefinanceBoxes boxes;
    std::vector<std::string> copies;
    for (const char* text : {"7", "7.", "7.5"}) {
        boxes.Type(Box::ProposedRate, text);
        copies.push_back(boxes.texts[12]);
    }
    EXPECT_EQ(copies, (std::vector<std::string>{"7", "7.", "7.5"}));
    boxes.Type(Box::DiscountRate, "6");
    EXPECT_EQ(boxes.texts[12], "6");
    boxes.Type(Box::ProposedRate, "7.25");
    EXPECT_EQ(boxes.texts[12], "7.25");
}

} // namespace
