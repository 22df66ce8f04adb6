// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "schedule_csv.h"
#include "schedule_row.h"
#include "schedule_sink.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <QKeyCombination>
#include <QMenu>
#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {
class Printer;
}

namespace schedules {

class BalanceChart;

// A schedule window's list with the rows of its lines, its context menu (Copy Table, Export
// CSV, Show Chart, and what the window adds) and its chart window. The lines and the rows
// change only together, so what the list shows is what the CSV and the chart hold.
class ScheduleList : public QObject {
public:
    struct Design {
        const char* listName; // what a screen reader announces for the list
        QRect place;
        const char* numberHeading; // the first column of the CSV and the chart's read-out
        int periodsPerYear;
        const char* csvName; // the file name the export suggests
    };

    // The list, named "ListBox1", and its menu are made in `window`.
    ScheduleList(toolkit::TForm& window, const Design& design, toolkit::Printer& printer);

    toolkit::TListBox* Box() const { return box_; }
    QMenu* Menu() const { return menu_; }
    // The rows of the lines the list holds, in order.
    const std::vector<ScheduleRow>& Rows() const { return rows_; }

    // Runs `build` with the list as its sink; the rows it lists reach the list in one batch,
    // also when a fault stops it part way. The open chart follows.
    void Fill(const std::function<void(ScheduleSink&)>& build);
    // The list shows `lines`, one for each of `rows`.
    void Show(const QStringList& lines, std::vector<ScheduleRow> rows);
    // Empties the list; the chart says `reason` instead of drawing, until the list is shown or
    // filled again.
    void Clear(const QString& reason = QString());

    // "Copy Table": every line, as the list shows it, to the clipboard.
    void CopyTable();
    // Ctrl+C: the selected lines, in the list's order, or every line when none is selected.
    void CopySelection();
    // "Export CSV...": the table as CSV, to a file the user chooses.
    void ExportCsv();
    // "Show Chart...": the chart window of the table, kept up to date while it is open and
    // closed with the window.
    void ShowChart();
    BalanceChart* Chart() const { return chart_; }
    // Draws the open chart again.
    void RefreshChart();
    // Adds `text` to the chart window's context menu, running `action`; with a `key`, the
    // chart window's shortcut for it too.
    void AddChartAction(const QString& text, const std::function<void()>& action,
                        std::optional<QKeyCombination> key = std::nullopt);

    // What Export CSV writes, when it is more than the rows in the style of the file type.
    void SetCsv(std::function<std::string(CsvStyle)> csv) { csv_ = std::move(csv); }
    // What the chart draws over the table of the rows.
    void SetChartExtras(std::function<void(BalanceChart&)> extras) {
        chartExtras_ = std::move(extras);
    }

private:
    void DrawChart();

    toolkit::TForm& window_;
    toolkit::Printer& printer_;
    toolkit::TListBox* box_;
    QMenu* menu_;
    std::vector<ScheduleRow> rows_;
    QString numberHeading_;
    int periodsPerYear_;
    QString csvName_;
    std::function<std::string(CsvStyle)> csv_;
    std::function<void(BalanceChart&)> chartExtras_;
    BalanceChart* chart_ = nullptr;
    // Why the chart has no schedule to draw (a fault stopped the build, or the window dropped
    // its figures); empty when it has.
    QString stoppedAt_;
    struct ChartAction {
        QString text;
        std::function<void()> action;
        std::optional<QKeyCombination> key;
    };
    std::vector<ChartAction> chartActions_;
};

} // namespace schedules
