// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "break_even.h"
#include "toolkit/page_job.h"
#include "toolkit/print_dialog.h"

#include <QString>
#include <QWidget>

class QAction;
class QPainter;

namespace refinance {

// "Refinance Break-Even": the savings of refinancing added up month by month, plain and
// discounted at the discount rate, against the cash outlay, with the month each first reaches
// it marked.
class BreakEvenChart : public QWidget {
    Q_OBJECT
public:
    // Prints on `printer`, the application's.
    explicit BreakEvenChart(toolkit::Printer& printer, QWidget* parent = nullptr);

    // The months of a completed Compute, `discountRate` in percent per year.
    void SetBreakEven(const BreakEven& breakEven, core::Extended discountRate);
    const BreakEven& Shown() const { return breakEven_; }
    // Shows no months, only why: the refinance window's figures no longer stand.
    void Clear(const QString& reason);

    // The break-even months in words, as the chart states them and a screen reader reads them.
    QString Summary() const;

    // Draws the whole chart into `area` of whatever the painter paints on.
    void Paint(QPainter& painter, const QRectF& area) const;
    // Print: the print dialog, then the chart on one page of the chosen printer.
    void PrintChart();
    // "Save Report as PDF...": the page Print prints, to a PDF file.
    void SaveChartPdf();
    // The chart's context menu.
    QAction* PrintAction; // Ctrl+P
    QAction* SaveAction;  // Ctrl+Shift+S

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The chart on a printed page.
    toolkit::PagePainter PagePainter() const;

    BreakEven breakEven_;
    core::Extended discountRate_ = 0;
    QString clearedBecause_;
    toolkit::TPrintDialog printDialog_;
    toolkit::Printer& printer_;
};

} // namespace refinance
