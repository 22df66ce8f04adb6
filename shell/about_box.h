// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace shell {

// "About": the product's picture, name, version and the publisher's notice. OK is the box's
// default button: Enter closes the box, and so does Escape.
class TAboutBox : public toolkit::TForm {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    void OKButtonClick() { Close(); }

    toolkit::TPanel* Panel1;
    QLabel* ProgramIcon;
    toolkit::TLabel* ProductName;
    toolkit::TLabel* Version;
    toolkit::TLabel* Copyright;
    toolkit::TBitBtn* OKButton;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace shell
