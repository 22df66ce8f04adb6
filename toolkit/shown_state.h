// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "controls.h"

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace toolkit {

// What a window shows at one moment: every edit box's text and colour and every button's
// enabled state. A Compute that is rejected or stopped by a fault puts it back before its
// error box opens, so the window never shows half of a new result beside an old one, nor a
// Print button for figures that were not computed:
//
//     guarded([this] {
//         ShownState shown(*this);            // a fault unwinds through it and restores
//         ... the Compute, whose error box first calls shown.Restore() ...
//         if (computed) shown.Keep();
//     });
class ShownState {
public:
    explicit ShownState(QWidget& window);
    // Restores, unless Keep() was called.
    ~ShownState();
    ShownState(const ShownState&) = delete;
    ShownState& operator=(const ShownState&) = delete;

    // Puts every box and button back as it was; setting a text back raises no change
    // notification, since nothing new was typed.
    void Restore();
    // The Compute completed: what it shows stays.
    void Keep() { kept_ = true; }

private:
    struct Box {
        QPointer<TEdit> edit;
        QString text;
        core::TColor colour;
    };
    struct Button {
        QPointer<QAbstractButton> button;
        bool enabled;
    };
    std::vector<Box> boxes_;
    std::vector<Button> buttons_;
    bool kept_ = false;
};

} // namespace toolkit
