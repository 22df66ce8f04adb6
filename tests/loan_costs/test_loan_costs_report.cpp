// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The report of every figure of the loan's costs, and the schedule's CSV.
#include "loan_costs/loan_costs.h"
#include "loan_costs/loan_costs_report.h"
#include "reports/plain_text_writer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using Box = loan_costs::LoanCostsBox;

loan_costs::LoanCosts Sample() {
    loan_costs::LoanCostsTexts texts;
    texts[Box::LoanAmount] = "162000";
    texts[Box::InterestRate] = "3.875";
    texts[Box::Life] = "30";
    texts[Box::PropertyValue] = "180000";
    texts[Box::MortgageInsurance] = "82";
    texts[Box::PropertyTax] = "1263.60";
    texts[Box::HomeInsurance] = "1209.96";
    texts[Box::ClosingDate] = "2013-04-15";
    texts[Box::FirstPaymentDate] = "2013-06-01";
    texts[Box::DisclosedApr] = "4.5";
    return std::get<loan_costs::LoanCosts>(loan_costs::ComputeLoanCosts(texts));
}

std::vector<std::string> ReportLines(const loan_costs::LoanCosts& costs) {
    reports::PlainTextWriter out;
    loan_costs::WriteLoanCostsReport(out, costs);
    std::vector<std::string> lines;
    std::istringstream in(out.Text());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(LoanCostsReport, EveryFigureUnderItsLabel) {
    const auto lines = ReportLines(Sample());
    // The figures end in the 63rd character, as in every loan summary.
    for (const char* line : {
             "                  Loan Amount                     $   162000.00",
             "                  Interest Rate per Year                  3.875%",
             "                  Principal and Interest          $      761.78",
             "                  Mortgage Insurance              $       82.00",
             "                  Escrow (taxes and insurance)    $      206.13",
             "                  Total, First Month              $     1049.91",
             "                  Total Without Insurance         $      967.91",
             "                  Payments That Carry It                     80",
             "                  Borrower May Cancel at Payment             68, due 2019-01-01",
             "                  Ends at 78% with Payment                   80, due 2020-01-01",
             "                  Ends at the Midpoint, Payment             180, due 2028-05-01",
             "                  First Period: Odd Days                     16 of 30",
             "                              principal paid off  $      15,773",
             "                  Disclosed APR                             4.5%",
         }) {
        EXPECT_TRUE(Has(lines, line)) << line;
    }
}

TEST(LoanCostsReport, TheScheduleAMonthALineAfterTheFigures) {
    const loan_costs::LoanCosts costs = Sample();
    const auto lines = ReportLines(costs);
    const auto heading =
        std::find(lines.begin(), lines.end(),
                  "Month   Payment  Interest Principal Insurance   Escrow     Total       Balance");
    ASSERT_NE(heading, lines.end());
    EXPECT_EQ(lines.end() - heading, 2 + 360);
    EXPECT_EQ(*(heading + 2),
              "    1    761.78    523.13    238.65    82.00   206.13   1049.91    161761.35");
    EXPECT_EQ(lines.back().substr(0, 5), "  360");
    // Nothing of the fixed-font part runs past 80 characters, the width of a page.
    for (auto line = heading; line != lines.end(); ++line) {
        EXPECT_LE(line->size(), 80u) << *line;
    }
}

TEST(LoanCostsReport, SaysWhenNoInsuranceIsNeeded) {
    loan_costs::LoanCostsTexts texts;
    texts[Box::LoanAmount] = "100000";
    texts[Box::InterestRate] = "6";
    texts[Box::Life] = "30";
    texts[Box::PropertyValue] = "125000";
    const auto lines =
        ReportLines(std::get<loan_costs::LoanCosts>(loan_costs::ComputeLoanCosts(texts)));
    EXPECT_TRUE(Has(lines, std::string(18, ' ') + loan_costs::kNoInsuranceNeeded));
}

TEST(LenderScheduleCsv, AHeadingAndARowAMonth) {
    const loan_costs::LoanCosts costs = Sample();
    const std::string csv = loan_costs::LenderScheduleCsv(costs.schedule);
    EXPECT_EQ(csv.substr(0, csv.find('\n', csv.find('\n') + 1) + 1),
              "Month,Payment,Interest,Principal,Insurance,Escrow,Total,Balance\n"
              "1,761.78,523.13,238.65,82.00,206.13,1049.91,161761.35\n");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 361);
}

} // namespace
