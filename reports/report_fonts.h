// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "font_description.h"

namespace reports {

// A font carried by a hidden label of the printing window.
struct FontLabel {
    const char* label;
    FontDescription font;
};

// The font roles of one report. The version tag and the publisher notice share the small
// italic font; two windows carry it on two labels.
struct ReportFonts {
    FontLabel title;
    FontLabel fixed;
    FontLabel note;
    FontLabel versionTag;
    FontLabel publisher;
};

const ReportFonts& NewMortgageFonts();  // Form1
const ReportFonts& AmortizationFonts(); // Form2
const ReportFonts& RefinanceFonts();    // Form4
const ReportFonts& PayoffFonts();       // Form5
const ReportFonts& BiWeeklyFonts();     // Form6

} // namespace reports
