// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

// The sample loans the tests, the benchmarks and the screenshots type into the windows, each
// named for what it is, with its inputs as typed and the texts its Compute shows, derived by
// hand. Plain C++: the analysis, CLI, report, window, print and benchmark code all use it.
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

namespace sample_loans {

// The number a typed or shown text holds, blanks and a "$" before it skipped: what a report
// test stores where the window's Compute would have.
inline long double Value(const char* text) {
    while (*text == ' ' || *text == '$') {
        ++text;
    }
    return std::strtold(text, nullptr);
}

// A report line as pdftotext reads it back from the PDF: each run of blanks is one blank.
inline std::string Squeezed(std::string_view line) {
    std::string squeezed;
    for (char c : line) {
        if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') {
            squeezed += c;
        }
    }
    return squeezed;
}

// A refinance as typed: Edit1 to Edit7, then Edit13 (which typing Edit2 has already filled).
struct Refinance {
    const char* name;
    std::array<const char*, 8> typed;
    // What Compute shows: Edit12 (proposed payment), Edit11 (remaining life), Edit9, Edit10
    // and Edit8 (monthly savings, total savings, net present value).
    const char* proposedPayment;
    const char* remainingLife;
    const char* monthlySavings;
    const char* totalSavings;
    const char* netPresentValue;
    // Edit1 to Edit7 as Compute writes the typed figures back: ten wide, two decimals.
    std::array<const char*, 7> shown;
    // The report's figures: "$" and the figure twelve wide, two decimals (the current and
    // the proposed monthly payment, the net present value, the monthly and total savings).
    const char* reportCurrentPayment;
    const char* reportProposedPayment;
    const char* reportNetPresentValue;
    const char* reportMonthlySavings;
    const char* reportTotalSavings;
};

// "9 % into 7 %, 30 years": 80 000 left of a loan at 9 % paid with 804.62 a month (the
// payment of 100 000 at 9 % over 30 years), refinanced at 7 % over 30 years for 2 000 cash,
// discounted at the proposed rate.
//   proposed payment: i = 0.07 / 12, (1 + i)^360 = 8.11649, 80000 i / (1 - 1 / 8.11649)
//     = 466.667 / 0.876794 = 532.24 (cut to the cent);
//   remaining life: ln(804.62 / (804.62 - 600)) / ln(1.0075) = 183.25 months, 15.27 years;
//   monthly savings: 804.62 - 532.24 = 272.38;
//   total savings: 804.62 * 183.24 - (2000 + 532.24 * 360) = 147438.57 - 193606.40;
//   net present value: 272.38 for 183 months less 532.24 for the 177 after them, discounted
//     at i (30587 - 20231), less the 2000 outlay: 8356.56.
inline constexpr Refinance kNineIntoSeven{
    "9 % into 7 %, 30 years",
    {"9", "7", "80000", "804.62", "80000", "2000", "30", "7"},
    "$     532.24",
    "     15.27",
    "    272.38",
    " -46167.83",
    "   8356.56",
    {"      9.00", "      7.00", "  80000.00", "    804.62", "  80000.00", "   2000.00",
     "     30.00"},
    "$      804.62",
    "$      532.24",
    "$     8356.56",
    "$      272.38",
    "$   -46167.83",
};

// "8.5 % into 6.5 %, 15 years": 100 000 left at 8.5 % paid with 950 a month, refinanced at
// 6.5 % over 15 years for 1 500 cash, discounted at the proposed rate.
//   proposed payment: j = 0.065 / 12, (1 + j)^180 = 2.64420, 100000 j / (1 - 1 / 2.64420)
//     = 541.667 / 0.621814 = 871.10 (cut to the cent);
//   remaining life: i = 0.085 / 12, ln(950 / (950 - 708.333)) / ln(1 + i) = 193.94 months,
//     16.16 years;
//   monthly savings: 950 - 871.10 = 78.90;
//   total savings: 950 * 193.92 - (1500 + 871.10 * 180) = 184224.00 - 158298.00;
//   net present value: 78.90 for 180 months and the current loan's 950 for the 13 after them,
//     discounted at j (9057.44 + 4498.20), less the 1500 outlay: 12055.64.
inline constexpr Refinance kEightAndAHalfIntoSixAndAHalf{
    "8.5 % into 6.5 %, 15 years",
    {"8.5", "6.5", "100000", "950", "100000", "1500", "15", "6.5"},
    "$     871.10",
    "     16.16",
    "     78.90",
    "  25926.00",
    "  12055.64",
    {"      8.50", "      6.50", " 100000.00", "    950.00", " 100000.00", "   1500.00",
     "     15.00"},
    "$      950.00",
    "$      871.10",
    "$    12055.64",
    "$       78.90",
    "$    25926.00",
};

// The new-mortgage window's texts for a payment found from the other three.
struct NewMortgage {
    const char* name;
    const char* amount;  // Edit2
    const char* rate;    // Edit3
    const char* life;    // Edit4
    const char* payment; // Edit1 as Compute shows it
    // The report's payment: "$" and the figure twelve wide, two decimals.
    const char* reportPayment;
};

// "100 000 at 8 %, 30 years": i = 0.08 / 12, (1 + i)^360 = 10.9357, so
// 666.667 / (1 - 1 / 10.9357) = 666.667 / 0.908557 = 733.76.
inline constexpr NewMortgage kEightPercentThirtyYears{
    "100 000 at 8 %, 30 years", "100000", "8", "30", "    733.76", "$      733.76"};

// "100 000 at 8.5 %, 30 years": i = 0.085 / 12, (1 + i)^360 = 12.6925, so
// 708.333 / (1 - 1 / 12.6925) = 708.333 / 0.921213 = 768.91.
inline constexpr NewMortgage kEightAndAHalfThirtyYears{
    "100 000 at 8.5 %, 30 years", "100000", "8.5", "30", "    768.91", "$      768.91"};

// The pay-off window's three rates and the breakeven rate they give.
struct Payoff {
    const char* name;
    const char* rate;         // Edit3
    const char* marginalTax;  // Edit5
    const char* capitalGains; // Edit6
    const char* breakeven;    // Edit7 as Compute shows it
};

// "8 % with 28 % tax and 20 % on gains": (1 - 0.28) * 8 / (1 - 0.20) = 5.76 / 0.8 = 7.20.
inline constexpr Payoff kEightPercentTaxed{"8 % with 28 % tax and 20 % on gains", "8", "28", "20",
                                           "      7.20"};

// A loan as a Compute leaves it in the shared figures, for the schedule windows.
struct StoredLoan {
    const char* name;
    const char* amount;
    const char* rate; // a year, in percent
    const char* payment;
    const char* life; // in years
    // The bi-weekly window's Edit1 to Edit3 (payment, life in years, sum of all payments),
    // ten wide, two decimals, and the sum as the bi-weekly report prints it ("$" and the
    // figure twelve wide).
    const char* biWeeklyPayment;
    const char* biWeeklyLife;
    const char* biWeeklySum;
    const char* reportBiWeeklySum;
};

// "1 000 at 13 %, 100 a month for a year": the first month pays 1000 * 0.13 / 12 = 10.83
// interest and 89.17 principal, leaving 910.83; the eleventh month clears it and the twelfth
// prints zeros. Paid bi-weekly, 50 every two weeks at 0.13 / 26 = 0.5 % a payment clears it
// with the 22nd payment: 0.85 years and 1056.25 in all.
inline constexpr StoredLoan kThirteenPercentForAYear{
    "1 000 at 13 %, 100 a month for a year",
    "1000",
    "13",
    "100",
    "1",
    "     50.00",
    "      0.85",
    "   1056.25",
    "$     1056.25",
};

} // namespace sample_loans
