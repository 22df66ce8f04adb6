// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "reports/report_writer.h"
#include "schedule_csv.h"
#include "schedule_row.h"
#include "schedule_sink.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/print_dialog.h"
#include "toolkit/window_report.h"

#include <QMenu>
#include <functional>
#include <initializer_list>
#include <vector>

namespace schedules {

class BalanceChart;

// What the two schedule windows share: the table's list under its column headings, Exit and
// Print below it, and the print dialog. Every activation builds the table again; closing the
// window empties the list. The list's context menu copies the table, exports it as CSV and
// shows it as a chart; Ctrl+C copies the selected lines, or all when none is selected. The
// list's menu and the window's own save the report as a PDF (Ctrl+Shift+S).
class ScheduleWindow : public toolkit::TForm {
    Q_OBJECT
public:
    // The rows of the lines the list holds, in order.
    const std::vector<ScheduleRow>& Rows() const { return rows_; }

    // Exit: close the window, as its close box does.
    void Button1Click();
    // Print: the window's report.
    virtual void Button2Click();
    // "Save Report as PDF...": the report Print prints, to a PDF file.
    void SaveReportPdf();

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
    // Adds `text` to the chart window's context menu, running `action`.
    void AddChartAction(const QString& text, const std::function<void()>& action);

    toolkit::TListBox* ListBox1;
    toolkit::TButton* Button1; // Exit
    toolkit::TButton* Button2; // Print
    toolkit::TPrintDialog PrintDialog1;
    QMenu* ListMenu; // the list's context menu
    QAction* SaveReportAction;

protected:
    struct Heading {
        const char* name;
        QRect place;
        const char* caption;
    };
    struct Layout {
        const char* listName; // what a screen reader announces for the list
        int listTop;
        int buttonTop;
        const char* exitHint;
        const char* printHint;
        const char* numberHeading; // the first column of the CSV and the chart's read-out
        int periodsPerYear;
        const char* csvName; // the file name the export suggests
        const char* pdfName; // the file name Save Report as PDF suggests
    };

    ScheduleWindow(const char* name, const Layout& layout, toolkit::Printer& printer,
                   QWidget* parent);

    // Labels of the window's font whose text starts at the top left of their rectangle.
    void AddHeadings(std::initializer_list<Heading> headings);
    // The toolkit's font label for a font of the printed report, with its role as its
    // accessible name.
    toolkit::TLabel* FontCarrier(const reports::FontLabel& carried, QPoint place, const char* role);

    // Runs `build` with the list as its sink; the rows it lists reach the list in one batch,
    // also when a fault stops it part way.
    void FillList(const std::function<void(ScheduleSink&)>& build);

    void FormClose() override;

    // The window's printed report.
    virtual reports::ReportBody Report() = 0;
    // What Export CSV writes: the rows of the list, in the style of the file type chosen.
    virtual std::string CsvText(CsvStyle style) const;
    // Gives the chart window the table to draw: the rows of the list.
    virtual void DrawChart(BalanceChart& chart) const;
    // Draws the chart again while it is open.
    void RefreshChart();

private:
    std::vector<ScheduleRow> rows_;
    QString numberHeading_;
    int periodsPerYear_;
    QString csvName_;
    BalanceChart* chart_ = nullptr;
    // Why the last build gave no schedule to chart (it stopped at a fault); empty when it did.
    QString stoppedAt_;
    std::vector<std::pair<QString, std::function<void()>>> chartActions_;

protected:
    toolkit::Printer& printer_;

private:
    toolkit::WindowReport report_;
};

} // namespace schedules
