// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "core/new_mortgage_solver.h"
#include "core/number_to_text.h"
#include "tests/core/fault_of.h"
#include "tests/core/recording_new_mortgage_view.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using core::Extended;
using core::SolveResult;
using core::Unknown;
using core_test::RecordingNewMortgageView;
using namespace core_test;

// Each text that does not convert gives this one message, whichever box it is in; the four below
// belong to the limits of one box each.
const char* const kEntries = "All three missing values must have entries";
const char* const kPaymentMessage = "Payment must be greater than $0";
const char* const kAmountMessage = "Loan Amount must be less than $10,000,000";
const char* const kRateMessage = "Interest Rate must NOT be greater than 100%";
const char* const kLifeMessage = "Life of Loan must NOT be greater than 50 years";

// The text a box held before this Compute; the unknown's box holds it too and is never read.
const char* const kOld = "old";

using Texts = std::array<std::string, 4>; // Edit1..Edit4 as typed
using Boxes = std::array<std::string, 5>; // Edit1..Edit5

// Relies on the enumerator values being the box numbers. None has no box, and no table row passes
// it here.
int BoxOf(Unknown unknown) {
    return static_cast<int>(unknown); // Payment 1, Amount 2, Rate 3, Life 4
}

// The known boxes each unknown reads, in order.
std::vector<int> ReadOrder(Unknown unknown) {
    // There is no default label, so a compiler can warn when an enumerator is added without a read
    // order.
    switch (unknown) {
    case Unknown::Payment:
        return {2, 3, 4};
    case Unknown::Amount:
        return {1, 3, 4};
    case Unknown::Rate:
        return {1, 2, 4};
    case Unknown::Life:
        return {1, 2, 3};
    case Unknown::None:
        break;
    }
    return {};
}

// Builds the lines in the form the recording view logs them: for Payment "read 2", "read 3", "read
// 4". Each test starts its expected log from this.
std::vector<std::string> Reads(Unknown unknown) {
    std::vector<std::string> log;
    for (const int box : ReadOrder(unknown)) {
        log.push_back("read " + std::to_string(box));
    }
    return log;
}

// Each TEST_F gets a fresh fixture, but the rows looped over inside one test share its loan and
// cells, so a row starts from whatever the row before it left.
class SolveNewMortgageTest : public ::testing::Test {
protected:
    // A loan that an earlier Compute left behind, with figures no row produces.
    void SetUp() override {
        loan.Payment = 111.11L;
        loan.Amount = 22222.22L;
        loan.Rate = 3.33L;
        loan.Life = 4.44L;
        loan.SumOfPayments = 5920.1L;
        // Copied after the stores, so later comparisons set one rounded value against another;
        // 111.11 itself has no exact binary form.
        before = loan;
    }

    // Passes the same loan and cells on each call, which lets a test inspect them afterwards and
    // run a second Compute on what the first one left.
    core::SolveOutcome Solve(Unknown unknown, RecordingNewMortgageView& view) {
        return core::SolveNewMortgage(unknown, view, loan, cells, search);
    }

    // Compares exactly. The copy is taken in SetUp alone, so this holds only as long as no Solve
    // in the same test has succeeded.
    void ExpectLoanAsBefore() const {
        EXPECT_EQ(loan.Payment.value(), before.Payment.value());
        EXPECT_EQ(loan.Amount.value(), before.Amount.value());
        EXPECT_EQ(loan.Rate.value(), before.Rate.value());
        EXPECT_EQ(loan.Life.value(), before.Life.value());
        EXPECT_EQ(loan.SumOfPayments.value(), before.SumOfPayments.value());
    }

    core::Loan loan;
    core::Loan before;
    core::WorkCells cells;
    // Outlives the call, so a test can look at the last trial rate after a search that gave up.
    core::RateSearchCells search;
};

// The fifth text stands for a sum left by an earlier Compute. Rejected and stopped runs must leave
// it as it is.
RecordingNewMortgageView ViewWith(const Texts& texts) {
    return RecordingNewMortgageView({texts[0], texts[1], texts[2], texts[3], " 276808.85"});
}

struct SolvedCase {
    const char* tag;
    Unknown unknown;
    Texts typed;
    // The padded texts of all five boxes. The sum comes from the stored payment, not the shown
    // one: 768.9134836 * 360 gives 276808.85, while a typed 768.91 gives 276807.60.
    Boxes shown;
    Extended unknownValue; // the stored result, to the tolerance below
    int iterations;        // of the rate search; 0 for the other unknowns
};

// Gives access to the stored value behind the rounded box text, for example 99999.5469488 where
// Edit2 shows 99999.55.
Extended StoredUnknown(const core::Loan& loan, Unknown unknown) {
    switch (unknown) {
    case Unknown::Payment:
        return loan.Payment;
    case Unknown::Amount:
        return loan.Amount;
    case Unknown::Rate:
        return loan.Rate;
    case Unknown::Life:
        return loan.Life;
    case Unknown::None:
        break;
    }
    return 0;
}

// Stored results from a hand calculation with exact 40-bit stores.
const SolvedCase kSolvedCases[] = {
    {"payment of 100000 at 8.5 % over 30 years",
     Unknown::Payment,
     {kOld, "100000", "8.5", "30"},
     {"    768.91", " 100000.00", "      8.50", "     30.00", " 276808.85"},
     768.9134836L,
     0},
    {"amount for 768.91 at 8.5 % over 30 years",
     Unknown::Amount,
     {"768.91", kOld, "8.5", "30"},
     {"    768.91", "  99999.55", "      8.50", "     30.00", " 276807.60"},
     99999.5469488L,
     0},
    {"rate for 768.91 on 100000 over 30 years settles in four iterations",
     Unknown::Rate,
     {"768.91", "100000", kOld, "30"},
     {"    768.91", " 100000.00", "      8.50", "     30.00", " 276807.60"},
     8.4999435L,
     4},
    {"a payment below the amount over the life gives a negative rate",
     Unknown::Rate,
     {"250", "100000", kOld, "30"},
     {"    250.00", " 100000.00", "     -0.69", "     30.00", "  90000.00"},
     -0.6884560L,
     12},
    {"life for 768.91 on 100000 at 8.5 %",
     Unknown::Life,
     {"768.91", "100000", "8.5", kOld},
     {"    768.91", " 100000.00", "      8.50", "     30.00", " 276813.37"},
     30.0006254L,
     0},
    {"life for 1000 on 100000 at 6 %",
     Unknown::Life,
     {"1000", "100000", "6", kOld},
     {"   1000.00", " 100000.00", "      6.00", "     11.58", " 138975.72"},
     11.5813101L,
     0},
    {"every limit itself is accepted; the sum is a 12-character text",
     Unknown::Payment,
     {kOld, "10000000", "100", "50"},
     {" 833333.33", "10000000.00", "    100.00", "     50.00", "500000000.00"},
     833333.333333L,
     0},
    {"a life of 0 gives an amount of 0 without a fault",
     Unknown::Amount,
     {"100", kOld, "8.5", "0"},
     {"    100.00", "      0.00", "      8.50", "      0.00", "      0.00"},
     0,
     0},
    {"typed blanks in front are skipped",
     Unknown::Payment,
     {kOld, "  100000", " 8.5", "     30.00"},
     {"    768.91", " 100000.00", "      8.50", "     30.00", " 276808.85"},
     768.9134836L,
     0},
};

// Effects in order: the known boxes read, the unknown's box made clWindow, Edit1 to Edit5
// written, then the result buttons (Button1, Button5 and Button6) enabled.
TEST_F(SolveNewMortgageTest, EachUnknownShowsEveryBoxInOrder) {
    // The loan is not reset between rows, so each row also has to replace the figures of the one
    // before.
    for (const SolvedCase& row : kSolvedCases) {
        SCOPED_TRACE(row.tag);
        RecordingNewMortgageView view = ViewWith(row.typed);
        const core::SolveOutcome outcome = Solve(row.unknown, view);
        EXPECT_EQ(outcome.result, SolveResult::Solved);
        EXPECT_EQ(outcome.iterations, row.iterations);
        // For an unknown Rate the full list is read 1, read 2, read 4, colour 3, text 1 to text 5
        // and enable results: ten lines.
        std::vector<std::string> expected = Reads(row.unknown);
        expected.push_back("colour " + std::to_string(BoxOf(row.unknown)) + " clWindow");
        for (int box = 1; box <= 5; ++box) {
            // The quotes make the padding part of the comparison, so a text with one blank too few
            // fails.
            expected.push_back("text " + std::to_string(box) + " '" +
                               row.shown[static_cast<std::size_t>(box - 1)] + "'");
        }
        expected.push_back("enable results");
        // Comparing the whole log catches extra and reordered operations as well as missing ones,
        // including a read of the unknown's own box.
        EXPECT_EQ(view.log, expected);
        // The tolerance is far finer than the two decimals of a box, so an error that rounding
        // would hide on the window still shows here.
        EXPECT_NEAR(StoredUnknown(loan, row.unknown), row.unknownValue, 5e-7L);
        // Ties the stored sum to the text in Edit5; the log alone would not show that the loan
        // received it.
        EXPECT_EQ(core::BoxText(loan.SumOfPayments), row.shown[4]);
        EXPECT_EQ(cells.ErrorCode, 0);
        EXPECT_EQ(cells.ValCode, 0);
    }
}

struct RejectedCase {
    const char* tag;
    Unknown unknown;
    Texts typed;
    // Box n sets 2n - 1 when its text does not convert and 2n when its value breaks the limit, so
    // the life in box 4 gives 7 or 8. A later failure replaces an earlier one.
    short code;
    const char* message;
    // The position at which conversion stopped, or 0 on success: 3 for the blank in "30 " and 1
    // for an empty text. Each box read replaces it, so "abc" as payment still ends with 0 once the
    // life has converted.
    int valCode; // of the last box read
};

// The limits see the stored value: 1e-40 lies below the smallest Real48, becomes 0 and fails as a
// payment of 0. The last rows combine two or more boxes to show which code survives: a payment of
// 0 sets 2, then a life of 51 sets 8.
const RejectedCase kRejectedCases[] = {
    {"payment does not convert", Unknown::Amount, {"abc", kOld, "8.5", "30"}, 1, kEntries, 0},
    {"a payment of 0", Unknown::Amount, {"0", kOld, "8.5", "30"}, 2, kPaymentMessage, 0},
    {"a negative payment", Unknown::Rate, {"-5", "100000", kOld, "30"}, 2, kPaymentMessage, 0},
    {"a payment the store turns into 0",
     Unknown::Life,
     {"1e-40", "100000", "8.5", kOld},
     2,
     kPaymentMessage,
     0},
    {"amount does not convert", Unknown::Payment, {kOld, "1,000", "8.5", "30"}, 3, kEntries, 0},
    {"an amount of 10000000.01",
     Unknown::Payment,
     {kOld, "10000000.01", "8.5", "30"},
     4,
     kAmountMessage,
     0},
    {"rate does not convert", Unknown::Payment, {kOld, "100000", "8.5%", "30"}, 5, kEntries, 0},
    {"a rate of 100.01", Unknown::Life, {"768.91", "100000", "100.01", kOld}, 6, kRateMessage, 0},
    {"life does not convert at its trailing blank",
     Unknown::Payment,
     {kOld, "100000", "8.5", "30 "},
     7,
     kEntries,
     3},
    {"a life of 50.01", Unknown::Amount, {"768.91", kOld, "8.5", "50.01"}, 8, kLifeMessage, 0},
    {"three empty boxes set codes 3, 5 and 7 in turn",
     Unknown::Payment,
     {kOld, "", "", ""},
     7,
     kEntries,
     1},
    {"an empty rate overwrites the amount's code 4",
     Unknown::Payment,
     {kOld, "20000000", "", "30"},
     5,
     kEntries,
     0},
    {"an earlier failure stays when the later boxes pass",
     Unknown::Payment,
     {kOld, "20000000", "8.5", "30"},
     4,
     kAmountMessage,
     0},
    {"the life's code overwrites the payment's",
     Unknown::Rate,
     {"0", "100000", kOld, "51"},
     8,
     kLifeMessage,
     0},
};

// Every known box is read, one error box shows the last failure, nothing else on the window
// changes, and the loan keeps the figures it had before this Compute.
TEST_F(SolveNewMortgageTest, RejectedInputShowsTheLastFailureAndKeepsTheLoan) {
    // Rows can share one loan here because a rejected Compute leaves it untouched, which the last
    // check of each round confirms.
    for (const RejectedCase& row : kRejectedCases) {
        SCOPED_TRACE(row.tag);
        RecordingNewMortgageView view = ViewWith(row.typed);
        const core::SolveOutcome outcome = Solve(row.unknown, view);
        EXPECT_EQ(outcome.result, SolveResult::Rejected);
        std::vector<std::string> expected = Reads(row.unknown);
        // A single error line follows the reads even when several boxes fail. With no colour, text
        // or enable line expected, any other change to the window breaks the comparison.
        expected.push_back(std::string("error ") + row.message);
        EXPECT_EQ(view.log, expected);
        // With an amount of 20000000 and an empty rate, the amount sets 4, the rate sets 5 and the
        // valid life leaves the 5 standing.
        EXPECT_EQ(cells.ErrorCode, row.code);
        EXPECT_EQ(cells.ValCode, row.valCode);
        ExpectLoanAsBefore();
    }
}

// The limits compare the stored value: a text a hair above a limit that the store rounds onto
// it passes, like the limit itself; there is no lower limit but the payment's.
TEST_F(SolveNewMortgageTest, LimitsAreInclusiveOnTheStoredValue) {
    // Near 10000000 neighbouring Real48 values are 2^-16, about 0.000015, apart, so
    // 10000000.000001 rounds back onto the limit. The rejected 10000000.01 is hundreds of such
    // units above it.
    const struct {
        const char* tag;
        Unknown unknown;
        Texts typed;
    } rows[] = {
        {"the limits themselves", Unknown::Payment, {kOld, "10000000", "100", "50"}},
        {"texts that store onto the limits",
         Unknown::Payment,
         {kOld, "10000000.000001", "100.00000000001", "50.00000000001"}},
        {"a payment of one cent", Unknown::Amount, {"0.01", kOld, "8.5", "30"}},
        {"negative amount, rate and life", Unknown::Payment, {kOld, "-100000", "-5", "-1"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tag);
        RecordingNewMortgageView view = ViewWith(row.typed);
        // Only acceptance matters here; the figures themselves are covered by the solved cases.
        EXPECT_EQ(Solve(row.unknown, view).result, SolveResult::Solved);
        EXPECT_EQ(cells.ErrorCode, 0);
    }
}

struct FaultCase {
    const char* tag;
    Unknown unknown;
    Texts typed;
    // The text FaultOf returns, so a wrong kind of fault fails the row just as a missing one does.
    std::string fault;
    // Three when the fault comes from the calculation, fewer when storing a typed value already
    // raises it.
    int reads;        // boxes read before the fault
    bool coloured;    // the unknown's box was made clWindow before the fault
    // Stays 0 unless the fault comes after the calculation, while the results are being shown.
    int textsWritten; // Edit1.. written before the fault
};

// Rates are per year in percent: -1200 makes the monthly base 1 - 1 = 0, and -1300 makes it
// negative. At 12 % a balance of 100000 owes 1000 in the first month, so a payment of 1000 leaves
// a divisor of 0 and 999 leaves a negative value under the logarithm. A payment of 1e36 gives an
// amount near 1.3e38, which still fits, but its sum of 3.6e38 does not.
const FaultCase kFaultCases[] = {
    {"payment with rate 0: 0 / 0 in D / i",
     Unknown::Payment,
     {kOld, "100000", "0", "30"},
     kInvalid,
     3,
     true,
     0},
    {"payment with life 0: the amount over a D of 0",
     Unknown::Payment,
     {kOld, "100000", "8.5", "0"},
     kZeroDivide,
     3,
     true,
     0},
    {"payment with life and amount 0: 0 / 0",
     Unknown::Payment,
     {kOld, "0", "8.5", "0"},
     kInvalid,
     3,
     true,
     0},
    {"payment with rate -1200: a base of 0",
     Unknown::Payment,
     {kOld, "100000", "-1200", "30"},
     kInvalid,
     3,
     true,
     0},
    {"payment with rate -1300: a negative base",
     Unknown::Payment,
     {kOld, "100000", "-1300", "30"},
     kInvalid,
     3,
     true,
     0},
    {"amount with rate 0", Unknown::Amount, {"768.91", kOld, "0", "30"}, kInvalid, 3, true, 0},
    {"amount with rate -1200",
     Unknown::Amount,
     {"768.91", kOld, "-1200", "30"},
     kInvalid,
     3,
     true,
     0},
    {"rate with life 0: GapUp - GapDown is 0",
     Unknown::Rate,
     {"768.91", "100000", kOld, "0"},
     kZeroDivide,
     3,
     true,
     0},
    {"rate with life and amount 0: 0 / 0",
     Unknown::Rate,
     {"768.91", "0", kOld, "0"},
     kInvalid,
     3,
     true,
     0},
    {"rate with amount 0: the trial rate grows until Power overflows",
     Unknown::Rate,
     {"768.91", "0", kOld, "30"},
     kOverflow,
     3,
     true,
     0},
    {"rate with a negative amount",
     Unknown::Rate,
     {"768.91", "-100000", kOld, "30"},
     kOverflow,
     3,
     true,
     0},
    {"rate: a payment far too small sends the trial rate below -1",
     Unknown::Rate,
     {"1", "100000", kOld, "1"},
     kInvalid,
     3,
     true,
     0},
    {"life with rate 0: two zero logarithms",
     Unknown::Life,
     {"768.91", "100000", "0", kOld},
     kInvalid,
     3,
     true,
     0},
    {"life with rate -1200: the logarithm of 0",
     Unknown::Life,
     {"1000", "100000", "-1200", kOld},
     kInvalid,
     3,
     true,
     0},
    {"life: the payment equals the first month's interest",
     Unknown::Life,
     {"1000", "100000", "12", kOld},
     kZeroDivide,
     3,
     true,
     0},
    {"life: the payment is below the first month's interest",
     Unknown::Life,
     {"999", "100000", "12", kOld},
     kInvalid,
     3,
     true,
     0},
    {"an amount beyond Real48",
     Unknown::Amount,
     {"1e38", kOld, "8.5", "30"},
     kOverflow,
     3,
     true,
     0},
    {"a sum of payments beyond Real48 after Edit1 to Edit4 are written",
     Unknown::Amount,
     {"1e36", kOld, "8.5", "30"},
     kOverflow,
     3,
     true,
     4},
    {"a typed payment beyond Real48 faults at its store",
     Unknown::Amount,
     {"1e39", kOld, "8.5", "30"},
     kOverflow,
     1,
     false,
     0},
};

// A fault ends the Compute where it occurs: what was shown before stays, nothing after it
// happens, and the loan keeps the figures it had before this Compute (a stopped rate search
// no longer leaves a monthly fraction in Rate).
TEST_F(SolveNewMortgageTest, FaultStopsTheComputeAndKeepsTheLoan) {
    for (const FaultCase& row : kFaultCases) {
        SCOPED_TRACE(row.tag);
        RecordingNewMortgageView view = ViewWith(row.typed);
        // A copy, because the view overwrites its boxes as texts are written.
        const Boxes shownBefore = view.boxes;
        // The fault has to leave Solve as an exception; the outcome is dropped since none is
        // returned in that case.
        EXPECT_EQ(FaultOf([&] { Solve(row.unknown, view); }), row.fault);
        std::vector<std::string> expected = Reads(row.unknown);
        // Cuts the list to the boxes reached. A typed 1e39 faults as it is stored, so of the reads
        // 1, 3 and 4 only "read 1" remains.
        expected.resize(static_cast<std::size_t>(row.reads));
        // The colour change follows the reads and precedes the calculation, so a fault in the
        // formulas still leaves the box clWindow.
        if (row.coloured) {
            expected.push_back("colour " + std::to_string(BoxOf(row.unknown)) + " clWindow");
        }
        std::vector<std::string> log = view.log;
        // The table does not give the texts shown before a fault. Each line is checked for its box
        // number and then copied into the expected list, which leaves order and count to the full
        // comparison below.
        for (int box = 1; box <= row.textsWritten; ++box) {
            // Guards the index on the next line: ASSERT leaves the test at once, where EXPECT
            // would go on and read past the end of the log.
            ASSERT_GT(log.size(), expected.size());
            const std::string& line = log[expected.size()];
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(line.rfind("text " + std::to_string(box) + " ", 0), 0U) << line;
            expected.push_back(line);
        }
        // No error or enable line is in the expected list: a fault passes to the caller without
        // the solver reporting it on the window.
        EXPECT_EQ(log, expected);
        // Box numbers start at 1 but indexes at 0, so textsWritten is also the index of the first
        // box left alone. With four texts written only Edit5 is compared.
        for (std::size_t box = static_cast<std::size_t>(row.textsWritten); box < 5; ++box) {
            EXPECT_EQ(view.boxes[box], shownBefore[box]) << "Edit" << box + 1;
        }
        // A fault is not a rejection: the code stays 0 even when it arises while a box is being
        // stored.
        EXPECT_EQ(cells.ErrorCode, 0);
        ExpectLoanAsBefore();
    }
}

// Two neighbouring Real48 trial rates, one unit (2^-15, above 1e-05) apart, that lead to each
// other: Newton's method on a root near 2.56e7 a month, where the store of Power's result
// blurs the function by about one unit. Found by a search over payments with an amount of 1.
TEST_F(SolveNewMortgageTest, RateSearchStopsAtItsBoundAndKeepsTheLoan) {
    const struct {
        const char* tag;
        Texts typed;
        // Given as a whole number that fits 40 bits, scaled by a power of two, so a Real48 holds
        // it exactly and the check needs no tolerance.
        Extended lastPrevRate; // after exactly 1000 iterations; 999 or 1001 leave the other
    } rows[] = {
        {"payment 40000000, life 0.005",
         {"40000000", "1", kOld, "0.005"},
         std::ldexp(839755974123.0L, -15)},
        {"payment 230000000, life 0.001",
         {"230000000", "1", kOld, "0.001"},
         std::ldexp(358622793431.0L, -13)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tag);
        RecordingNewMortgageView view = ViewWith(row.typed);
        const Boxes shownBefore = view.boxes;
        const core::SolveOutcome outcome = Solve(Unknown::Rate, view);
        // Giving up is a normal return with its own result, unlike the faults above, which leave
        // Solve as exceptions.
        EXPECT_EQ(outcome.result, SolveResult::RateNotFound);
        EXPECT_EQ(outcome.iterations, core::kRateSearchLimit);
        // Pins the constant itself, because the expected trial rates in the table belong to
        // exactly 1000 iterations.
        EXPECT_EQ(core::kRateSearchLimit, 1000);
        std::vector<std::string> expected = Reads(Unknown::Rate);
        // The box is coloured before the search starts, so this line appears although no rate is
        // found.
        expected.push_back("colour 3 clWindow");
        expected.push_back(std::string("error ") + core::kRateNotFoundMessage);
        EXPECT_EQ(view.log, expected);
        EXPECT_EQ(view.boxes, shownBefore);
        // The search swings between two values, so the one left here shows on which step it
        // stopped.
        EXPECT_EQ(search.PrevRate.value(), row.lastPrevRate);
        // Has to stay inside the loop: the successful search at the end of this test replaces the
        // loan.
        ExpectLoanAsBefore();
    }
    // The next search starts afresh from its own first trial rate.
    RecordingNewMortgageView view = ViewWith({"768.91", "100000", kOld, "30"});
    // Uses the same search cells that the two failed runs filled. Four iterations, as in the
    // solved cases, show that nothing of those runs leaks in.
    const core::SolveOutcome outcome = Solve(Unknown::Rate, view);
    EXPECT_EQ(outcome.result, SolveResult::Solved);
    EXPECT_EQ(outcome.iterations, 4);
    EXPECT_EQ(view.boxes[2], "      8.50");
}

// A successful Compute rewrites the typed boxes with two decimals, so the next one reads them.
TEST_F(SolveNewMortgageTest, SecondComputeReadsTheRoundedTexts) {
    RecordingNewMortgageView view = ViewWith({kOld, "100000", "6.125", "30"});
    Solve(Unknown::Payment, view);
    // 6.125 is 49/8 and exact in binary, so the stored rate equals the typed one. The box rounds
    // the half up and shows 6.13.
    EXPECT_EQ(loan.Rate.value(), 6.125L);
    EXPECT_EQ(view.boxes[2], "      6.13");
    EXPECT_EQ(view.boxes[0], "    607.61");
    EXPECT_EQ(view.boxes[4], " 218739.79");

    // The same view is passed again on purpose: Edit3 now holds 6.13, and the small rise in the
    // rate moves the payment from 607.61 to 607.93.
    Solve(Unknown::Payment, view);
    // 6.13 has no exact binary form, so the expected value goes through the same store before the
    // comparison.
    EXPECT_EQ(loan.Rate.value(), core::Real48(6.13L).value());
    EXPECT_EQ(view.boxes[2], "      6.13");
    EXPECT_EQ(view.boxes[0], "    607.93");
    EXPECT_EQ(view.boxes[4], " 218856.21");
}

TEST_F(SolveNewMortgageTest, NothingSelectedDoesNothing) {
    // A value other than 0, so that a Compute which cleared the code would be noticed.
    cells.ErrorCode = 5;
    RecordingNewMortgageView view = ViewWith({"768.91", "100000", "8.5", "30"});
    EXPECT_EQ(Solve(Unknown::None, view).result, SolveResult::NothingSelected);
    // An empty log means that not even a box was read, although all four hold valid entries.
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(cells.ErrorCode, 5);
    ExpectLoanAsBefore();
}

} // namespace
