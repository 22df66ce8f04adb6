// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "payoff_window.h"

#include "payoff_analysis.h"
#include "payoff_report.h"
#include "reports/report_fonts.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/message_dlg.h"
#include "toolkit/printer.h"
#include "toolkit/save_report_pdf.h"
#include "toolkit/shown_state.h"

namespace payoff {

namespace {

using toolkit::DesignFont;

// The analysis's window operations on this form's boxes and Print button.
class FormView : public PayoffView {
public:
    FormView(TForm5& form, toolkit::ShownState& shown) : form_(form), shown_(shown) {}

    std::string BoxText(PayoffBox box) const override {
        return form_.Box(core::BoxNumber(box))->text().toStdString();
    }
    void SetBoxText(PayoffBox box, const std::string& text) override {
        form_.Box(core::BoxNumber(box))->setText(QString::fromStdString(text));
    }
    void EnablePrint() override { form_.Button2->setEnabled(true); }
    // A rejected Compute shows the window as it was before the error box opens.
    void ShowError(const std::string& message) override {
        shown_.Restore();
        toolkit::MessageDlg(QString::fromStdString(message), toolkit::mtError, toolkit::mbOK, 0);
    }

private:
    TForm5& form_;
    toolkit::ShownState& shown_;
};

} // namespace

TForm5::TForm5(core::Loan& loan, core::WorkCells& cells, PayoffFigures& figures,
               toolkit::Printer& printer, QWidget* parent)
    : toolkit::TForm("Form5", parent), loan_(loan), cells_(cells), figures_(figures),
      printer_(printer), report_(this, PrintDialog1, printer, QStringLiteral("payoff-report.pdf"),
                                 [this] { return Report(); }) {
    SetCaption(QStringLiteral("Paying Off an Existing Mortgage"));
    SetClientSize(448, 380);
    SetBorder(Border::Single, true, true);
    SetPlacement(Placement::Designed, 174, 11);
    setFont(DesignFont("System", 13));

    const struct {
        const char* name;
        QRect place;
        const char* caption;
    } labels[] = {
        {"Label3", {32, 32, 193, 17}, "Current Interest Rate"},
        {"Label9", {386, 31, 15, 13}, "%"},
        {"Label5", {32, 64, 209, 17}, "Personal Marginal Tax Rate"},
        {"Label10", {386, 63, 15, 13}, "%"},
        {"Label6", {32, 96, 217, 17}, "Capital Gains Tax Rate"},
        {"Label11", {386, 95, 15, 13}, "%"},
        {"Label12", {40, 232, 209, 17}, "Breakeven Interest Rate"},
        {"Label13", {386, 232, 15, 13}, "%"},
        {"Label14", {48, 264, 385, 17}, "If you can earn more pretax interest than the Breakeven"},
        {"Label15",
         {48, 280, 385, 25},
         "Rate, then it is not economical to pay off your mortgage."},
    };
    for (const auto& label : labels) {
        auto* text =
            new toolkit::TLabel(this, label.name, label.place, QString::fromLatin1(label.caption));
        // The design table's labels start their text at the top of their rectangle.
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    const struct {
        toolkit::TEdit** edit;
        const char* name;
        int top;
        const char* spoken;
    } boxes[] = {
        {&Edit3, "Edit3", 27, "Current Interest Rate"},
        {&Edit5, "Edit5", 59, "Personal Marginal Tax Rate"},
        {&Edit6, "Edit6", 91, "Capital Gains Tax Rate"},
        {&Edit7, "Edit7", 229, "Breakeven Interest Rate"},
    };
    for (const auto& box : boxes) {
        *box.edit = new toolkit::TEdit(this, box.name, QRect(264, box.top, 121, 24));
        (*box.edit)->setAccessibleName(QString::fromLatin1(box.spoken));
    }
    Edit7->setReadOnly(true);
    Edit7->setEnabled(false);

    new toolkit::TPanel(this, "Panel1", {16, 208, 417, 9}, toolkit::clAqua);

    Button3 = new toolkit::TButton(this, "Button3", {184, 139, 89, 46}, QStringLiteral("Compute"),
                                   QStringLiteral("Compute Breakeven Interest Rate"));
    Button1 = new toolkit::TButton(this, "Button1", {112, 328, 89, 33}, QStringLiteral("&Exit"),
                                   QStringLiteral("Exit Payoff Window"));
    Button2 = new toolkit::TButton(this, "Button2", {272, 328, 89, 33}, QStringLiteral("&Print"),
                                   QStringLiteral("Print Payoff Information"));
    Button2->setEnabled(false);
    Button3->setDefault(true);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    SaveReportAction = toolkit::AddSaveReportAction(this, Button2, [this] { SaveReportPdf(); });

    const reports::ReportFonts& fonts = reports::PayoffFonts();
    Label21 = toolkit::FontLabel(this, fonts.fixed, {-10, 0});
    Label22 = toolkit::FontLabel(this, fonts.title, {-10, 0});
    Label23 = toolkit::FontLabel(this, fonts.note, {-10, 0});
    Label25 = toolkit::FontLabel(this, fonts.versionTag, {-10, 0});
    Label24 = toolkit::FontLabel(this, fonts.publisher, {-10, 0});

    toolkit::SetTabOrder({Edit3, Edit5, Edit6, Edit7, Button3, Button1, Button2});
}

toolkit::TEdit* TForm5::Box(int n) const {
    switch (n) {
    case 3:
        return Edit3;
    case 5:
        return Edit5;
    case 6:
        return Edit6;
    default:
        return Edit7;
    }
}

void TForm5::Button3Click() {
    toolkit::guarded([this] {
        toolkit::ShownState shown(*this);
        FormView view(*this, shown);
        if (ComputePayoff(view, loan_, cells_, figures_) == PayoffResult::Computed) {
            shown.Keep();
        }
    });
}

void TForm5::Button1Click() {
    toolkit::guarded([this] { Close(); });
}

void TForm5::Button2Click() {
    report_.Print();
}

reports::ReportBody TForm5::Report() {
    return [this](reports::ReportWriter& out) { payoff::WritePayoffReport(out, loan_, figures_); };
}

void TForm5::SaveReportPdf() {
    report_.SaveAsPdf();
}

} // namespace payoff
