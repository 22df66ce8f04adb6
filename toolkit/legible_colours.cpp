// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "legible_colours.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// Weighs the linearised red, green and blue of two colours into luminances, compares these as a
// contrast ratio, and blends a text colour toward black or white until the ratio reaches
// kLegibleContrast.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share) {
    auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Legible(const QColor& wanted, const QColor& background) {
    if (Contrast(wanted, background) >= kLegibleContrast) {
        return wanted;
    }
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor extreme =
        Contrast(black, background) >= Contrast(white, background) ? black : white;
    // Grey 128 on white has a contrast of about 3.95; the first step toward black gives grey 115
    // at about 4.74, which is returned.
    for (int step = 1; step < 10; ++step) {
        const QColor mixed = Mix(wanted, extreme, step / 10.0);
        if (Contrast(mixed, background) >= kLegibleContrast) {
            return mixed;
        }
    }
    // The better of black and white reaches at least 4.58, the square root of 21, on every
    // background, so this meets the limit too.
    return extreme;
}

} // namespace toolkit
