// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <functional>

namespace toolkit {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

enum TMsgDlgBtn { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };
using TMsgDlgButtons = int; // a set of TMsgDlgBtn

enum TModalResult { mrNone, mrOk, mrCancel, mrYes, mrNo };

// One message box as the user would see it.
struct DialogShown {
    enum Kind { Message, FaultBox } kind = Message;
    TMsgDlgType type = mtError;
    TMsgDlgButtons buttons = mbOK;
    QString caption; // "Error", "Confirm", ... or "Quorvel" for the fault box
    QString text;
};

// A modal message box of the given type ("Error", "Warning", "Information" or "Confirm" in
// its title bar) with the given buttons; returns the button pressed, mrNone when closed.
TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int helpContext);

// The fault box: stop icon, OK button, captioned with the application's title.
void ShowFaultBox(const QString& text);

// Replaces every message box and fault box with `handler` (tests script the answers and
// record what was shown); an empty handler restores the real boxes.
using DialogHandler = std::function<TModalResult(const DialogShown&)>;
void SetDialogHandler(DialogHandler handler);

} // namespace toolkit
