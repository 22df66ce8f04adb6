// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "balance_series.h"
#include "schedule_row.h"
#include "toolkit/page_job.h"
#include "toolkit/print_dialog.h"

#include <QAction>
#include <QKeyCombination>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace schedules {

// A window drawing a schedule at a glance: the balance over time above, each payment's
// principal and interest stacked below, on axes in years and dollars, with a legend and a
// read-out of the payment under the mouse. Drawn with plain vectors, so it is crisp at any
// size and prints at the printer's resolution.
class BalanceChart : public QWidget {
    Q_OBJECT
public:
    // Prints on `printer`, the application's.
    explicit BalanceChart(toolkit::Printer& printer, QWidget* parent = nullptr);

    // The table to draw; `numberHeading` names a row ("Month", "Payment").
    void SetTable(const QString& title, const QString& numberHeading,
                  const std::vector<ScheduleRow>& rows, int periodsPerYear);
    const BalanceSeries& Series() const { return series_; }
    // No table, only why there is none to draw (the window's table stopped at a fault, or
    // its figures no longer stand).
    void Clear(const QString& title, const QString& reason);
    // The extra paid with each row (none by default), stacked between its principal and its
    // interest below; call after SetTable.
    void SetExtras(const std::vector<core::Extended>& extras);
    // A second balance over time to compare with, drawn dashed behind the table's own, and the
    // names of both in the legend (empty `rows`: none). Call after SetTable.
    void SetComparison(const QString& balanceName, const QString& comparisonName,
                       const std::vector<ScheduleRow>& rows);
    const BalanceSeries& Comparison() const { return comparison_; }
    // Adds `text`, running `action`, to the chart's context menu after "Print..."; with a
    // `key`, also the chart window's shortcut for it, shown in the menu.
    void AddMenuAction(const QString& text, const std::function<void()>& action,
                       std::optional<QKeyCombination> key = std::nullopt);

    // What the chart shows, in words, for a screen reader: the loan, the row that pays it off
    // and the total interest. It is the window's accessible description; its accessible name
    // is its caption.
    QString Summary() const;

    // The row under the mouse, or -1, and its read-out.
    int Hovered() const { return hovered_; }
    QString ReadOut() const;
    // The row nearest to a point of the window, or -1 when the point is off the plots.
    int RowAt(QPointF point) const;

    // Draws the whole chart into `area` of whatever the painter paints on; the read-out of the
    // payment under the mouse belongs on the screen only.
    void Paint(QPainter& painter, const QRectF& area, bool withReadOut) const;
    // Print: the print dialog, then the chart on one page of the chosen printer.
    void PrintChart();
    // "Save Report as PDF...": the page Print prints, to a PDF file.
    void SaveChartPdf();
    QAction* PrintAction; // in the context menu, Ctrl+P
    QAction* SaveAction;  // in the context menu, Ctrl+Shift+S

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The chart on a printed page.
    toolkit::PagePainter PagePainter() const;

    QString title_;
    QString numberHeading_;
    std::vector<ScheduleRow> rows_;
    int periodsPerYear_ = 12;
    BalanceSeries series_;
    BalanceSeries comparison_;
    QString balanceName_ = QStringLiteral("Ending balance");
    QString comparisonName_;
    QString clearedBecause_;
    std::vector<QAction*> menuActions_;
    int hovered_ = -1;
    toolkit::TPrintDialog printDialog_;
    toolkit::Printer& printer_;
};

} // namespace schedules
