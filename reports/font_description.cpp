// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "font_description.h"

namespace reports {

int FontDescription::PointSize() const {
    // A half point rounds up; pixel sizes are small positive whole numbers.
    return (pixelSize * 72 + 48) / 96;
}

FontDescription DefaultPrinterFont() {
    // A line printer's plain typewriter face at 12 points.
    return FontDescription{"Courier New", 16, false, false, true};
}

} // namespace reports
