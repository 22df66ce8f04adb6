#include "schedule_window.h"

#include "list_box_rows.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"

namespace schedules {

namespace {

using toolkit::DesignFont;

// The designer's fixed-pitch system font has no Linux face; a monospace face at a height
// whose 47-character line fits the list keeps the columns under their headings.
QFont ListFont() {
    return DesignFont("Courier New", 13);
}

} // namespace

ScheduleWindow::ScheduleWindow(const char* name, const Layout& layout, QWidget* parent)
    : toolkit::TForm(name, parent) {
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
}

void ScheduleWindow::AddHeadings(std::initializer_list<Heading> headings) {
    for (const Heading& heading : headings) {
        auto* label = new toolkit::TLabel(this, heading.name, heading.place,
                                          QString::fromLatin1(heading.caption));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAccessibleName(label->text().trimmed());
    }
}

toolkit::TLabel* ScheduleWindow::FontCarrier(const char* name, QPoint place, const QFont& font,
                                             const char* role) {
    auto* label = new toolkit::TLabel(this, name, QRect(place, QSize(1, 1)), QString());
    label->setFont(font);
    label->setAccessibleName(QString::fromLatin1(role));
    return label;
}

void ScheduleWindow::Button1Click() {
    toolkit::guarded([this] { Close(); });
}

void ScheduleWindow::FillList(const std::function<void(ScheduleSink&)>& build) {
    ListBoxRows list(*ListBox1, rows_);
    try {
        build(list);
    } catch (...) {
        list.Flush();
        throw;
    }
    list.Flush();
}

void ScheduleWindow::FormClose() {
    ListBox1->Clear();
    rows_.clear();
}

} // namespace schedules
