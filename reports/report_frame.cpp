// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "report_frame.h"

#include "core/number_to_text.h"
#include "core/product.h"

namespace reports {

namespace {

// 51 characters each, as every label of a loan summary.
constexpr std::string_view kAmountOfMortgage =
    "                  Amount of Mortgage              $";
// Blanks stand where the other labels have "$", which keeps the figure in the same columns; the
// "%" follows the figure.
constexpr std::string_view kInterestRatePerYear =
    "                  Interest Rate per Year           ";

} // namespace

void WriteLeadingLines(ReportWriter& out) {
    for (int line = 0; line < 4; ++line) {
        out.EndLine();
    }
}

// One statement prints in one font, so form B needs two: 25 fixed-font blanks, then the name in
// the title font. Form A's 34 blanks share the name's statement.
void WriteTitleLine(ReportWriter& out, const ReportFonts& fonts, TitleForm form) {
    if (form == TitleForm::A) {
        out.SetFont(fonts.title.font);
        out.Write({Blanks(34), core::kProductName});
    } else {
        out.SetFont(fonts.fixed.font);
        out.Write(Blanks(25));
        out.SetFont(fonts.title.font);
        out.Write(core::kProductName);
    }
    out.SetFont(fonts.versionTag.font);
    out.WriteLine({"  ", core::kVersionTag});
}

// Form A gets 54 + 19 = 73 blanks and form B 75. The font is set first because it decides how wide
// they are.
void WritePublisherLine(ReportWriter& out, const ReportFonts& fonts, TitleForm form) {
    out.SetFont(fonts.publisher.font);
    out.WriteLine({Blanks(54), Blanks(form == TitleForm::A ? 19 : 21), core::kPublisherNotice});
}

// The caller's payment label should be 51 characters long, like the two labels here, or its figure
// will not line up. The fixed font is still set on return.
void WriteLoanHead(ReportWriter& out, const ReportFonts& fonts, std::string_view paymentLabel,
                   const core::Loan& loan) {
    WriteLeadingLines(out);
    WriteTitleLine(out, fonts, TitleForm::A);
    for (int line = 6; line <= 9; ++line) {
        out.WriteLine();
    }
    out.SetFont(fonts.fixed.font);
    out.WriteLine({paymentLabel, Figure(loan.Payment, 12)});
    out.WriteLine();
    out.WriteLine({kAmountOfMortgage, Figure(loan.Amount, 12)});
    out.WriteLine();
    out.WriteLine({kInterestRatePerYear, Figure(loan.Rate, 12), "%"});
}

// The count must not be negative: the cast would make it a huge size and the string constructor
// would throw.
std::string Blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

std::string Figure(core::Extended value, int width) {
    return core::NumberToText(value, width, 2);
}

} // namespace reports
