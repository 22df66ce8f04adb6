// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "new_mortgage_window.h"

#include "reports/new_mortgage_report.h"
#include "reports/report_fonts.h"
#include "toolkit/context_menu.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/message_dlg.h"
#include "toolkit/printer.h"
#include "toolkit/save_report_pdf.h"
#include "toolkit/shown_state.h"

#include <QAction>

namespace new_mortgage {

namespace {

using core::TColor;
using toolkit::DesignFont;

QFont ControlFont() {
    return DesignFont("Times New Roman", 15, true);
}

// The solver's window operations on this form's boxes and buttons.
class FormView : public core::NewMortgageView {
public:
    FormView(TForm1& form, toolkit::ShownState& shown) : form_(form), shown_(shown) {}

    std::string BoxText(core::NewMortgageBox box) const override {
        return Edit(box)->text().toStdString();
    }
    void SetBoxText(core::NewMortgageBox box, const std::string& text) override {
        Edit(box)->setText(QString::fromStdString(text));
    }
    void SetBoxColour(core::NewMortgageBox box, TColor colour) override {
        Edit(box)->SetColour(colour);
    }
    void EnableResultButtons() override {
        for (toolkit::TButton* button : {form_.Button1, form_.Button5, form_.Button6}) {
            button->setEnabled(true);
        }
    }
    // A rejected Compute shows the window as it was before the error box opens.
    void ShowError(const std::string& message) override {
        shown_.Restore();
        toolkit::MessageDlg(QString::fromStdString(message), toolkit::mtError, toolkit::mbOK, 0);
    }

private:
    toolkit::TEdit* Edit(core::NewMortgageBox box) const { return form_.Box(core::BoxNumber(box)); }

    TForm1& form_;
    toolkit::ShownState& shown_;
};

toolkit::TLabel* SystemLabel(QWidget* parent, const char* name, int left, int top,
                             const QString& caption, int pixels) {
    auto* label = new toolkit::TLabel(parent, name, left, top, QString());
    label->setFont(DesignFont("System", pixels));
    label->setText(caption);
    label->adjustSize();
    label->show();
    return label;
}

toolkit::TLabel* BoldLabel(QWidget* parent, const char* name, int left, int top,
                           const QString& caption) {
    auto* label = new toolkit::TLabel(parent, name, left, top, QString());
    label->setFont(ControlFont());
    label->setText(caption);
    label->adjustSize();
    label->show();
    return label;
}

} // namespace

TForm1::TForm1(core::Loan& loan, core::WorkCells& cells, core::RateSearchCells& rateSearch,
               toolkit::Printer& printer, QWidget* parent)
    : toolkit::TForm("Form1", parent), loan_(loan), cells_(cells), rateSearch_(rateSearch),
      printer_(printer),
      report_(this, PrintDialog1, printer, QStringLiteral("new-mortgage-report.pdf"),
              [this] { return Report(); }) {
    SetCaption(QStringLiteral("Computing a New Mortgage"));
    SetClientSize(525, 432);
    SetBorder(Border::Single, true, false);
    SetPlacement(Placement::ScreenCenter);
    setFont(DesignFont("Times New Roman", 14));

    SystemLabel(this, "Label1", 83, 6, QStringLiteral("Click on item you wish to find"), 13);
    SystemLabel(this, "Label2", 352, 6, QStringLiteral("Enter"), 13);

    const toolkit::EditPlace boxes[] = {
        {&Edit1, "Edit1", {326, 38, 97, 24}, "Payment per Period"},
        {&Edit2, "Edit2", {326, 75, 97, 23}, "Amount of Mortgage"},
        {&Edit3, "Edit3", {326, 112, 97, 23}, "Interest Rate per Year"},
        {&Edit4, "Edit4", {326, 150, 97, 24}, "Life of Mortgage (years)"},
        {&Edit5, "Edit5", {326, 246, 97, 26}, "Sum of all Payments"},
    };
    toolkit::CreateEdits(this, boxes);
    for (toolkit::TEdit* box : {Edit1, Edit2, Edit3, Edit4, Edit5}) {
        box->setFont(ControlFont());
        box->SetColour(TColor::clRed);
        box->setEnabled(false);
    }
    Edit5->SetColour(TColor::clBtnFace);
    Edit5->SetBorderless();
    toolkit::RemoveTabStop(Edit5);
    Edit5->setFocusPolicy(Qt::NoFocus);

    const struct {
        toolkit::TRadioButton** radio;
        const char* name;
        QRect place;
        const char* caption;
    } radios[] = {
        {&RadioButton1, "RadioButton1", {102, 46, 192, 19}, "&Payment per Period *"},
        {&RadioButton2, "RadioButton2", {102, 75, 192, 19}, "&Amount of Mortgage"},
        {&RadioButton3, "RadioButton3", {102, 112, 192, 18}, "&Interest Rate per Year"},
        {&RadioButton4, "RadioButton4", {102, 149, 192, 18}, "&Life of Mortgage (years)"},
    };
    for (const auto& radio : radios) {
        *radio.radio = new toolkit::TRadioButton(this, radio.name, radio.place,
                                                 QString::fromLatin1(radio.caption));
        (*radio.radio)->setFont(ControlFont());
    }
    // A handler runs once each time its button becomes the selected one, whatever selected it:
    // a click, an arrow key, its accelerator or a screen reader's action. A click on the
    // button already selected selects nothing new.
    const std::pair<toolkit::TRadioButton*, void (TForm1::*)()> handlers[] = {
        {RadioButton1, &TForm1::RadioButton1Click},
        {RadioButton2, &TForm1::RadioButton2Click},
        {RadioButton3, &TForm1::RadioButton3Click},
        {RadioButton4, &TForm1::RadioButton4Click},
    };
    for (const auto& [radio, handler] : handlers) {
        connect(radio, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked) {
                (this->*handler)();
            }
        });
    }

    Button8 = new toolkit::TButton(this, "Button8", {115, 277, 84, 65}, QStringLiteral("&Compute"),
                                   QStringLiteral("Compute unknown value after three blank "
                                                  "boxes are filled"));
    Button5 =
        new toolkit::TButton(this, "Button5", {298, 302, 112, 26}, QStringLiteral("Payment &Table"),
                             QStringLiteral("Display Amortization Table"));
    Button6 = new toolkit::TButton(this, "Button6", {436, 302, 70, 26}, QStringLiteral("P&rint"),
                                   QStringLiteral("Print This Screen Only"));
    Button7 = new toolkit::TButton(this, "Button7", {372, 352, 70, 26}, QStringLiteral("&Exit"),
                                   QStringLiteral("Quit New Mortgage Section"));
    Button1 = new toolkit::TButton(
        this, "Button1", {282, 198, 180, 26}, QStringLiteral("&Bi-Weekly Payments"),
        QStringLiteral("Display Results of Making Half of the Monthly Payment Every Two Weeks"));
    for (toolkit::TButton* button : {Button8, Button5, Button6, Button7, Button1}) {
        button->setFont(ControlFont());
    }
    for (toolkit::TButton* button : {Button8, Button5, Button6, Button1}) {
        button->setEnabled(false);
    }
    Button8->setDefault(true);
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    // The window's context menu; what the loan costs needs a computed loan, as the Payment
    // Table does.
    LoanCostsAction = new QAction(QStringLiteral("Loan Costs..."), this);
    LoanCostsAction->setObjectName(QStringLiteral("LoanCosts"));
    connect(LoanCostsAction, &QAction::triggered, this, [this] { ShowLoanCosts(); });
    toolkit::FollowEnabled(LoanCostsAction, Button5);
    addAction(LoanCostsAction);
    toolkit::SetCommandShortcut(this, LoanCostsAction, toolkit::kLoanCostsKey);
    SaveReportAction = toolkit::AddSaveReportAction(this, Button6, [this] { SaveReportPdf(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    SystemLabel(this, "Label9", 318, 45, QStringLiteral("$"), 15);
    SystemLabel(this, "Label10", 318, 78, QStringLiteral("$"), 15);
    SystemLabel(this, "Label12", 426, 115, QStringLiteral("%"), 15);
    BoldLabel(this, "Label4", 141, 246, QStringLiteral("Sum of all Payments"));
    SystemLabel(this, "Label11", 318, 246, QStringLiteral("$"), 15);
    BoldLabel(this, "Label5", 8, 349,
              QStringLiteral("* Payment is Principal and Interest (PI) only--this "));
    BoldLabel(this, "Label7", 20, 365,
              QStringLiteral("does not include escrow payments (taxes and"));
    BoldLabel(this, "Label8", 20, 381, QStringLiteral("insurance)"));

    new toolkit::TPanel(this, "Panel1", {51, 45, 4, 200}, toolkit::clAqua);
    new toolkit::TPanel(this, "Panel2", {475, 45, 4, 200}, toolkit::clAqua);
    new toolkit::TPanel(this, "Panel3", {90, 406, 340, 4}, toolkit::clAqua);

    const reports::ReportFonts& fonts = reports::NewMortgageFonts();
    Label13 = toolkit::FontLabel(this, fonts.title, {-10, 0});
    Label14 = toolkit::FontLabel(this, fonts.fixed, {-10, 0});
    Label15 = toolkit::FontLabel(this, fonts.note, {-10, 0});
    Label16 = toolkit::FontLabel(this, fonts.versionTag, {-10, 0}); // and the publisher's

    toolkit::SetTabOrder({Edit1, Edit2, Edit3, Edit4, Button8, Button5, Button6, RadioButton1,
                          RadioButton2, RadioButton3, RadioButton4, Button1});
    toolkit::RemoveTabStop(Button7);
}

void TForm1::SetScheduleWindows(toolkit::TForm* form2, toolkit::TForm* form6) {
    form2_ = form2;
    form6_ = form6;
}

void TForm1::SetLoanCostsOpener(std::function<void(const core::Loan&)> open) {
    openLoanCosts_ = std::move(open);
}

void TForm1::ShowLoanCosts() {
    toolkit::guarded([this] {
        if (openLoanCosts_) {
            openLoanCosts_(loan_);
        }
    });
}

toolkit::TEdit* TForm1::Box(int n) const {
    switch (n) {
    case 1:
        return Edit1;
    case 2:
        return Edit2;
    case 3:
        return Edit3;
    case 4:
        return Edit4;
    default:
        return Edit5;
    }
}

core::Unknown TForm1::SelectedUnknown() const {
    if (RadioButton1->isChecked()) {
        return core::Unknown::Payment;
    }
    if (RadioButton2->isChecked()) {
        return core::Unknown::Amount;
    }
    if (RadioButton3->isChecked()) {
        return core::Unknown::Rate;
    }
    if (RadioButton4->isChecked()) {
        return core::Unknown::Life;
    }
    return core::Unknown::None;
}

void TForm1::SelectQuantity(int n) {
    toolkit::guarded([&] {
        for (int box = 1; box <= 4; ++box) {
            Box(box)->SetColour(box == n ? TColor::clRed : TColor::clWindow);
        }
        Button1->setEnabled(false);
        Button5->setEnabled(false);
        Button6->setEnabled(false);
        for (int box = 1; box <= 4; ++box) {
            Box(box)->setEnabled(box != n);
        }
        Button8->setEnabled(true);
    });
}

void TForm1::Button8Click() {
    toolkit::guarded([this] {
        toolkit::ShownState shown(*this);
        FormView view(*this, shown);
        if (core::SolveNewMortgage(SelectedUnknown(), view, loan_, cells_, rateSearch_).result ==
            core::SolveResult::Solved) {
            shown.Keep();
        }
    });
}

void TForm1::Button5Click() {
    toolkit::guarded([this] {
        if (form2_) {
            form2_->Show();
        }
    });
}

void TForm1::Button1Click() {
    toolkit::guarded([this] {
        if (form6_) {
            form6_->Show();
        }
    });
}

void TForm1::Button6Click() {
    report_.Print();
}

reports::ReportBody TForm1::Report() {
    return [this](reports::ReportWriter& out) { reports::WriteNewMortgageReport(out, loan_); };
}

void TForm1::SaveReportPdf() {
    report_.SaveAsPdf();
}

void TForm1::Button7Click() {
    toolkit::guarded([this] {
        for (int box = 1; box <= 4; ++box) {
            Box(box)->SetColour(TColor::clRed);
        }
        Button1->setEnabled(false);
        Button5->setEnabled(false);
        Button6->setEnabled(false);
        Close();
    });
}

} // namespace new_mortgage
