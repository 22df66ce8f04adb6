// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "main_menu_window.h"

#include "core/product.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/message_dlg.h"

#include <QCoreApplication>

namespace shell {

namespace {

void ShowIfSet(toolkit::TForm* form) {
    toolkit::guarded([form] {
        if (form) {
            form->Show();
        }
    });
}

} // namespace

TForm3::TForm3(QWidget* parent) : toolkit::TForm("Form3", parent) {
    SetCaption(QString::fromLatin1(core::kProductName) + QStringLiteral("   ") +
               QString::fromLatin1(core::kVersionTag));
    SetClientSize(444, 333);
    SetBorder(Border::Single, true, true);
    SetPlacement(Placement::Designed, 92, 63);
    setFont(toolkit::DesignFont("System", 13));

    Label1 = new toolkit::TLabel(this, "Label1", {85, 5, 291, 31},
                                 QString::fromLatin1(core::kProductName));
    Label1->setFont(toolkit::DesignFont("Times New Roman", 27, true, true));
    Label1->SetTextColour(QColor(0, 0, 255));
    Label1->setToolTip(QString::fromLatin1(core::kVersionText));

    const struct {
        toolkit::TButton** button;
        const char* name;
        int top;
        const char* caption;
        const char* hint;
    } buttons[] = {
        {&Button1, "Button1", 80, "&New Mortgage", "Compute mortgage factors for a new loan"},
        {&Button2, "Button2", 128, "&Refinance",
         "Compare refinancing plans--Decide which is better"},
        {&Button3, "Button3", 176, "&Pay Off", "Compute real value of paying off your loan"},
        {&Button4, "Button4", 224, "&Quit", "Quit Quorvel"},
    };
    for (const auto& b : buttons) {
        *b.button =
            new toolkit::TButton(this, b.name, {128, b.top, 193, 33},
                                 QString::fromLatin1(b.caption), QString::fromLatin1(b.hint));
    }
    new toolkit::TPanel(this, "Panel1", {48, 76, 4, 200}, toolkit::clAqua);
    new toolkit::TPanel(this, "Panel2", {388, 76, 4, 200}, toolkit::clAqua);

    Label6 = new toolkit::TLabel(this, "Label6", {114, 280, 218, 16},
                                 QString::fromLatin1(core::kPublisherNotice));
    Label6->setFont(toolkit::DesignFont("Times New Roman", 13, true, true));
    Label6->setToolTip(QString::fromLatin1(core::kPublisherAddress));
    Button5 = new toolkit::TButton(this, "Button5", {352, 280, 73, 25}, QStringLiteral("&About"),
                                   QStringLiteral("More Information"));

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    toolkit::SetTabOrder({Button1, Button2, Button3, Button4, Button5});
}

void TForm3::SetWindows(toolkit::TForm* form1, toolkit::TForm* form4, toolkit::TForm* form5,
                        toolkit::TForm* aboutBox) {
    form1_ = form1;
    form4_ = form4;
    form5_ = form5;
    aboutBox_ = aboutBox;
}

void TForm3::Button1Click() {
    ShowIfSet(form1_);
}
void TForm3::Button2Click() {
    ShowIfSet(form4_);
}
void TForm3::Button3Click() {
    ShowIfSet(form5_);
}
void TForm3::Button5Click() {
    ShowIfSet(aboutBox_);
}

bool TForm3::FormCloseQuery() {
    return toolkit::MessageDlg(QStringLiteral("Are you sure?"), toolkit::mtConfirmation,
                               toolkit::mbYes | toolkit::mbNo, 0) == toolkit::mrYes;
}

// The main window closing ends the application with every window, open or hidden. exit()
// ends the event loop at once; quit() would first ask every window, this one included, to
// close again.
void TForm3::FormClose() {
    QCoreApplication::exit(0);
}

} // namespace shell
