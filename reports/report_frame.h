#pragma once

#include "core/extended.h"
#include "report_fonts.h"
#include "report_writer.h"

#include <string>
#include <string_view>

namespace reports {

// The two ways a report's title line begins: the name indented by title-font blanks (A), or by
// fixed-font blanks (B). Form B's publisher line is indented two blanks more.
enum class TitleForm { A, B };

// The four empty lines every report begins with, in whatever font the printer holds.
void WriteLeadingLines(ReportWriter& out);
// The product name in the title font, then the version tag in the small italic font.
void WriteTitleLine(ReportWriter& out, const ReportFonts& fonts, TitleForm form);
// The publisher notice, indented by small italic blanks, in the publisher label's font.
void WritePublisherLine(ReportWriter& out, const ReportFonts& fonts, TitleForm form);

std::string Blanks(int count);
// A figure of a report: fixed-point with 2 decimals, right-justified in `width`.
std::string Figure(core::Extended value, int width);

// Label texts that the loan summaries of several reports share, each 51 characters, so that a
// width-12 figure behind it ends in the 63rd character.
inline constexpr std::string_view kAmountOfMortgage =
    "                  Amount of Mortgage              $";
inline constexpr std::string_view kInterestRatePerYear =
    "                  Interest Rate per Year           ";
inline constexpr std::string_view kLifeOfMortgage =
    "                  Life of Mortgage in years        ";
inline constexpr std::string_view kSumOfAllPayments =
    "                  Sum of all payments             $";

} // namespace reports
