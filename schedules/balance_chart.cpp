// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "balance_chart.h"

#include "core/number_to_text.h"
#include "toolkit/chart_painting.h"
#include "toolkit/context_menu.h"
#include "toolkit/guarded.h"
#include "toolkit/print_report.h"
#include "toolkit/save_report_pdf.h"

#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <algorithm>
#include <array>

namespace schedules {

namespace {

const QColor kBalanceColour(31, 84, 160);
const QColor kPrincipalColour(70, 150, 90);
const QColor kInterestColour(214, 120, 50);
const QColor kExtraColour(150, 80, 170);
const QColor kComparisonColour(120, 120, 120);

using Axis = toolkit::ChartAxis;
using toolkit::LegendEntry;

// Where the parts of the chart go in an area, in the device's own units.
struct Frame {
    double unit; // one pixel of a 96-dpi screen
    QRectF title;
    QRectF legend;
    QRectF balance;  // the upper plot
    QRectF payments; // the lower plot
};

Frame FrameOf(double unit, const QRectF& area) {
    Frame frame;
    frame.unit = unit;
    const double u = unit;
    const double left = area.left() + 100 * u;
    const double right = area.right() - 16 * u;
    frame.title = QRectF(area.left(), area.top() + 6 * u, area.width(), 22 * u);
    frame.legend = QRectF(left, frame.title.bottom() + 2 * u, right - left, 18 * u);
    const double top = frame.legend.bottom() + 8 * u;
    const double bottom = area.bottom() - 40 * u;
    const double gap = 34 * u;
    const double plots = std::max(bottom - top - gap, 20 * u);
    frame.balance = QRectF(left, top, right - left, plots * 0.55);
    frame.payments = QRectF(left, frame.balance.bottom() + gap, right - left, plots * 0.45);
    return frame;
}

double X(const QRectF& plot, double years, double lastYear) {
    return plot.left() + plot.width() * (lastYear > 0 ? years / lastYear : 0);
}

double Y(const QRectF& plot, const Axis& axis, double value) {
    return plot.bottom() - plot.height() * axis.Fraction(value);
}

// The balance over time as a line through every payment's ending balance.
QPainterPath BalancePath(const BalanceSeries& series, const QRectF& plot, const Axis& years,
                         const Axis& dollars) {
    QPainterPath path;
    for (std::size_t i = 0; i < series.years.size(); ++i) {
        const QPointF point(X(plot, static_cast<double>(series.years[i]), years.high),
                            Y(plot, dollars, static_cast<double>(series.balance[i])));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    return path;
}

} // namespace

BalanceChart::BalanceChart(toolkit::Printer& printer, QWidget* parent)
    : QWidget(parent, Qt::Window), printer_(printer) {
    setObjectName(QStringLiteral("BalanceChart"));
    setMouseTracking(true);
    setMinimumSize(360, 280);
    resize(720, 520);
    setAttribute(Qt::WA_OpaquePaintEvent);
    PrintAction = new QAction(QStringLiteral("Print..."), this);
    connect(PrintAction, &QAction::triggered, this, [this] { PrintChart(); });
    toolkit::SetCommandShortcut(this, PrintAction, toolkit::kPrintKey);
    SaveAction = toolkit::AddSaveReportAction(this, this, [this] { SaveChartPdf(); });
    setContextMenuPolicy(Qt::DefaultContextMenu); // the chart's own menu holds the action
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void BalanceChart::SetExtras(const std::vector<core::Extended>& extras) {
    series_.extra = extras;
    series_.extra.resize(series_.principal.size(), 0);
    update();
}

void BalanceChart::SetComparison(const QString& balanceName, const QString& comparisonName,
                                 const std::vector<ScheduleRow>& rows) {
    balanceName_ = balanceName;
    comparisonName_ = comparisonName;
    comparison_ = SeriesOf(rows, periodsPerYear_);
    update();
}

void BalanceChart::AddMenuAction(const QString& text, const std::function<void()>& action,
                                 std::optional<QKeyCombination> key) {
    auto* command = new QAction(text, this);
    connect(command, &QAction::triggered, this, action);
    if (key) {
        toolkit::SetCommandShortcut(this, command, *key);
    }
    menuActions_.push_back(command);
}

void BalanceChart::SetTable(const QString& title, const QString& numberHeading,
                            const std::vector<ScheduleRow>& rows, int periodsPerYear) {
    title_ = title;
    numberHeading_ = numberHeading;
    rows_ = rows;
    periodsPerYear_ = periodsPerYear;
    series_ = SeriesOf(rows_, periodsPerYear_);
    comparison_ = {};
    balanceName_ = QStringLiteral("Ending balance");
    comparisonName_.clear();
    clearedBecause_.clear();
    hovered_ = -1;
    setWindowTitle(QStringLiteral("Balance Chart - ") + title_);
    setAccessibleName(windowTitle());
    setAccessibleDescription(Summary());
    update();
}

void BalanceChart::Clear(const QString& title, const QString& reason) {
    SetTable(title, numberHeading_, {}, periodsPerYear_);
    clearedBecause_ = reason;
    setAccessibleDescription(Summary());
}

QString BalanceChart::Summary() const {
    if (!clearedBecause_.isEmpty()) {
        return clearedBecause_;
    }
    if (rows_.empty()) {
        return QStringLiteral("The table is empty.");
    }
    const auto dollars = [](core::Extended v) {
        return QStringLiteral("$") + QString::fromStdString(core::NumberToText(v, 0, 2));
    };
    core::Extended interest = 0;
    for (const ScheduleRow& row : rows_) {
        interest += row.InterestPaid;
    }
    return QStringLiteral("A loan of %1 paid off in %2 %3 (%4 years), with total interest of %5.")
        .arg(dollars(rows_.front().Balance), numberHeading_.toLower())
        .arg(rows_.back().number)
        .arg(QString::fromStdString(core::NumberToText(series_.years.back(), 0, 2)),
             dollars(interest));
}

QString BalanceChart::ReadOut() const {
    if (hovered_ < 0 || hovered_ >= static_cast<int>(rows_.size())) {
        return QString();
    }
    const ScheduleRow& row = rows_[static_cast<std::size_t>(hovered_)];
    const auto figure = [](core::Extended v) {
        return QString::fromStdString(core::NumberToText(v, 0, 2));
    };
    const QString extra = series_.extra.empty()
                              ? QString()
                              : QStringLiteral("   Extra ") +
                                    figure(series_.extra[static_cast<std::size_t>(hovered_)]);
    return QStringLiteral("%1 %2 (%3 years)\nBeginning Balance %4   Principal %5%6   "
                          "Interest %7   Ending Balance %8")
        .arg(numberHeading_)
        .arg(row.number)
        .arg(QString::fromStdString(
            core::NumberToText(series_.years[static_cast<std::size_t>(hovered_) + 1], 0, 2)))
        .arg(figure(row.Balance), figure(row.PrincipalPaid), extra, figure(row.InterestPaid),
             figure(row.EndBalance));
}

int BalanceChart::RowAt(QPointF point) const {
    if (rows_.empty()) {
        return -1;
    }
    const Frame frame = FrameOf(logicalDpiY() / 96.0, rect());
    const double left = frame.balance.left();
    const double right = frame.balance.right();
    if (point.x() < left || point.x() > right || point.y() < frame.balance.top() ||
        point.y() > frame.payments.bottom()) {
        return -1;
    }
    const Axis years = Axis::Spanning(0, static_cast<double>(series_.years.back()), 10);
    const double at = (point.x() - left) / (right - left) * years.high;
    // The row whose ending balance lies nearest in time.
    const auto first = series_.years.begin() + 1;
    auto next = std::lower_bound(first, series_.years.end(), static_cast<core::Extended>(at));
    if (next == series_.years.end()) {
        --next;
    } else if (next != first &&
               at - static_cast<double>(*(next - 1)) < static_cast<double>(*next) - at) {
        --next;
    }
    return static_cast<int>(next - first);
}

void BalanceChart::Paint(QPainter& painter, const QRectF& area, bool withReadOut) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const Frame frame = FrameOf(toolkit::ChartUnit(painter), area);
    const double u = frame.unit;

    toolkit::UseChartFont(painter);
    toolkit::DrawChartTitle(painter, frame.title, title_);
    const bool withExtras = !series_.extra.empty();
    std::vector<LegendEntry> legend{{kBalanceColour, balanceName_}};
    if (!comparison_.years.empty()) {
        legend.push_back({kComparisonColour, comparisonName_, LegendEntry::Swatch::Dashed});
    }
    legend.push_back({kPrincipalColour, QStringLiteral("Principal")});
    if (withExtras) {
        legend.push_back({kExtraColour, QStringLiteral("Extra")});
    }
    legend.push_back({kInterestColour, QStringLiteral("Interest")});
    toolkit::DrawLegend(painter, frame.legend, legend);

    if (rows_.empty()) {
        painter.setPen(Qt::black);
        painter.drawText(frame.balance, Qt::AlignCenter | Qt::TextWordWrap,
                         clearedBecause_.isEmpty() ? QStringLiteral("The table is empty.")
                                                   : clearedBecause_);
        painter.restore();
        return;
    }

    // Both balances share the axes, so the one that runs longer sets the years.
    double lastYear = static_cast<double>(series_.years.back());
    auto [lowest, highest] = std::minmax_element(series_.balance.begin(), series_.balance.end());
    double least = static_cast<double>(*lowest);
    double most = static_cast<double>(*highest);
    if (!comparison_.years.empty()) {
        lastYear = std::max(lastYear, static_cast<double>(comparison_.years.back()));
        const auto [low, high] =
            std::minmax_element(comparison_.balance.begin(), comparison_.balance.end());
        least = std::min(least, static_cast<double>(*low));
        most = std::max(most, static_cast<double>(*high));
    }
    const Axis years = Axis::Spanning(0, lastYear, 10);
    const Axis dollars = Axis::Spanning(least, most, 5);
    // Each payment's parts: principal, extra, then interest, stacked up from 0 (a negative
    // part goes down).
    const auto partsOf = [&](std::size_t i) {
        return std::array<std::pair<double, QColor>, 3>{
            {{static_cast<double>(series_.principal[i]), kPrincipalColour},
             {withExtras ? static_cast<double>(series_.extra[i]) : 0.0, kExtraColour},
             {static_cast<double>(series_.interest[i]), kInterestColour}}};
    };
    const PaymentsReach reach = PaymentsReachOf(series_);
    const Axis parts =
        Axis::Spanning(static_cast<double>(reach.least), static_cast<double>(reach.most), 4);

    toolkit::DrawDollarAxis(painter, frame.balance, dollars, QStringLiteral("Dollars"));
    toolkit::DrawTimeAxis(painter, frame.balance, years, QString());
    toolkit::DrawDollarAxis(painter, frame.payments, parts, QStringLiteral("Dollars"));
    toolkit::DrawTimeAxis(painter, frame.payments, years, QStringLiteral("Years"));

    painter.setBrush(Qt::NoBrush);
    if (!comparison_.years.empty()) {
        painter.setPen(QPen(kComparisonColour, 2 * u, Qt::DashLine));
        painter.drawPath(BalancePath(comparison_, frame.balance, years, dollars));
    }
    painter.setPen(QPen(kBalanceColour, 2 * u));
    painter.drawPath(BalancePath(series_, frame.balance, years, dollars));

    painter.setRenderHint(QPainter::Antialiasing, false);
    const double slot = frame.payments.width() * (1.0 / periodsPerYear_) / years.high;
    // Bars a few pixels wide keep a gap between them; narrower ones touch, so that a long
    // table reads as a band and not as a moire of gaps.
    const double barWidth = slot >= 4 * u ? slot * 0.8 : slot + 0.5 * u;
    for (std::size_t i = 0; i < series_.principal.size(); ++i) {
        const double x = X(frame.payments, static_cast<double>(series_.years[i + 1]), years.high);
        double up = 0;
        double down = 0;
        for (const auto& [part, colour] : partsOf(i)) {
            double& base = part >= 0 ? up : down;
            const double y0 = Y(frame.payments, parts, base);
            const double y1 = Y(frame.payments, parts, base + part);
            base += part;
            // A lump's parts above the plot are cut at its top.
            const double top = std::max(std::min(y0, y1), frame.payments.top());
            const double bottom = std::max(y0, y1);
            if (bottom > top) {
                painter.fillRect(QRectF(QPointF(x - barWidth, top), QPointF(x, bottom)), colour);
            }
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Each lump's extra beside the top of its bar, on the side with room for it.
    for (const std::size_t i : reach.lumps) {
        const double x = X(frame.payments, static_cast<double>(series_.years[i + 1]), years.high);
        const QString value =
            QStringLiteral("$") +
            QLocale(QLocale::English).toString(static_cast<double>(series_.extra[i]), 'f', 2);
        const QFontMetricsF metrics(painter.font(), painter.device());
        const double width = metrics.horizontalAdvance(value) + 4 * u;
        const double left =
            x + 3 * u + width <= frame.payments.right() ? x + 3 * u : x - barWidth - 3 * u - width;
        // On a white ground: the label stands over the top of the regular payments.
        const QRectF label(left, frame.payments.top() + 2 * u, width, metrics.height());
        painter.fillRect(label, QColor(255, 255, 255, 230));
        painter.setPen(kExtraColour.darker(130));
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignVCenter, value);
    }

    // The payment under the mouse: a guide through both plots and its figures.
    if (withReadOut && hovered_ >= 0) {
        const double x = X(
            frame.balance,
            static_cast<double>(series_.years[static_cast<std::size_t>(hovered_) + 1]), years.high);
        painter.setPen(QPen(QColor(90, 90, 90), 1 * u, Qt::DashLine));
        painter.drawLine(QPointF(x, frame.balance.top()), QPointF(x, frame.payments.bottom()));
        // The figures, in a box on the side of the plot away from the guide.
        const QStringList lines = ReadOut().split(QLatin1Char('\n'));
        const QFontMetricsF metrics(painter.font(), painter.device());
        double textWidth = 0;
        for (const QString& line : lines) {
            textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
        }
        const double boxWidth = std::min(textWidth + 12 * u, frame.balance.width() - 12 * u);
        const double boxLeft = x < frame.balance.center().x()
                                   ? frame.balance.right() - 6 * u - boxWidth
                                   : frame.balance.left() + 6 * u;
        const QRectF box(boxLeft, frame.balance.top() + 4 * u, boxWidth,
                         lines.size() * metrics.lineSpacing() + 8 * u);
        painter.setPen(QPen(QColor(160, 160, 160), 1 * u));
        painter.setBrush(QColor(255, 255, 240));
        painter.drawRect(box);
        painter.setPen(Qt::black);
        for (int i = 0; i < lines.size(); ++i) {
            const QRectF row(box.left() + 6 * u, box.top() + 4 * u + i * metrics.lineSpacing(),
                             box.width() - 12 * u, metrics.lineSpacing());
            painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(lines[i], Qt::ElideRight, row.width()));
        }
    }
    painter.restore();
}

void BalanceChart::PrintChart() {
    toolkit::guarded([this] { toolkit::PrintPage(this, printDialog_, printer_, PagePainter()); });
}

void BalanceChart::SaveChartPdf() {
    toolkit::guarded([this] {
        toolkit::SaveAsPdf(this, QStringLiteral("balance-chart.pdf"),
                           toolkit::OnePageJob(PagePainter()));
    });
}

toolkit::PagePainter BalanceChart::PagePainter() const {
    return [this](QPainter& painter, const QRectF& page) {
        Paint(painter, toolkit::ChartOnPage(page), false);
    };
}

void BalanceChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, rect(), true);
}

void BalanceChart::mouseMoveEvent(QMouseEvent* event) {
    const int row = RowAt(event->position());
    if (row != hovered_) {
        hovered_ = row;
        update();
    }
}

void BalanceChart::leaveEvent(QEvent*) {
    hovered_ = -1;
    update();
}

void BalanceChart::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(PrintAction);
    menu.addAction(SaveAction);
    for (QAction* command : menuActions_) {
        menu.addAction(command);
    }
    menu.exec(event->globalPos());
}

} // namespace schedules
