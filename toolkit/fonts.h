// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "reports/font_description.h"

#include <QFont>
#include <QString>
#include <thread>

namespace toolkit {

// A font as the window's design table gives it: a family ("Times New Roman", "Courier New",
// "MS Sans Serif", "System") and a character height in pixels.
QFont DesignFont(const QString& family, int pixelHeight, bool bold = false, bool italic = false);
// The same for a font of a report's font table.
QFont DesignFont(const reports::FontDescription& font);
// The boxes' and labels' font of the windows without a design table of their own (Extra
// Payments, Loan Costs): MS Sans Serif at 13 pixels.
QFont FormFont();

// Maps the design tables' families to the metric-compatible faces Debian installs
// (fonts-liberation2) so that texts keep the widths the layouts were drawn for.
void InstallFontSubstitutions();

// Reads the system's font configuration (its files and caches, some 2.5 ms) on a thread of its
// own, so that this overlaps the connection to the display instead of delaying the first
// window. Start it before the application object and join it as soon as that is made: before
// the first font, and before the application object can go away (both read the configuration).
std::jthread ReadFontConfigurationAhead();

} // namespace toolkit
