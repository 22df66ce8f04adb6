// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "dialog_script.h"
#include "toolkit/controls.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace test_support {

// What a window shows that a Compute may change, one entry a control in creation order:
// "Edit8 '   8356.56' W" (text, colour R, W or B) and "Button3 +" (enabled or not).
inline QStringList WindowState(const QWidget& window) {
    QStringList state;
    for (const toolkit::TEdit* edit : window.findChildren<toolkit::TEdit*>()) {
        const char colour = edit->Colour() == core::TColor::clRed      ? 'R'
                            : edit->Colour() == core::TColor::clWindow ? 'W'
                                                                       : 'B';
        state << QString("%1 '%2' %3").arg(edit->objectName(), edit->text()).arg(colour);
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        state << button->objectName() + (button->isEnabled() ? " +" : " -");
    }
    return state;
}

// Presses `button` and returns what `window` showed while the box it opened was up (empty when
// none opened).
inline QStringList PressAndLookBehindTheBox(DialogScript& dialogs, const QWidget& window,
                                            QAbstractButton* button) {
    QStringList behindTheBox;
    dialogs.WhenShown([&] {
        if (behindTheBox.isEmpty()) {
            behindTheBox = WindowState(window);
        }
    });
    button->click();
    dialogs.WhenShown(nullptr);
    return behindTheBox;
}

} // namespace test_support
