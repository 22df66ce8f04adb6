// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "reports/report_writer.h"
#include "schedule_list.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/print_dialog.h"
#include "toolkit/window_report.h"

#include <initializer_list>

namespace schedules {

// What the schedule windows share: the table's list with its menu and chart, Exit and Print
// below it, and the print dialog. The list's menu and the window's own save the report as a
// PDF (Ctrl+Shift+S).
class ScheduleWindow : public toolkit::TForm {
    Q_OBJECT
public:
    // The table's list, its rows, menu and chart.
    ScheduleList& List() const { return *list_; }

    // Exit: close the window, as its close box does.
    void Button1Click();
    // Print: the window's report.
    virtual void Button2Click();
    // "Save Report as PDF...": the report Print prints, to a PDF file.
    void SaveReportPdf();

    toolkit::TListBox* ListBox1; // the list of List()
    toolkit::TButton* Button1;   // Exit
    toolkit::TButton* Button2;   // Print
    toolkit::TPrintDialog PrintDialog1;
    QAction* SaveReportAction;

protected:
    struct Heading {
        const char* name;
        QRect place;
        const char* caption;
    };
    struct Layout {
        ScheduleList::Design list;
        QPoint exit;  // Exit's top left
        QPoint print; // Print's
        const char* exitHint;
        const char* printHint;
        const char* pdfName; // the file name Save Report as PDF suggests
        // Closing empties the list, and each activation builds the table again; a window that
        // computes on request keeps its figures instead.
        bool emptiedOnClose = true;
    };

    ScheduleWindow(const char* name, const Layout& layout, toolkit::Printer& printer,
                   QWidget* parent);

    // Labels of the window's font whose text starts at the top left of their rectangle.
    void AddHeadings(std::initializer_list<Heading> headings);
    // The toolkit's font label for a font of the printed report, with its role as its
    // accessible name.
    toolkit::TLabel* FontCarrier(const reports::FontLabel& carried, QPoint place, const char* role);

    void FormClose() override;

    // The window's printed report.
    virtual reports::ReportBody Report() = 0;

    toolkit::Printer& printer_;

private:
    ScheduleList* list_;
    bool emptiedOnClose_;
    toolkit::WindowReport report_;
};

} // namespace schedules
