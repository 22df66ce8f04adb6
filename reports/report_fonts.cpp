// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "report_fonts.h"

namespace reports {

namespace {

// The values are family, pixel height, bold, italic and fixed pitch, in that order. PointSize
// turns 27 pixels into (27 * 72 + 48) / 96 = 20 points.
FontDescription TitleFont() {
    return {"Times New Roman", 27, true, false, false};
}
FontDescription FixedFont() {
    return {"Courier New", 16, false, false, true};
}
// The size varies by report: 13 pixels print at 10 points, 19 at 14.
FontDescription NoteFont(int pixelSize) {
    return {"Times New Roman", pixelSize, false, false, false};
}
FontDescription SmallItalicFont() {
    return {"Times New Roman", 13, false, true, false};
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// entries are matched by position: title, fixed, note, version tag, publisher.
const ReportFonts& NewMortgageFonts() {
    static const ReportFonts fonts{{"Label13", TitleFont()},
                                   {"Label14", FixedFont()},
                                   {"Label15", NoteFont(13)},
                                   {"Label16", SmallItalicFont()},
                                   {"Label16", SmallItalicFont()}};
    return fonts;
}

const ReportFonts& AmortizationFonts() {
    static const ReportFonts fonts{{"Label2", TitleFont()},
                                   {"Label11", FixedFont()},
                                   {"Label12", NoteFont(13)},
                                   {"Label13", SmallItalicFont()},
                                   {"Label13", SmallItalicFont()}};
    return fonts;
}

// The last two entries differ only in their label, Label25 for the version tag and Label24 for the
// publisher, so swapping them would go unnoticed in print.
const ReportFonts& RefinanceFonts() {
    static const ReportFonts fonts{{"Label22", TitleFont()},
                                   {"Label21", FixedFont()},
                                   {"Label23", NoteFont(19)},
                                   {"Label25", SmallItalicFont()},
                                   {"Label24", SmallItalicFont()}};
    return fonts;
}

// Form5 carries its fonts on the same labels as Form4.
const ReportFonts& PayoffFonts() {
    return RefinanceFonts();
}

// Form6 carries its fonts on the same labels as Form1.
const ReportFonts& BiWeeklyFonts() {
    return NewMortgageFonts();
}

} // namespace reports
