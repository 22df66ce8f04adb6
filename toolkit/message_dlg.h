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

// Answers every message box and fault box with `handler` for the life of the object (tests
// and scripted runs give the answers and record what was shown); the boxes that answered
// before come back when it ends, so the newest of nested ones answers.
using DialogHandler = std::function<TModalResult(const DialogShown&)>;
class ScopedDialogHandler {
public:
    explicit ScopedDialogHandler(DialogHandler handler);
    ~ScopedDialogHandler();
    ScopedDialogHandler(const ScopedDialogHandler&) = delete;
    ScopedDialogHandler& operator=(const ScopedDialogHandler&) = delete;

private:
    DialogHandler previous_;
};

} // namespace toolkit
