// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "schedule_window.h"

#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/printer.h"
#include "toolkit/save_report_pdf.h"

namespace schedules {

using toolkit::DesignFont;

ScheduleWindow::ScheduleWindow(const char* name, const Layout& layout, toolkit::Printer& printer,
                               QWidget* parent)
    : toolkit::TForm(name, parent), printer_(printer), emptiedOnClose_(layout.emptiedOnClose),
      report_(this, PrintDialog1, printer, QString::fromLatin1(layout.pdfName),
              [this] { return Report(); }) {
    SetPlacement(Placement::ScreenCenter);
    setFont(DesignFont("System", 14));
    list_ = new ScheduleList(*this, layout.list, printer);
    ListBox1 = list_->Box();

    const QFont buttonFont = DesignFont("Times New Roman", 15, true);
    Button1 = new toolkit::TButton(this, "Button1", {layout.exit, QSize(89, 33)},
                                   QStringLiteral("&Exit"), QString::fromLatin1(layout.exitHint));
    Button2 = new toolkit::TButton(this, "Button2", {layout.print, QSize(89, 33)},
                                   QStringLiteral("&Print"), QString::fromLatin1(layout.printHint));
    Button1->setFont(buttonFont);
    Button2->setFont(buttonFont);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    SaveReportAction = toolkit::AddSaveReportAction(this, Button2, [this] { SaveReportPdf(); });
    list_->Menu()->addAction(SaveReportAction);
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

void ScheduleWindow::FormClose() {
    if (emptiedOnClose_) {
        list_->Clear();
    }
}

} // namespace schedules
