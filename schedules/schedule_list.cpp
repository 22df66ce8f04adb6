// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "schedule_list.h"

#include "balance_chart.h"
#include "core/fault.h"
#include "list_box_rows.h"
#include "save_file_dialog.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/opened_window.h"
#include "toolkit/save_file.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>
#include <algorithm>

namespace schedules {

namespace {

QString TextOfLines(const QStringList& lines) {
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The design table's fixed-pitch system font has no Linux face; a monospace face at a height
// whose 47-character line fits the list keeps the columns under their headings.
QFont ListFont() {
    return toolkit::DesignFont("Courier New", 13);
}

} // namespace

ScheduleList::ScheduleList(toolkit::TForm& window, const Design& design, toolkit::Printer& printer)
    : QObject(&window), window_(window), printer_(printer),
      numberHeading_(QString::fromLatin1(design.numberHeading)),
      periodsPerYear_(design.periodsPerYear), csvName_(QString::fromLatin1(design.csvName)) {
    box_ = new toolkit::TListBox(&window, "ListBox1", design.place);
    box_->setFont(ListFont());
    box_->setAccessibleName(QString::fromLatin1(design.listName));

    // The menu opens on a right click, the Menu key or Shift+F10 (at the current line); the
    // window's own menu holds the same commands, for the keyboard on its buttons.
    menu_ = new QMenu(&window);
    menu_->setObjectName(QStringLiteral("ListMenu"));
    menu_->setAccessibleName(QStringLiteral("Table menu"));
    menu_->addAction(QStringLiteral("Copy Table"), this, [this] { CopyTable(); });
    menu_->addAction(QStringLiteral("Export CSV..."), this, [this] { ExportCsv(); });
    menu_->addAction(QStringLiteral("Show Chart..."), this, [this] { ShowChart(); });
    window.addActions(menu_->actions());
    box_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(box_->viewport()->mapToGlobal(at)); });
    auto* copy =
        new QShortcut(QKeySequence::Copy, box_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, [this] { CopySelection(); });
}

void ScheduleList::Fill(const std::function<void(ScheduleSink&)>& build) {
    ListBoxRows list(*box_, rows_);
    stoppedAt_.clear();
    try {
        build(list);
    } catch (const core::Fault& fault) {
        list.Flush();
        // The rows up to the fault are no schedule: the chart says why it draws none.
        stoppedAt_ = QStringLiteral("The table stopped at \"%1\", so there is no schedule to "
                                    "chart.")
                         .arg(QString::fromStdString(core::FaultBoxText(fault)));
        RefreshChart();
        throw;
    } catch (...) {
        list.Flush();
        RefreshChart();
        throw;
    }
    list.Flush();
    RefreshChart();
}

void ScheduleList::Show(const QStringList& lines, std::vector<ScheduleRow> rows) {
    stoppedAt_.clear();
    box_->Clear();
    rows_.clear();
    box_->AddLines(lines);
    rows_ = std::move(rows);
}

void ScheduleList::Clear(const QString& reason) {
    stoppedAt_ = reason;
    rows_.clear();
    box_->Clear();
}

void ScheduleList::CopyTable() {
    QGuiApplication::clipboard()->setText(TextOfLines(box_->Lines()));
}

void ScheduleList::CopySelection() {
    QList<QListWidgetItem*> selected = box_->selectedItems();
    if (selected.isEmpty()) {
        CopyTable();
        return;
    }
    std::sort(selected.begin(), selected.end(), [this](QListWidgetItem* a, QListWidgetItem* b) {
        return box_->row(a) < box_->row(b);
    });
    QStringList lines;
    for (const QListWidgetItem* item : selected) {
        lines << item->text();
    }
    QGuiApplication::clipboard()->setText(TextOfLines(lines));
}

void ScheduleList::ExportCsv() {
    toolkit::guarded([this] {
        CsvStyle style = kCsvPoint;
        const QString path = AskSaveFileName(&window_, csvName_, style);
        if (path.isEmpty()) {
            return;
        }
        const std::string csv =
            csv_ ? csv_(style) : ScheduleCsv(numberHeading_.toStdString(), rows_, style);
        QString reason;
        if (!toolkit::SaveBytes(path, QByteArray::fromStdString(csv), &reason)) {
            ShowUnableToWrite(path, reason);
        }
    });
}

void ScheduleList::AddChartAction(const QString& text, const std::function<void()>& action,
                                  std::optional<QKeyCombination> key) {
    chartActions_.push_back({text, action, key});
    if (chart_) {
        chart_->AddMenuAction(text, action, key);
    }
}

void ScheduleList::ShowChart() {
    if (!chart_) {
        chart_ = new BalanceChart(printer_, &window_);
        for (const ChartAction& command : chartActions_) {
            chart_->AddMenuAction(command.text, command.action, command.key);
        }
    }
    DrawChart();
    // It closes with the window.
    toolkit::ShowOpenedFrom(*chart_, window_);
}

void ScheduleList::RefreshChart() {
    if (chart_ && chart_->isVisible()) {
        DrawChart();
    }
}

void ScheduleList::DrawChart() {
    if (!stoppedAt_.isEmpty()) {
        chart_->Clear(window_.windowTitle(), stoppedAt_);
        return;
    }
    chart_->SetTable(window_.windowTitle(), numberHeading_, rows_, periodsPerYear_);
    if (chartExtras_) {
        chartExtras_(*chart_);
    }
}

} // namespace schedules
