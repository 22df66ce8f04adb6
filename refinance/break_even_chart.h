// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "break_even.h"

#include <QString>
#include <QWidget>

class QPainter;

namespace refinance {

// "Refinance Break-Even": the savings of refinancing added up month by month, plain and
// discounted at the discount rate, against the cash outlay, with the month each first reaches
// it marked.
class BreakEvenChart : public QWidget {
    Q_OBJECT
public:
    explicit BreakEvenChart(QWidget* parent = nullptr);

    // The months of a completed Compute, `discountRate` in percent per year.
    void SetBreakEven(const BreakEven& breakEven, core::Extended discountRate);
    const BreakEven& Shown() const { return breakEven_; }
    // Shows no months, only why: the refinance window's figures no longer stand.
    void Clear(const QString& reason);

    // The break-even months in words, as the chart states them and a screen reader reads them.
    QString Summary() const;

    // Draws the whole chart into `area` of whatever the painter paints on.
    void Paint(QPainter& painter, const QRectF& area) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BreakEven breakEven_;
    core::Extended discountRate_ = 0;
    QString clearedBecause_;
};

} // namespace refinance
