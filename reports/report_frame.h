// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "core/extended.h"
#include "core/loan.h"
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

// Lines 1 to 14 of a loan summary in form A: the frame's head, the payment under its label,
// the amount and the rate, with the empty lines between them.
void WriteLoanHead(ReportWriter& out, const ReportFonts& fonts, std::string_view paymentLabel,
                   const core::Loan& loan);

std::string Blanks(int count);
// A figure of a report: fixed-point with 2 decimals, right-justified in `width`.
std::string Figure(core::Extended value, int width);

// Label texts that the loan summaries of several reports share, each 51 characters, so that a
// width-12 figure behind it ends in the 63rd character.
inline constexpr std::string_view kLifeOfMortgage =
    "                  Life of Mortgage in years        ";
inline constexpr std::string_view kSumOfAllPayments =
    "                  Sum of all payments             $";

} // namespace reports
