// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "message_dlg.h"

#include "core/product.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace toolkit {

namespace {

// Message boxes and fault boxes are both described as a DialogShown and go through Show. It passes
// the description to the installed handler and returns its answer or, with none installed, opens a
// real QMessageBox and translates the pressed button. The handler sits in one static slot, which
// ScopedDialogHandler fills and later restores.
DialogHandler& Handler() {
    static DialogHandler handler;
    return handler;
}

QString CaptionFor(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return QStringLiteral("Warning");
    case mtError:
        return QStringLiteral("Error");
    case mtInformation:
        return QStringLiteral("Information");
    case mtConfirmation:
        return QStringLiteral("Confirm");
    }
    // Reached only by a value outside the enumerators, which is then captioned as an error.
    return QStringLiteral("Error");
}

QMessageBox::Icon IconFor(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::Critical;
}

TModalResult Show(const DialogShown& shown, QMessageBox::Icon icon) {
    if (Handler()) {
        return Handler()(shown);
    }
    QMessageBox box(icon, shown.caption, shown.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    struct Choice {
        TMsgDlgBtn button;
        QMessageBox::StandardButton standard;
        TModalResult result;
    };
    const Choice choices[] = {{mbYes, QMessageBox::Yes, mrYes},
                              {mbNo, QMessageBox::No, mrNo},
                              {mbOK, QMessageBox::Ok, mrOk},
                              {mbCancel, QMessageBox::Cancel, mrCancel}};
    for (const Choice& choice : choices) {
        // The buttons are a bit set: mbYes | mbCancel is 1 + 8 = 9, so Yes and Cancel are added
        // while No (2) and OK (4) are skipped.
        if (shown.buttons & choice.button) {
            box.addButton(choice.standard);
        }
    }
    // Closing the box by its title bar answers "none" unless it has an escape button.
    if (shown.buttons & mbCancel) {
        box.setEscapeButton(QMessageBox::Cancel);
    } else if (shown.buttons == mbOK) {
        // The whole set is compared, not one bit, so OK becomes the escape button only where it is
        // the sole button.
        box.setEscapeButton(QMessageBox::Ok);
    }
    const int pressed = box.exec();
    for (const Choice& choice : choices) {
        // exec() returns the StandardButton value of the button pressed, so the table that added
        // the buttons also translates the answer.
        if (pressed == choice.standard) {
            return choice.result;
        }
    }
    return mrNone;
}

} // namespace

TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int /*helpContext: there is no help file*/) {
    DialogShown shown;
    shown.kind = DialogShown::Message;
    shown.type = type;
    shown.buttons = buttons;
    shown.caption = CaptionFor(type);
    shown.text = text;
    return Show(shown, IconFor(type));
}

void ShowFaultBox(const QString& text) {
    DialogShown shown;
    shown.kind = DialogShown::FaultBox;
    shown.type = mtError;
    shown.buttons = mbOK;
    shown.caption = QString::fromLatin1(core::kProductName);
    shown.text = text;
    Show(shown, QMessageBox::Critical);
}

// The exchange installs the new handler and keeps the old one in a single step; an empty handler
// brings the real boxes back for this object's life.
ScopedDialogHandler::ScopedDialogHandler(DialogHandler handler)
    : previous_(std::exchange(Handler(), std::move(handler))) {}

// Objects must end in reverse order of creation: if A is made before B but ends first, B's end
// puts A's handler back into the slot.
ScopedDialogHandler::~ScopedDialogHandler() {
    Handler() = std::move(previous_);
}

} // namespace toolkit
