// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "refinance_window.h"

#include "break_even_chart.h"
#include "core/fault.h"
#include "refinance_analysis.h"
#include "refinance_report.h"
#include "reports/report_fonts.h"
#include "toolkit/context_menu.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/message_dlg.h"
#include "toolkit/opened_window.h"
#include "toolkit/printer.h"
#include "toolkit/save_report_pdf.h"
#include "toolkit/shown_state.h"

#include <QAction>

namespace refinance {

namespace {

using core::TColor;
using toolkit::DesignFont;

// The analysis's window operations on this form's boxes and Print button.
class FormView : public RefinanceView {
public:
    // `shown` is what a Compute puts back when it is rejected; the proposed-rate change
    // rejects nothing.
    explicit FormView(TForm4& form, toolkit::ShownState* shown = nullptr)
        : form_(form), shown_(shown) {}

    std::string BoxText(RefinanceBox box) const override { return Edit(box)->text().toStdString(); }
    void SetBoxText(RefinanceBox box, const std::string& text) override {
        Edit(box)->setText(QString::fromStdString(text));
    }
    void SetBoxColour(RefinanceBox box, TColor colour) override { Edit(box)->SetColour(colour); }
    void EnablePrint() override { form_.Button3->setEnabled(true); }
    // A rejected Compute shows the window as it was before the error box opens.
    void ShowError(const std::string& message) override {
        if (shown_ != nullptr) {
            shown_->Restore();
        }
        toolkit::MessageDlg(QString::fromStdString(message), toolkit::mtError, toolkit::mbOK, 0);
    }

private:
    toolkit::TEdit* Edit(RefinanceBox box) const { return form_.Box(core::BoxNumber(box)); }

    TForm4& form_;
    toolkit::ShownState* shown_;
};

} // namespace

TForm4::TForm4(core::Loan& loan, core::WorkCells& cells, RefinanceFigures& figures,
               toolkit::Printer& printer, QWidget* parent)
    : toolkit::TForm("Form4", parent), loan_(loan), cells_(cells), figures_(figures),
      printer_(printer),
      report_(this, PrintDialog1, printer, QStringLiteral("refinance-report.pdf"),
              [this] { return Report(); }) {
    SetCaption(QStringLiteral("Refinance an Existing Mortgage"));
    SetClientSize(482, 396);
    SetBorder(Border::Single, true, true);
    SetPlacement(Placement::Designed, 30, 41);
    setFont(DesignFont("System", 13));

    const struct {
        const char* name;
        int left;
        int top;
        const char* caption;
    } labels[] = {
        {"Label7", 224, 0, "Current"},
        {"Label8", 341, 0, "Proposed"},
        {"Label1", 32, 24, "Interest Rate"},
        {"Label12", 302, 24, "%"},
        {"Label13", 427, 24, "%"},
        {"Label2", 32, 48, "Loan Balance Remaining"},
        {"Label14", 192, 48, "$"},
        {"Label3", 32, 72, "Monthly Payment (PI)"},
        {"Label15", 192, 72, "$"},
        {"Label4", 32, 96, "New Loan Balance"},
        {"Label16", 320, 96, "$"},
        {"Label5", 32, 120, "New Cash Outlay"},
        {"Label17", 320, 120, "$"},
        {"Label6", 32, 144, "Life of Loan (years)"},
        {"Label26", 32, 168, "Cost of Capital -- or -- Discount Rate"},
        {"Label27", 427, 170, "%"},
        {"Label9", 32, 248, "Net Present Value"},
        {"Label18", 256, 248, "$"},
        {"Label10", 32, 272, "Savings in Monthly Payment"},
        {"Label19", 256, 272, "$"},
        {"Label11", 32, 296, "Savings in Total Payments"},
        {"Label20", 256, 296, "$"},
    };
    for (const auto& label : labels) {
        new toolkit::TLabel(this, label.name, label.left, label.top,
                            QString::fromLatin1(label.caption));
    }

    const toolkit::EditPlace boxes[] = {
        {&Edit1, "Edit1", {203, 24, 97, 25}, "Interest Rate Current"},
        {&Edit2, "Edit2", {328, 24, 97, 25}, "Interest Rate Proposed"},
        {&Edit3, "Edit3", {203, 48, 97, 25}, "Loan Balance Remaining"},
        {&Edit4, "Edit4", {203, 72, 97, 25}, "Monthly Payment (PI) Current"},
        {&Edit12, "Edit12", {328, 72, 97, 24}, "Monthly Payment (PI) Proposed"},
        {&Edit5, "Edit5", {328, 96, 97, 25}, "New Loan Balance"},
        {&Edit6, "Edit6", {328, 120, 97, 25}, "New Cash Outlay"},
        {&Edit11, "Edit11", {203, 144, 97, 25}, "Life of Loan (years) Current"},
        {&Edit7, "Edit7", {328, 144, 97, 25}, "Life of Loan (years) Proposed"},
        {&Edit13, "Edit13", {328, 168, 97, 25}, "Cost of Capital -- or -- Discount Rate"},
        {&Edit8, "Edit8", {264, 248, 97, 25}, "Net Present Value"},
        {&Edit9, "Edit9", {264, 272, 97, 25}, "Savings in Monthly Payment"},
        {&Edit10, "Edit10", {264, 296, 97, 25}, "Savings in Total Payments"},
    };
    toolkit::CreateEdits(this, boxes);

    for (toolkit::TEdit* result : {Edit8, Edit9, Edit10}) {
        result->SetColour(TColor::clRed);
        result->setEnabled(false);
    }
    // The two derived figures read like labels.
    for (toolkit::TEdit* display : {Edit11, Edit12}) {
        display->SetColour(TColor::clBtnFace);
        display->SetBorderless();
        display->setEnabled(false);
    }
    // Only the user's edits: Compute copies the Edit2 it writes itself.
    connect(Edit2, &QLineEdit::textEdited, this, [this] { Edit2Change(); });

    Button1 = new toolkit::TButton(this, "Button1", {269, 208, 89, 30}, QStringLiteral("&Compute"),
                                   QStringLiteral("Calculate value of refinancing"));
    Button2 = new toolkit::TButton(this, "Button2", {216, 336, 89, 25}, QStringLiteral("&Exit"),
                                   QStringLiteral("Exit Refinance Window"));
    Button3 = new toolkit::TButton(this, "Button3", {320, 336, 89, 25}, QStringLiteral("&Print"),
                                   QStringLiteral("Print Refinance Information"));
    Button3->setEnabled(false);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    const reports::ReportFonts& fonts = reports::RefinanceFonts();
    Label21 = toolkit::FontLabel(this, fonts.fixed, {-10, 0});
    Label22 = toolkit::FontLabel(this, fonts.title, {-10, 0});
    Label23 = toolkit::FontLabel(this, fonts.note, {-10, 0});
    Label24 = toolkit::FontLabel(this, fonts.publisher, {-10, 0});
    Label25 = toolkit::FontLabel(this, fonts.versionTag, {-10, 0});

    // The window's context menu; both entries need the figures of a completed Compute.
    BreakEvenAction = new QAction(QStringLiteral("Break-Even..."), this);
    BreakEvenAction->setObjectName(QStringLiteral("BreakEven"));
    connect(BreakEvenAction, &QAction::triggered, this, [this] { ShowBreakEven(); });
    toolkit::FollowEnabled(BreakEvenAction, Button3);
    addAction(BreakEvenAction);
    toolkit::SetCommandShortcut(this, BreakEvenAction, toolkit::kBreakEvenKey);
    SaveReportAction = toolkit::AddSaveReportAction(this, Button3, [this] { SaveReportPdf(); });

    // The disabled boxes are skipped, so Tab goes from Edit7 to Compute and reaches Edit13
    // last.
    toolkit::SetTabOrder({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Button1, Edit8, Edit9,
                          Edit10, Button2, Button3, Edit12, Edit11, Edit13});
}

toolkit::TEdit* TForm4::Box(int n) const {
    toolkit::TEdit* const boxes[] = {Edit1, Edit2, Edit3,  Edit4,  Edit5,  Edit6, Edit7,
                                     Edit8, Edit9, Edit10, Edit11, Edit12, Edit13};
    return boxes[n - 1];
}

void TForm4::Button1Click() {
    toolkit::guarded([this] {
        toolkit::ShownState shown(*this);
        FormView view(*this, &shown);
        RefinanceResult result = RefinanceResult::Rejected;
        try {
            result = ComputeRefinance(view, loan_, cells_, figures_);
        } catch (const core::Fault& fault) {
            // The boxes show what the Compute wrote before it stopped: no break-even stands.
            noBreakEven_ = QStringLiteral("The last Compute stopped at \"%1\": Compute again to "
                                          "see when the refinance pays back.")
                               .arg(QString::fromStdString(core::FaultBoxText(fault)));
            if (chart_ && chart_->isVisible()) {
                chart_->Clear(noBreakEven_);
            }
            throw;
        }
        if (result == RefinanceResult::Computed) {
            shown.Keep();
            // The months of the net present value just computed, which cannot fault now.
            breakEven_ = BreakEvenOf(loan_, figures_);
            noBreakEven_.clear();
            if (chart_ && chart_->isVisible()) {
                chart_->SetBreakEven(breakEven_, figures_.DiscountRate);
            }
        }
    });
}

void TForm4::Edit2Change() {
    toolkit::guarded([this] {
        FormView view(*this);
        ProposedRateChanged(view);
    });
}

void TForm4::Button2Click() {
    toolkit::guarded([this] {
        for (toolkit::TEdit* result : {Edit8, Edit9, Edit10}) {
            result->SetColour(TColor::clRed);
        }
        Button3->setEnabled(false);
        Close();
    });
}

reports::ReportBody TForm4::Report() {
    return [this](reports::ReportWriter& out) {
        refinance::WriteRefinanceReport(out, loan_, figures_);
    };
}

void TForm4::Button3Click() {
    report_.Print();
}

void TForm4::SaveReportPdf() {
    report_.SaveAsPdf();
}

void TForm4::ShowBreakEven() {
    if (!chart_) {
        chart_ = new BreakEvenChart(printer_, this);
    }
    if (noBreakEven_.isEmpty()) {
        chart_->SetBreakEven(breakEven_, figures_.DiscountRate);
    } else {
        chart_->Clear(noBreakEven_);
    }
    // It closes with this window's Exit or close box.
    toolkit::ShowOpenedFrom(*chart_, *this);
}

} // namespace refinance
