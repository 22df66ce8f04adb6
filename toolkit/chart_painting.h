// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "chart_axis.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace toolkit {

// What the charts paint alike, on the screen and on paper: the fonts, the title, the grid and
// labels of their axes and the legend. Lengths are in the units of one pixel of a 96-dpi
// screen on the painter's device, so a chart looks the same at any resolution.

// One pixel of a 96-dpi screen on the painter's device.
double ChartUnit(const QPainter& painter);

// Sets the charts' text font on the painter.
void UseChartFont(QPainter& painter);

// The chart's title, centred in `place` in the larger bold font; the painter's font is kept.
void DrawChartTitle(QPainter& painter, const QRectF& place, const QString& title);

// A dollar axis up the left of `plot`: a grid line and a label at each step, and `name`
// turned up the side (none when empty).
void DrawDollarAxis(QPainter& painter, const QRectF& plot, const ChartAxis& axis,
                    const QString& name);

// A time axis along the bottom of `plot` from 0 to the axis's top: the base line, a tick and
// a label at each step, and `name` under the labels (none when empty).
void DrawTimeAxis(QPainter& painter, const QRectF& plot, const ChartAxis& axis,
                  const QString& name);

// One entry of a legend: a swatch of its colour (a block for an area, a bar for a line, a
// dashed line for a comparison) and its name.
struct LegendEntry {
    enum class Swatch { Area, Line, Dashed };
    QColor colour;
    QString name;
    Swatch swatch = Swatch::Area;
};

// The entries side by side from the left of `legend`, centred on its height.
void DrawLegend(QPainter& painter, const QRectF& legend, const std::vector<LegendEntry>& entries);

// Where a chart goes on a printed page: the whole width, and as high as a chart on the screen
// is for that width, so that it keeps its proportions.
QRectF ChartOnPage(const QRectF& page);

} // namespace toolkit
