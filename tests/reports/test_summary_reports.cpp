// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The one-page reports of the new-mortgage, refinance and pay-off windows, line by line and
// font by font.
#include "core/number_to_text.h"
#include "core/product.h"
#include "layout_checks.h"
#include "payoff/payoff_report.h"
#include "refinance/refinance_report.h"
#include "reports/new_mortgage_report.h"
#include "reports/plain_text_writer.h"
#include "reports/report_fonts.h"
#include "tests/support/sample_loans.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using reports_test::Blanks;
using reports_test::ExpectFontsInForce;
using reports_test::StatementRecorder;

const reports::FontDescription kStart{"previous report", 1};

// Every line of a report not listed is empty.
void ExpectLines(const StatementRecorder& report, int count,
                 const std::map<int, std::string>& lines) {
    // A failed ASSERT leaves only this helper, before the loop can ask for lines that were not
    // recorded; the calling test carries on after it.
    ASSERT_EQ(report.LineCount(), count);
    EXPECT_FALSE(report.HasUnendedText());
    for (int number = 1; number <= count; ++number) {
        SCOPED_TRACE("line " + std::to_string(number));
        const auto it = lines.find(number);
        // A line missing from the map is compared with an empty string, so stray text on a blank
        // row fails as well. EXPECT lets the loop go on, and one run shows every line that
        // differs.
        EXPECT_EQ(report.text(number), it == lines.end() ? std::string() : it->second);
    }
}

std::string Publisher(int blanks) {
    return Blanks(blanks) + core::kPublisherNotice;
}

class NewMortgageReport : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so a test may change the loan without
    // affecting the others. The sum is set here rather than computed, but it agrees with the rest:
    // 734.50 * 12 * 30 = 264420.
    NewMortgageReport() {
        loan.Payment = 734.5;
        loan.Amount = 80000;
        loan.Rate = 8.5;
        loan.Life = 30;
        loan.SumOfPayments = 264420;
    }
    core::Loan loan;
    StatementRecorder report{kStart};
};

TEST_F(NewMortgageReport, Lines) {
    reports::WriteNewMortgageReport(report, loan);
    // The label, its padding and the dollar sign, or a blank in its place, always fill 51
    // characters, and the figure takes the next 12. For the payment that is 18 + 19 + 13 + 1 = 51,
    // and 51 + 12 = 63. A label that changes length needs its padding changed by the same amount.
    ExpectLines(report, 27,
                {{5, Blanks(34) + "Quorvel  " + core::kVersionTag},
                 {10, Blanks(18) + "Payment per Period*" + Blanks(13) + "$" + "      734.50"},
                 {12, Blanks(18) + "Amount of Mortgage" + Blanks(14) + "$" + "    80000.00"},
                 {14, Blanks(18) + "Interest Rate per Year" + Blanks(11) + "        8.50%"},
                 {16, Blanks(18) + "Life of Mortgage in years" + Blanks(8) + "       30.00"},
                 {19, Blanks(18) + "Sum of all payments" + Blanks(13) + "$" + "   264420.00"},
                 {23, "      * Payment is Principal and Interest (PI) only--this does not "
                      "include escrow payments (taxes and insurance)"},
                 {27, Publisher(73)}});
    // The payment's last digit is the 63rd character.
    EXPECT_EQ(report.text(10).size(), 63u);
    EXPECT_EQ(report.text(10).substr(51), "      734.50");
}

TEST_F(NewMortgageReport, Fonts) {
    reports::WriteNewMortgageReport(report, loan);
    const reports::ReportFonts& fonts = reports::NewMortgageFonts();
    ExpectFontsInForce(report, {{1, 4, kStart},
                                {5, 9, fonts.versionTag.font},
                                {10, 22, fonts.fixed.font},
                                {23, 26, fonts.note.font},
                                {27, 27, fonts.publisher.font}});
    const auto& title = report.line(5).pieces;
    // This has to stop the test, because the lines below index both pieces.
    ASSERT_EQ(title.size(), 2u);
    EXPECT_EQ(title[0].font, fonts.title.font);
    // The indent belongs to the same piece as the name, so these 34 blanks are as wide as title
    // characters. The refinance report writes its indent separately, in the fixed font.
    EXPECT_EQ(title[0].text, Blanks(34) + "Quorvel");
    EXPECT_EQ(title[1].font, fonts.versionTag.font);
    EXPECT_EQ(title[1].text, std::string("  ") + core::kVersionTag);
    for (int number : {10, 12, 14, 16, 19, 23, 27}) {
        SCOPED_TRACE("line " + std::to_string(number));
        EXPECT_EQ(report.line(number).pieces.size(), 1u); // one write statement
    }
}

TEST_F(NewMortgageReport, AFigureTooWideForItsFieldPushesTheLineOn) {
    loan.Amount = 1000000000;
    loan.Life = 29.75;
    reports::WriteNewMortgageReport(report, loan);
    // 1000000000.00 has 13 characters for a field of 12. No digit is cut: the padding is used up,
    // the figure directly follows the dollar sign and the line ends one character later than
    // usual.
    EXPECT_EQ(report.text(12), Blanks(18) + "Amount of Mortgage" + Blanks(14) + "$1000000000.00");
    EXPECT_EQ(report.text(16).substr(51), "       29.75");
}

class RefinanceReport : public ::testing::Test {
protected:
    // "9 % into 7 %, 30 years" (tests/support/sample_loans.h), figures as its Compute leaves
    // them.
    RefinanceReport() {
        using sample_loans::Value;
        const sample_loans::Refinance& nineIntoSeven = sample_loans::kNineIntoSeven;
        // The indexes follow the order of the sample's typed values, not the order of the fields:
        // the proposed rate sits at 1, between the current rate and the amount, so the loan takes
        // 0, 2 and 3. The computed results have names of their own.
        loan.Rate = Value(nineIntoSeven.typed[0]);
        loan.Amount = Value(nineIntoSeven.typed[2]);
        loan.Payment = Value(nineIntoSeven.typed[3]);
        figures.ProposedRate = Value(nineIntoSeven.typed[1]);
        figures.NewBalance = Value(nineIntoSeven.typed[4]);
        figures.CashOutlay = Value(nineIntoSeven.typed[5]);
        figures.ProposedLife = Value(nineIntoSeven.typed[6]);
        figures.DiscountRate = Value(nineIntoSeven.typed[7]);
        figures.ProposedPayment = Value(nineIntoSeven.proposedPayment);
        figures.NetPresentValue = Value(nineIntoSeven.netPresentValue);
        figures.TotalSavings = Value(nineIntoSeven.totalSavings);
        figures.MonthlySavings = 999; // the report sets it again before printing it
    }
    const sample_loans::Refinance& sample = sample_loans::kNineIntoSeven;
    core::Loan loan;
    refinance::RefinanceFigures figures;
    StatementRecorder report{kStart};
};

TEST_F(RefinanceReport, Lines) {
    refinance::WriteRefinanceReport(report, loan, figures);
    const std::string label = Blanks(11);
    ExpectLines(
        report, 41,
        {{5, Blanks(25) + "Quorvel  " + core::kVersionTag},
         {9, Blanks(44) + "CURRENT" + Blanks(8) + "PROPOSED"},
         {11, label + "Interest rate per year" + Blanks(7) + "        9.00 %          7.00 %"},
         {13, label + "Loan balance" + Blanks(16) + "$    80000.00"},
         {15, label + "Monthly payment" + Blanks(13) + sample.reportCurrentPayment + "   " +
                  sample.reportProposedPayment},
         {17, label + "New loan balance" + Blanks(13) + Blanks(15) + "$    80000.00"},
         {19, label + "New cash outlay" + Blanks(14) + Blanks(15) + "$     2000.00"},
         {21, label + "Life of loan in years" + Blanks(8) + Blanks(9) + "       30.00"},
         {23, label + "Cost of Capital --or-- Discount Rate  " + "        7.00 %"},
         {25, Blanks(10) + std::string(59, '-')},
         {27, Blanks(12) + ">>>   Net present value" + Blanks(11) + sample.reportNetPresentValue +
                  "   <<<"},
         {29, Blanks(12) + ">>>   Savings in monthly payment  " + sample.reportMonthlySavings +
                  "   <<<"},
         {31,
          Blanks(12) + ">>>   Savings in total payments   " + sample.reportTotalSavings + "   <<<"},
         {35, "      * Payment is Principal and Interest (PI) only--this does not include "
              "escrow payments (taxes and insurance)."},
         {36, "        Savings in monthly payments and total payments may be misleading.  They "
              "ignore the time-value of money."},
         {37, "        Positive values indicate a savings, while negative values indicate "
              "additional cost--i.e., no savings."},
         {41, Publisher(75)}});
    // The report takes the figures by reference and stores the savings it has worked out. The
    // fixture put 999 there, so this fails if the report only prints the new value without keeping
    // it, or prints the old one.
    EXPECT_EQ("$" + core::NumberToText(figures.MonthlySavings, 12, 2), sample.reportMonthlySavings);
}

TEST_F(RefinanceReport, ColumnsLineUp) {
    refinance::WriteRefinanceReport(report, loan, figures);
    // "CURRENT" ends in column 51 and "PROPOSED" in 67; the figures one column further.
    EXPECT_EQ(report.text(9).find("CURRENT") + 7, 51u);
    EXPECT_EQ(report.text(9).size(), 67u);
    // Only these two rows carry a figure in both columns. Index 51 is the 52nd character, the last
    // digit of the current figure; index 52 is the blank after it, and index 67 the last digit of
    // the proposed figure. The rows checked by length below hold a single figure.
    for (int number : {11, 15}) {
        SCOPED_TRACE("line " + std::to_string(number));
        const std::string text = report.text(number);
        EXPECT_NE(text[51], ' ');
        EXPECT_EQ(text[52], ' ');
        EXPECT_NE(text[67], ' ');
    }
    EXPECT_EQ(report.text(13).size(), 52u);
    EXPECT_EQ(report.text(17).size(), 68u);
    EXPECT_EQ(report.text(19).size(), 68u);
    EXPECT_EQ(report.text(21).size(), 61u);
    // The discount rate's last digit is the 61st character, as for the life of the loan two rows
    // above; the other two characters are the blank and the percent sign.
    EXPECT_EQ(report.text(23).size(), 61u + 2);
}

TEST_F(RefinanceReport, Fonts) {
    refinance::WriteRefinanceReport(report, loan, figures);
    const reports::ReportFonts& fonts = reports::RefinanceFonts();
    // Unlike the new-mortgage report, this one returns to the fixed font right after the title
    // line, so the empty lines from 6 on are already fixed. That decides their height on a
    // printer.
    ExpectFontsInForce(report, {{1, 4, kStart},
                                {5, 5, fonts.versionTag.font},
                                {6, 34, fonts.fixed.font},
                                {35, 40, fonts.note.font},
                                {41, 41, fonts.publisher.font}});
    const auto& title = report.line(5).pieces;
    ASSERT_EQ(title.size(), 3u);
    EXPECT_EQ(title[0].font, fonts.fixed.font);
    EXPECT_EQ(title[0].text, Blanks(25));
    EXPECT_EQ(title[1].font, fonts.title.font);
    EXPECT_EQ(title[1].text, "Quorvel");
    EXPECT_EQ(title[2].font, fonts.versionTag.font);
    EXPECT_EQ(title[2].text, std::string("  ") + core::kVersionTag);
}

// The monthly savings are the payments as they stand at printing, not as Compute left them:
// here a later new-mortgage Compute has changed the payment.
TEST_F(RefinanceReport, MonthlySavingsFromThePaymentsAsTheyStand) {
    loan.Payment = 900;
    refinance::WriteRefinanceReport(report, loan, figures);
    EXPECT_EQ(report.text(29).substr(47, 12), "      367.76");
    EXPECT_EQ(report.text(15).substr(40, 12), "      900.00");
}

class PayoffReport : public ::testing::Test {
protected:
    // "8 % with 28 % tax and 20 % on gains" (tests/support/sample_loans.h).
    PayoffReport() {
        using sample_loans::Value;
        loan.Rate = Value(sample_loans::kEightPercentTaxed.rate);
        figures.MarginalTaxRate = Value(sample_loans::kEightPercentTaxed.marginalTax);
        figures.CapitalGainsTaxRate = Value(sample_loans::kEightPercentTaxed.capitalGains);
        // The breakeven rate is handed over ready-made, so these tests cover only its printing. It
        // fits the other three: 8 * (1 - 0.28) / (1 - 0.20) = 5.76 / 0.80 = 7.20.
        figures.BreakevenRate = Value(sample_loans::kEightPercentTaxed.breakeven);
    }
    core::Loan loan;
    payoff::PayoffFigures figures;
    StatementRecorder report{kStart};
};

TEST_F(PayoffReport, Lines) {
    payoff::WritePayoffReport(report, loan, figures);
    // With this indent, each caption and its padding come to 49 characters, for example 20 + 22 +
    // 7 for the current rate, followed by a 10-character figure and the percent sign.
    const std::string caption = Blanks(20);
    ExpectLines(report, 26,
                {{5, Blanks(25) + "Quorvel  " + core::kVersionTag},
                 {9, Blanks(8) + "Should you pay off your existing mortgage?"},
                 {11, caption + "Current Interest rate:" + Blanks(7) + "      8.00 %"},
                 {13, caption + "Marginal Tax Rate:" + Blanks(11) + "     28.00 %"},
                 {15, caption + "Capital Gains Tax Rate:" + Blanks(6) + "     20.00 %"},
                 {18, caption + "Breakeven Interest Rate:" + Blanks(5) + "      7.20 %"},
                 {21, Blanks(19) + "If you can earn more pretax interest than the Breakeven "
                                   "Rate, Then it is NOT economical to"},
                 {22, Blanks(19) + "pay off your mortgage."},
                 {26, Publisher(75)}});
}

TEST_F(PayoffReport, Fonts) {
    payoff::WritePayoffReport(report, loan, figures);
    const reports::ReportFonts& fonts = reports::PayoffFonts();
    ExpectFontsInForce(report, {{1, 4, kStart},
                                {5, 5, fonts.versionTag.font},
                                {6, 20, fonts.fixed.font},
                                {21, 25, fonts.note.font},
                                {26, 26, fonts.publisher.font}});
    for (int number : {9, 11, 13, 15, 18, 21, 22, 26}) {
        SCOPED_TRACE("line " + std::to_string(number));
        EXPECT_EQ(report.line(number).pieces.size(), 1u);
    }
    // Indent, name and version tag are separate pieces because each has a font of its own.
    EXPECT_EQ(report.line(5).pieces.size(), 3u);
}

TEST(PlainTextReport, OneLinePerLineEndWithoutFonts) {
    core::Loan loan;
    loan.Rate = 8;
    reports::PlainTextWriter text;
    payoff::WritePayoffReport(text, loan, payoff::PayoffFigures{});
    StatementRecorder lines;
    payoff::WritePayoffReport(lines, loan, payoff::PayoffFigures{});
    std::string expected;
    // Empty lines are included, and the last line gets its line end too, so the plain text must
    // end in a newline.
    for (int number = 1; number <= lines.LineCount(); ++number) {
        expected += lines.text(number) + "\n";
    }
    EXPECT_EQ(text.Text(), expected);
    const std::string title = Blanks(25) + "Quorvel  " + core::kVersionTag;
    // The comparison above would still pass if the report itself lost a line, since both writers
    // would lose it. This pins the start independently: four line ends, the title, and one more
    // line end, hence 4 + title length + 1.
    EXPECT_EQ(text.Text().substr(0, 4 + title.size() + 1), "\n\n\n\n" + title + "\n");
}

} // namespace
