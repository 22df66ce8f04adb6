// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "about_box.h"

#include "core/product.h"
#include "toolkit/fonts.h"

#include <QIcon>
#include <QKeyEvent>

namespace shell {

TAboutBox::TAboutBox(QWidget* parent) : toolkit::TForm("AboutBox", parent) {
    SetCaption(QStringLiteral("About"));
    SetClientSize(306, 221);
    SetBorder(Border::Dialog);
    SetPlacement(Placement::ScreenCenter);
    setFont(toolkit::DesignFont("System", 13));

    Panel1 = new toolkit::TPanel(this, "Panel1", {8, 8, 281, 161}, QColor());
    Panel1->SetBevel();
    ProgramIcon = new QLabel(Panel1);
    toolkit::Place(ProgramIcon, "ProgramIcon", {8, 8, 65, 57});
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProgramIcon->setAccessibleName(QStringLiteral("Quorvel picture"));

    const QFont labelFont = toolkit::DesignFont("MS Sans Serif", 12, true);
    ProductName = new toolkit::TLabel(Panel1, "ProductName", {88, 16, 141, 13},
                                      QString::fromLatin1(core::kProductName));
    Version = new toolkit::TLabel(Panel1, "Version", {94, 40, 129, 13},
                                  QString::fromLatin1(core::kVersionText));
    Copyright = new toolkit::TLabel(Panel1, "Copyright", {21, 74, 230, 13},
                                    QString::fromLatin1(core::kPublisherNotice));
    for (toolkit::TLabel* label : {ProductName, Version, Copyright}) {
        label->setFont(labelFont);
    }
    OKButton = new toolkit::TBitBtn(this, "OKButton", {111, 178, 77, 27});
    OKButton->setFont(labelFont);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
}

void TAboutBox::showEvent(QShowEvent* event) {
    // The picture is drawn from its vector form at the size of its box, so it stays crisp; it
    // is drawn when first needed, not at start-up.
    if (ProgramIcon->pixmap().isNull()) {
        ProgramIcon->setPixmap(QIcon(QStringLiteral(":/quorvel/quorvel.svg"))
                                   .pixmap(QSize(65, 57), devicePixelRatio()));
    }
    toolkit::TForm::showEvent(event);
    OKButton->setFocus();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        OKButtonClick();
        return;
    }
    toolkit::TForm::keyPressEvent(event);
}

} // namespace shell
