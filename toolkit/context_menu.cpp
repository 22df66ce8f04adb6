// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "context_menu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace toolkit {

namespace {

// Shift+F10 becomes the request the platform makes of the Menu key: a context-menu event from
// the keyboard, at the control's text cursor (its centre where it has none).
class ShiftF10OpensMenu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier ||
            QApplication::activePopupWidget()) {
            return false;
        }
        auto* control = static_cast<QWidget*>(watched);
        const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at));
        QApplication::sendEvent(control, &request);
        return true;
    }
};

} // namespace

void InstallKeyboardMenus() {
    static ShiftF10OpensMenu* filter = nullptr;
    if (!filter) {
        filter = new ShiftF10OpensMenu(qApp);
        qApp->installEventFilter(filter);
    }
}

QList<QAction*> WindowCommands(const QWidget* window) {
    return window->contextMenuPolicy() == Qt::ActionsContextMenu ? window->actions()
                                                                 : QList<QAction*>();
}

void SetCommandShortcut(QWidget* window, QAction* action, QKeyCombination key) {
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only for an action of a shown widget: the window, not a hidden menu.
    if (!window->actions().contains(action)) {
        window->addAction(action);
    }
}

} // namespace toolkit
