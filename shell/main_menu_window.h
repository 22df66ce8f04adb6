// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace shell {

// The main menu: opens the three calculation windows and the About box. Closing it asks
// "Are you sure?"; only Yes ends the application.
class TForm3 : public toolkit::TForm {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // The windows the buttons show, created after this one.
    void SetWindows(toolkit::TForm* form1, toolkit::TForm* form4, toolkit::TForm* form5,
                    toolkit::TForm* aboutBox);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click() { Close(); }
    void Button5Click();

    toolkit::TLabel* Label1;
    toolkit::TLabel* Label6;
    toolkit::TButton* Button1;
    toolkit::TButton* Button2;
    toolkit::TButton* Button3;
    toolkit::TButton* Button4;
    toolkit::TButton* Button5;

protected:
    bool FormCloseQuery() override;
    void FormClose() override;

private:
    toolkit::TForm* form1_ = nullptr;
    toolkit::TForm* form4_ = nullptr;
    toolkit::TForm* form5_ = nullptr;
    toolkit::TForm* aboutBox_ = nullptr;
};

} // namespace shell
