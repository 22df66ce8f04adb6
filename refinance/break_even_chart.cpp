// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "break_even_chart.h"

#include "core/number_to_text.h"
#include "toolkit/chart_painting.h"
#include "toolkit/context_menu.h"
#include "toolkit/guarded.h"
#include "toolkit/print_report.h"
#include "toolkit/save_report_pdf.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <algorithm>

namespace refinance {

namespace {

using toolkit::ChartAxis;

const QColor kPlainColour(31, 84, 160);
const QColor kDiscountedColour(70, 150, 90);
const QColor kOutlayColour(200, 40, 40);

QString Figure(core::Extended value) {
    return QString::fromStdString(core::NumberToText(value, 0, 2));
}

QString MonthText(const std::optional<int>& month) {
    return month ? QStringLiteral("month %1").arg(*month) : QStringLiteral("none");
}

// With no cash outlay there is nothing to recover: both break-evens are month 0.
bool NothingToRecover(const BreakEven& breakEven) {
    return breakEven.simpleMonth == 0;
}

// What a chart with nothing to recover says: a proposed payment no higher pays back at once;
// a higher one loses from the first month on, outlay or none.
QString NothingToRecoverText(const BreakEven& breakEven) {
    if (!breakEven.plain.empty() && breakEven.plain.front() < 0) {
        return QStringLiteral("No cash outlay to recover, but the proposed payment is higher, so "
                              "the savings start below zero.");
    }
    return QStringLiteral("No cash outlay: the refinance pays back at once.");
}

// Where the parts of the chart go in an area, in the device's own units.
struct Frame {
    double unit; // one pixel of a 96-dpi screen
    QRectF title;
    QRectF legend;
    QRectF plot;
    QRectF summary;
};

Frame FrameOf(double u, const QRectF& area) {
    Frame frame;
    frame.unit = u;
    const double left = area.left() + 100 * u;
    const double right = area.right() - 20 * u;
    frame.title = QRectF(area.left(), area.top() + 6 * u, area.width(), 22 * u);
    frame.legend = QRectF(left, frame.title.bottom() + 2 * u, right - left, 18 * u);
    frame.summary = QRectF(left, area.bottom() - 26 * u, right - left, 20 * u);
    const double top = frame.legend.bottom() + 10 * u;
    const double bottom = std::max(frame.summary.top() - 44 * u, top + 20 * u);
    frame.plot = QRectF(left, top, right - left, bottom - top);
    return frame;
}

} // namespace

BreakEvenChart::BreakEvenChart(toolkit::Printer& printer, QWidget* parent)
    : QWidget(parent, Qt::Window), printer_(printer) {
    setObjectName(QStringLiteral("BreakEvenChart"));
    setWindowTitle(QStringLiteral("Refinance Break-Even"));
    setAccessibleName(windowTitle());
    setMinimumSize(360, 280);
    resize(720, 480);
    setAttribute(Qt::WA_OpaquePaintEvent);
    PrintAction = new QAction(QStringLiteral("Print..."), this);
    connect(PrintAction, &QAction::triggered, this, [this] { PrintChart(); });
    toolkit::SetCommandShortcut(this, PrintAction, toolkit::kPrintKey);
    SaveAction = toolkit::AddSaveReportAction(this, this, [this] { SaveChartPdf(); });
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void BreakEvenChart::SetBreakEven(const BreakEven& breakEven, core::Extended discountRate) {
    breakEven_ = breakEven;
    discountRate_ = discountRate;
    clearedBecause_.clear();
    setAccessibleDescription(Summary());
    update();
}

void BreakEvenChart::Clear(const QString& reason) {
    breakEven_ = {};
    clearedBecause_ = reason;
    setAccessibleDescription(Summary());
    update();
}

QString BreakEvenChart::Summary() const {
    if (!clearedBecause_.isEmpty()) {
        return clearedBecause_;
    }
    if (NothingToRecover(breakEven_)) {
        return QStringLiteral("%1 Savings of %2 months.")
            .arg(NothingToRecoverText(breakEven_))
            .arg(breakEven_.plain.size());
    }
    return QStringLiteral("Cash outlay $%1 against the savings of %2 months. Simple break-even: "
                          "%3. Discounted at %4 %: %5.")
        .arg(Figure(breakEven_.cashOutlay))
        .arg(breakEven_.plain.size())
        .arg(MonthText(breakEven_.simpleMonth), Figure(discountRate_),
             MonthText(breakEven_.discountedMonth));
}

void BreakEvenChart::Paint(QPainter& painter, const QRectF& area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const double u = toolkit::ChartUnit(painter);
    const Frame frame = FrameOf(u, area);

    toolkit::DrawChartTitle(painter, frame.title,
                            QStringLiteral("Cumulative savings against the cash outlay"));
    toolkit::UseChartFont(painter);
    using Swatch = toolkit::LegendEntry::Swatch;
    toolkit::DrawLegend(
        painter, frame.legend,
        {{kPlainColour, QStringLiteral("Savings"), Swatch::Line},
         {kDiscountedColour, QStringLiteral("Discounted at %1 %").arg(Figure(discountRate_)),
          Swatch::Line},
         {kOutlayColour, QStringLiteral("Cash outlay"), Swatch::Line}});
    painter.setPen(Qt::black);
    if (NothingToRecover(breakEven_)) {
        painter.drawText(frame.summary, Qt::AlignLeft | Qt::AlignVCenter,
                         NothingToRecoverText(breakEven_));
    } else if (clearedBecause_.isEmpty()) {
        painter.drawText(
            frame.summary, Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("Simple break-even: %1      Discounted break-even: %2")
                .arg(MonthText(breakEven_.simpleMonth), MonthText(breakEven_.discountedMonth)));
    }

    const std::size_t months = breakEven_.plain.size();
    const double outlay = static_cast<double>(breakEven_.cashOutlay);
    double least = outlay;
    double most = outlay;
    for (const auto* series : {&breakEven_.plain, &breakEven_.discounted}) {
        for (const core::Extended v : *series) {
            least = std::min(least, static_cast<double>(v));
            most = std::max(most, static_cast<double>(v));
        }
    }
    const ChartAxis dollars = ChartAxis::Spanning(least, most, 6);
    const ChartAxis time =
        ChartAxis::Spanning(0, std::max<double>(static_cast<double>(months), 1), 10);
    const QRectF& plot = frame.plot;
    const auto xOf = [&](double month) { return plot.left() + plot.width() * month / time.high; };
    const auto yOf = [&](double v) { return plot.bottom() - plot.height() * dollars.Fraction(v); };

    toolkit::DrawDollarAxis(painter, plot, dollars, QString());
    toolkit::DrawTimeAxis(painter, plot, time, QStringLiteral("Months"));

    if (months == 0) {
        painter.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap,
                         clearedBecause_.isEmpty() ? QStringLiteral("No month to add up.")
                                                   : clearedBecause_);
        painter.restore();
        return;
    }

    // The outlay, then each sum from 0 before the first month.
    painter.setPen(QPen(kOutlayColour, 1.5 * u, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), yOf(outlay)), QPointF(plot.right(), yOf(outlay)));
    const std::pair<const std::vector<core::Extended>*, QColor> curves[] = {
        {&breakEven_.plain, kPlainColour}, {&breakEven_.discounted, kDiscountedColour}};
    for (const auto& [series, colour] : curves) {
        QPainterPath path(QPointF(xOf(0), yOf(0)));
        for (std::size_t k = 0; k < series->size(); ++k) {
            path.lineTo(xOf(static_cast<double>(k + 1)), yOf(static_cast<double>((*series)[k])));
        }
        painter.setPen(QPen(colour, 2 * u));
        painter.drawPath(path);
    }

    // Each break-even month: a guide down the plot and a dot where it meets the outlay.
    const std::pair<const std::optional<int>*, QColor> marks[] = {
        {&breakEven_.simpleMonth, kPlainColour}, {&breakEven_.discountedMonth, kDiscountedColour}};
    for (const auto& [month, colour] : marks) {
        if (!*month) {
            continue;
        }
        const double at = xOf(**month);
        painter.setPen(QPen(colour, 1 * u, Qt::DotLine));
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        painter.setPen(QPen(colour, 1.5 * u));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(at, yOf(outlay)), 4 * u, 4 * u);
        painter.setBrush(Qt::NoBrush);
    }
    painter.restore();
}

void BreakEvenChart::PrintChart() {
    toolkit::guarded([this] { toolkit::PrintPage(this, printDialog_, printer_, PagePainter()); });
}

void BreakEvenChart::SaveChartPdf() {
    toolkit::guarded([this] {
        toolkit::SaveAsPdf(this, QStringLiteral("break-even-chart.pdf"),
                           toolkit::OnePageJob(PagePainter()));
    });
}

toolkit::PagePainter BreakEvenChart::PagePainter() const {
    return [this](QPainter& painter, const QRectF& page) {
        Paint(painter, toolkit::ChartOnPage(page));
    };
}

void BreakEvenChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, rect());
}

} // namespace refinance
