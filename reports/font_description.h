// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace reports {

// A printer font as the report's font table gives it: a family, a character height in pixels at
// 96 pixels per inch, and its style. The printer prints it at the same point size.
struct FontDescription {
    std::string family;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    bool fixedPitch = false;

    // pixels * 72 / 96 to the nearest whole point: 27 -> 20, 19 -> 14, 16 -> 12, 13 -> 10.
    int PointSize() const;

    bool operator==(const FontDescription&) const = default;
};

// The printer's font before any report of the run has set one.
FontDescription DefaultPrinterFont();

} // namespace reports
