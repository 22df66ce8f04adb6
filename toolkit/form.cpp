// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "form.h"

#include "accessibility.h"
#include "activation.h"
#include "context_menu.h"
#include "guarded.h"
#include "opened_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace toolkit {

TForm::TForm(const char* name, QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(name));
    setModal(false);
    setSizeGripEnabled(false);
    SetBorder(Border::Single);
    InstallFormAccessibility();
    InstallKeyboardMenus();
    TrackActiveWindows();
}

void TForm::SetBorder(Border border, bool minimizeBox, bool maximizeBox) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border == Border::Single && minimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (border == Border::Single && maximizeBox) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    if (border == Border::Dialog) {
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    setWindowFlags(flags);
}

void TForm::SetPlacement(Placement placement, int left, int top) {
    placement_ = placement;
    left_ = left;
    top_ = top;
}

void TForm::Show() {
    if (isVisible()) {
        return;
    }
    FitToRoom(RoomOnScreen(*this));
    if (!placed_) {
        placed_ = true;
        if (placement_ == Placement::Designed) {
            move(left_, top_);
        } else {
            CentreOnScreen(*this);
        }
    }
    OpenFrom(*this, QApplication::activeWindow());
    show();
}

bool TForm::event(QEvent* event) {
    // The keyboard back from a box the form itself opened (a fault of FormActivate's own, say)
    // is no new activation: running the handler again would only show the box again.
    if (event->type() == QEvent::WindowActivate && !KeyboardReturnsFromOwnDialog(this)) {
        guarded([this] { FormActivate(); });
    }
    return QDialog::event(event);
}

void TForm::Close() {
    // The question of a first request is still open: a second one neither asks again nor
    // closes behind the question's back.
    if (askingToClose_) {
        return;
    }
    askingToClose_ = true;
    bool mayClose = true;
    guarded([&] { mayClose = FormCloseQuery(); });
    askingToClose_ = false;
    if (!mayClose) {
        return;
    }
    guarded([this] { FormClose(); });
    hide();
}

void TForm::closeEvent(QCloseEvent* event) {
    // The platform's close would take the window away whatever the question's answer, even
    // while it is being asked; the form hides itself once it may.
    event->ignore();
    Close();
}

void TForm::keyPressEvent(QKeyEvent* event) {
    // A dialog would close on Escape; these windows close only by Exit or the close box.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace toolkit
