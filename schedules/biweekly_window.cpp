// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "biweekly_window.h"

#include "biweekly_report.h"
#include "biweekly_schedule.h"
#include "reports/report_fonts.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/printer.h"

namespace schedules {

namespace {

using toolkit::DesignFont;

QFont ResultFont() {
    return DesignFont("Times New Roman", 15, true);
}

// The build's window operations: the three result boxes and the list.
class FormView : public BiWeeklyView {
public:
    FormView(TForm6& form, ScheduleSink& list) : form_(form), list_(list) {}

    void SetBoxText(BiWeeklyBox box, const std::string& text) override {
        form_.Box(core::BoxNumber(box))->setText(QString::fromStdString(text));
    }
    void Clear() override { list_.Clear(); }
    void Append(const ScheduleRow& row) override { list_.Append(row); }

private:
    TForm6& form_;
    ScheduleSink& list_;
};

} // namespace

TForm6::TForm6(const core::Loan& loan, ScheduleGlobals& schedule, BiWeeklyGlobals& biWeekly,
               core::WorkCells& cells, toolkit::Printer& printer, QWidget* parent)
    : ScheduleWindow(
          "Form6",
          {"Bi-Weekly Table", 150, 366, "Exit Bi-Weekly Table - Return to New Mortgage Screen",
           "Print Bi-Weekly Table", "Payment", 26, "bi-weekly-table.csv", "bi-weekly-report.pdf"},
          printer, parent),
      loan_(loan), schedule_(schedule), biWeekly_(biWeekly), cells_(cells) {
    SetCaption(QStringLiteral("Bi-Weekly Payment Results"));
    SetClientSize(449, 415);
    SetBorder(Border::Single, true, true);

    const struct {
        const char* label;
        const char* dollar; // the "$" label in front of the box, if any
        const char* caption;
        toolkit::TEdit** edit;
        const char* name;
        int top;
        int labelWidth;
    } results[] = {
        {"Label1", "Label17", "Bi-Weekly Payment", &Edit1, "Edit1", 6, 130},
        {"Label2", nullptr, "Life of Mortgage (years)", &Edit2, "Edit2", 38, 160},
        {"Label12", "Label18", "Sum of all Payments", &Edit3, "Edit3", 70, 130},
    };
    for (const auto& result : results) {
        const QString caption = QString::fromLatin1(result.caption);
        auto* label = new toolkit::TLabel(this, result.label,
                                          {77, result.top, result.labelWidth, 17}, caption);
        label->setFont(ResultFont());
        label->setAccessibleName(caption);
        if (result.dollar) {
            auto* dollar =
                new toolkit::TLabel(this, result.dollar, {267, result.top + 4, 8, 16}, "$");
            dollar->setFont(DesignFont("System", 15));
            dollar->setAccessibleName(QStringLiteral("dollars"));
        }
        auto* edit = new toolkit::TEdit(this, result.name, {275, result.top, 97, 24});
        edit->setFont(ResultFont());
        edit->setAccessibleName(caption);
        edit->setEnabled(false);
        // The figures read as in an enabled box although the boxes cannot be typed into.
        edit->SetDisabledReadsAsEnabled();
        *result.edit = edit;
    }

    AddHeadings({
        {"Label3", {71, 107, 66, 22}, "Beginning"},
        {"Label4", {166, 107, 67, 22}, "Principal"},
        {"Label5", {257, 107, 72, 22}, "Interest"},
        {"Label6", {346, 107, 55, 22}, "Ending"},
        {"Label7", {6, 126, 59, 19}, "Payment"},
        {"Label8", {77, 126, 60, 19}, "Balance"},
        {"Label9", {166, 126, 67, 19}, "Payment "},
        {"Label10", {253, 126, 76, 19}, "Payment"},
        {"Label11", {342, 126, 67, 19}, "Balance"},
    });

    const reports::ReportFonts& fonts = reports::BiWeeklyFonts();
    Label13 = FontCarrier(fonts.title, {19, 378}, "title font");
    Label14 = FontCarrier(fonts.fixed, {38, 378}, "fixed font");
    Label15 = FontCarrier(fonts.note, {6, 371}, "note font");
    Label16 = FontCarrier(fonts.versionTag, {26, 378}, "small italic font");
}

toolkit::TEdit* TForm6::Box(int n) const {
    return n == 1 ? Edit1 : n == 2 ? Edit2 : Edit3;
}

void TForm6::FormActivate() {
    FillList([this](ScheduleSink& list) {
        FormView view(*this, list);
        BuildBiWeeklySchedule(loan_, schedule_, biWeekly_, cells_, view);
    });
}

reports::ReportBody TForm6::Report() {
    return [this](reports::ReportWriter& out) {
        schedules::WriteBiWeeklyReport(out, loan_, biWeekly_, schedule_);
    };
}

} // namespace schedules
