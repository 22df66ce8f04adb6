// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "chart_painting.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace toolkit {

namespace {

QFont ChartFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(9);
    return font;
}

double Y(const QRectF& plot, const ChartAxis& axis, double value) {
    return plot.bottom() - plot.height() * axis.Fraction(value);
}

} // namespace

double ChartUnit(const QPainter& painter) {
    return painter.device()->logicalDpiY() / 96.0;
}

void UseChartFont(QPainter& painter) {
    painter.setFont(ChartFont());
}

void DrawChartTitle(QPainter& painter, const QRectF& place, const QString& title) {
    QFont font = ChartFont();
    font.setPointSizeF(12);
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(place, Qt::AlignCenter, title);
    painter.restore();
}

void DrawDollarAxis(QPainter& painter, const QRectF& plot, const ChartAxis& axis,
                    const QString& name) {
    const double u = ChartUnit(painter);
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step) {
        const double y = Y(plot, axis, v);
        painter.setPen(QPen(QColor(222, 222, 222), 1 * u));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        // A step that adds up to a hair off 0 is labelled 0.
        const QString label = Dollars(std::abs(v) < axis.step / 2 ? 0 : v);
        painter.drawText(
            QRectF(plot.left() - 94 * u, y - metrics.height() / 2, 88 * u, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, label);
    }
    if (name.isEmpty()) {
        return;
    }
    painter.save();
    painter.translate(plot.left() - 98 * u, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), metrics.height()),
                     Qt::AlignCenter, name);
    painter.restore();
}

void DrawTimeAxis(QPainter& painter, const QRectF& plot, const ChartAxis& axis,
                  const QString& name) {
    const double u = ChartUnit(painter);
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.setPen(QPen(Qt::black, 1 * u));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (double v = 0; v <= axis.high + axis.step / 2; v += axis.step) {
        const double x = plot.left() + plot.width() * (axis.high > 0 ? v / axis.high : 0);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4 * u));
        painter.drawText(QRectF(x - 40 * u, plot.bottom() + 5 * u, 80 * u, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(v, 'g', 6));
    }
    if (!name.isEmpty()) {
        painter.drawText(QRectF(plot.left(), plot.bottom() + 5 * u + metrics.height(), plot.width(),
                                metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, name);
    }
}

void DrawLegend(QPainter& painter, const QRectF& legend, const std::vector<LegendEntry>& entries) {
    const double u = ChartUnit(painter);
    const QFontMetricsF metrics(painter.font(), painter.device());
    double x = legend.left();
    for (const LegendEntry& entry : entries) {
        const double high = entry.swatch == LegendEntry::Swatch::Area ? 10 * u : 4 * u;
        const QRectF swatch(x, legend.center().y() - high / 2, 18 * u, high);
        if (entry.swatch == LegendEntry::Swatch::Dashed) {
            painter.setPen(QPen(entry.colour, 2 * u, Qt::DashLine));
            painter.drawLine(QPointF(swatch.left(), swatch.center().y()),
                             QPointF(swatch.right(), swatch.center().y()));
        } else {
            painter.fillRect(swatch, entry.colour);
        }
        x = swatch.right() + 5 * u;
        const double width = metrics.horizontalAdvance(entry.name);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x, legend.top(), width + 2 * u, legend.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.name);
        x += width + 18 * u;
    }
}

QRectF ChartOnPage(const QRectF& page) {
    return QRectF(page.topLeft(), QSizeF(page.width(), page.width() * 0.72));
}

} // namespace toolkit
