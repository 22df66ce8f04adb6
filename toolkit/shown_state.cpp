// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "shown_state.h"

#include <QPushButton>
#include <QSignalBlocker>

namespace toolkit {

ShownState::ShownState(QWidget& window) {
    for (TEdit* edit : window.findChildren<TEdit*>()) {
        boxes_.push_back({edit, edit->text(), edit->Colour()});
    }
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        buttons_.push_back({button, button->isEnabled()});
    }
}

ShownState::~ShownState() {
    if (!kept_) {
        Restore();
    }
}

void ShownState::Restore() {
    for (const Box& box : boxes_) {
        if (box.edit.isNull()) {
            continue;
        }
        if (box.edit->text() != box.text) {
            const QSignalBlocker quiet(box.edit.data());
            box.edit->setText(box.text);
        }
        if (box.edit->Colour() != box.colour) {
            box.edit->SetColour(box.colour);
        }
    }
    for (const Button& button : buttons_) {
        if (!button.button.isNull()) {
            button.button->setEnabled(button.enabled);
        }
    }
}

} // namespace toolkit
