// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "schedule_window.h"

#include "balance_chart.h"
#include "core/fault.h"
#include "list_box_rows.h"
#include "save_file_dialog.h"
#include "schedule_csv.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/message_dlg.h"
#include "toolkit/opened_window.h"
#include "toolkit/printer.h"
#include "toolkit/save_file.h"
#include "toolkit/save_report_pdf.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>
#include <algorithm>

namespace schedules {

namespace {

using toolkit::DesignFont;

QString TextOfLines(const QStringList& lines) {
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The design table's fixed-pitch system font has no Linux face; a monospace face at a height
// whose 47-character line fits the list keeps the columns under their headings.
QFont ListFont() {
    return DesignFont("Courier New", 13);
}

} // namespace

ScheduleWindow::ScheduleWindow(const char* name, const Layout& layout, toolkit::Printer& printer,
                               QWidget* parent)
    : toolkit::TForm(name, parent), numberHeading_(QString::fromLatin1(layout.numberHeading)),
      periodsPerYear_(layout.periodsPerYear), csvName_(QString::fromLatin1(layout.csvName)),
      printer_(printer), report_(this, PrintDialog1, printer, QString::fromLatin1(layout.pdfName),
                                 [this] { return Report(); }) {
    SetPlacement(Placement::ScreenCenter);
    setFont(DesignFont("System", 14));

    ListBox1 = new toolkit::TListBox(this, "ListBox1", {19, layout.listTop, 414, 211});
    ListBox1->setFont(ListFont());
    ListBox1->setAccessibleName(QString::fromLatin1(layout.listName));

    const QFont buttonFont = DesignFont("Times New Roman", 15, true);
    Button1 = new toolkit::TButton(this, "Button1", {96, layout.buttonTop, 89, 33},
                                   QStringLiteral("&Exit"), QString::fromLatin1(layout.exitHint));
    Button2 = new toolkit::TButton(this, "Button2", {256, layout.buttonTop, 89, 33},
                                   QStringLiteral("&Print"), QString::fromLatin1(layout.printHint));
    Button1->setFont(buttonFont);
    Button2->setFont(buttonFont);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    // The menu opens on a right click, the Menu key or Shift+F10 (at the current line); the
    // window's own menu holds the same commands, for the keyboard on Exit or Print.
    ListMenu = new QMenu(this);
    ListMenu->setObjectName(QStringLiteral("ListMenu"));
    ListMenu->setAccessibleName(QStringLiteral("Table menu"));
    ListMenu->addAction(QStringLiteral("Copy Table"), this, [this] { CopyTable(); });
    ListMenu->addAction(QStringLiteral("Export CSV..."), this, [this] { ExportCsv(); });
    ListMenu->addAction(QStringLiteral("Show Chart..."), this, [this] { ShowChart(); });
    addActions(ListMenu->actions());
    SaveReportAction = toolkit::AddSaveReportAction(this, Button2, [this] { SaveReportPdf(); });
    ListMenu->addAction(SaveReportAction);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ListMenu->popup(ListBox1->viewport()->mapToGlobal(at)); });
    auto* copy = new QShortcut(QKeySequence::Copy, ListBox1, nullptr, nullptr,
                               Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, [this] { CopySelection(); });
}

void ScheduleWindow::AddHeadings(std::initializer_list<Heading> headings) {
    for (const Heading& heading : headings) {
        auto* label = new toolkit::TLabel(this, heading.name, heading.place,
                                          QString::fromLatin1(heading.caption));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAccessibleName(label->text().trimmed());
    }
}

toolkit::TLabel* ScheduleWindow::FontCarrier(const reports::FontLabel& carried, QPoint place,
                                             const char* role) {
    toolkit::TLabel* label = toolkit::FontLabel(this, carried, place);
    label->setAccessibleName(QString::fromLatin1(role));
    return label;
}

void ScheduleWindow::Button1Click() {
    toolkit::guarded([this] { Close(); });
}

void ScheduleWindow::Button2Click() {
    report_.Print();
}

void ScheduleWindow::SaveReportPdf() {
    report_.SaveAsPdf();
}

void ScheduleWindow::CopyTable() {
    QGuiApplication::clipboard()->setText(TextOfLines(ListBox1->Lines()));
}

void ScheduleWindow::CopySelection() {
    QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    if (selected.isEmpty()) {
        CopyTable();
        return;
    }
    std::sort(selected.begin(), selected.end(), [this](QListWidgetItem* a, QListWidgetItem* b) {
        return ListBox1->row(a) < ListBox1->row(b);
    });
    QStringList lines;
    for (const QListWidgetItem* item : selected) {
        lines << item->text();
    }
    QGuiApplication::clipboard()->setText(TextOfLines(lines));
}

void ScheduleWindow::ExportCsv() {
    toolkit::guarded([this] {
        CsvStyle style = kCsvPoint;
        const QString path = AskSaveFileName(this, csvName_, style);
        if (path.isEmpty()) {
            return;
        }
        const std::string csv = CsvText(style);
        QString reason;
        if (!toolkit::SaveBytes(path, QByteArray::fromStdString(csv), &reason)) {
            ShowUnableToWrite(path, reason);
        }
    });
}

std::string ScheduleWindow::CsvText(CsvStyle style) const {
    return ScheduleCsv(numberHeading_.toStdString(), rows_, style);
}

void ScheduleWindow::DrawChart(BalanceChart& chart) const {
    chart.SetTable(windowTitle(), numberHeading_, rows_, periodsPerYear_);
}

void ScheduleWindow::AddChartAction(const QString& text, const std::function<void()>& action) {
    chartActions_.emplace_back(text, action);
    if (chart_) {
        chart_->AddMenuAction(text, action);
    }
}

void ScheduleWindow::ShowChart() {
    if (!chart_) {
        chart_ = new BalanceChart(printer_, this);
        for (const auto& [text, action] : chartActions_) {
            chart_->AddMenuAction(text, action);
        }
    }
    if (stoppedAt_.isEmpty()) {
        DrawChart(*chart_);
    } else {
        chart_->Clear(windowTitle(), stoppedAt_);
    }
    // It closes with this window.
    toolkit::ShowOpenedFrom(*chart_, *this);
}

void ScheduleWindow::RefreshChart() {
    if (chart_ && chart_->isVisible()) {
        DrawChart(*chart_);
    }
}

void ScheduleWindow::FillList(const std::function<void(ScheduleSink&)>& build) {
    ListBoxRows list(*ListBox1, rows_);
    stoppedAt_.clear();
    try {
        build(list);
    } catch (const core::Fault& fault) {
        list.Flush();
        // The rows up to the fault are no schedule: the chart says why it draws none.
        stoppedAt_ = QStringLiteral("The table stopped at \"%1\", so there is no schedule to "
                                    "chart.")
                         .arg(QString::fromStdString(core::FaultBoxText(fault)));
        if (chart_ && chart_->isVisible()) {
            chart_->Clear(windowTitle(), stoppedAt_);
        }
        throw;
    } catch (...) {
        list.Flush();
        RefreshChart();
        throw;
    }
    list.Flush();
    RefreshChart();
}

void ScheduleWindow::FormClose() {
    ListBox1->Clear();
    rows_.clear();
}

} // namespace schedules
