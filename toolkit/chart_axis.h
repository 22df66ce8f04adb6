// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>
#include <algorithm>
#include <cmath>

namespace toolkit {

// A chart's axis from `low` to `high` in steps of 1, 2 or 5 times a power of ten, at most
// `steps` steps, always holding 0.
struct ChartAxis {
    double low = 0;
    double high = 1;
    double step = 1;

    static ChartAxis Spanning(double least, double most, int steps) {
        ChartAxis axis;
        least = std::min(least, 0.0);
        most = std::max(most, 0.0);
        const double range = most - least;
        if (range <= 0) {
            return axis;
        }
        const double factors[] = {2, 2.5, 2};
        double step = 0.01;
        for (int i = 0; range / step > steps; ++i) {
            step *= factors[i % 3];
        }
        axis.step = step;
        axis.low = 0;
        while (axis.low > least) {
            axis.low -= step;
        }
        axis.high = 0;
        while (axis.high < most) {
            axis.high += step;
        }
        return axis;
    }
    double Fraction(double v) const { return (v - low) / (high - low); }
};

// A label of a dollar axis: whole dollars with thousands separators, or three digits from a
// billion on.
inline QString Dollars(double value) {
    // The sign goes before the dollar sign: "-$20,000", as amounts are written.
    const QString sign = value < 0 ? QStringLiteral("-$") : QStringLiteral("$");
    const double size = std::abs(value);
    if (size >= 1e9) {
        return sign + QString::number(size, 'g', 3);
    }
    return sign + QLocale(QLocale::English).toString(size, 'f', 0);
}

} // namespace toolkit
