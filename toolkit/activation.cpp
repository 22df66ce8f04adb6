// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "activation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace toolkit {

namespace {

bool IsWindowOrDialog(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

class ActivateOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->spontaneous() || !watched->isWidgetType()) {
            return false;
        }
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && IsWindowOrDialog(window) &&
            !window->testAttribute(Qt::WA_ShowWithoutActivating)) {
            window->activateWindow();
        } else if (event->type() == QEvent::Hide && IsWindowOrDialog(window) &&
                   window->parentWidget() &&
                   (!QApplication::activeWindow() || QApplication::activeWindow() == window)) {
            // A message box or dialog that had the keyboard gives it back to its window (by the
            // time it hides, the platform may already have taken the keyboard from it).
            QWidget* owner = window->parentWidget()->window();
            if (owner->isVisible()) {
                owner->activateWindow();
            }
        }
        return false;
    }
};

// A window that had the keyboard, as it was then: a dialog is gone by the time the keyboard
// has come back from it.
struct ActiveWindow {
    QPointer<QWidget> window;
    QPointer<QWidget> owner;
    bool modal = false;
};

class ActiveWindowTracker : public QObject {
public:
    using QObject::QObject;

    ActiveWindow previous;
    ActiveWindow last;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Seen before the window's own handler, which then asks where the keyboard was.
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            auto* window = static_cast<QWidget*>(watched);
            previous = last;
            last.window = window;
            last.owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
            last.modal = window->isModal();
        }
        return false;
    }
};

ActiveWindowTracker* tracker = nullptr;

} // namespace

void TrackActiveWindows() {
    if (!tracker) {
        tracker = new ActiveWindowTracker(qApp);
        qApp->installEventFilter(tracker);
    }
}

bool KeyboardReturnsFromOwnDialog(const QWidget* window) {
    return tracker && tracker->last.window == window && tracker->previous.modal &&
           tracker->previous.owner == window;
}

void ActivateWindowsOnShow() {
    static ActivateOnShow* filter = nullptr;
    if (!filter) {
        filter = new ActivateOnShow(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace toolkit
