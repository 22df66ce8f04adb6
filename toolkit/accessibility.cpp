// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QListWidget>
#include <QMenu>

namespace toolkit {

namespace {

constexpr char kHidden[] = "quorvelHiddenFromAssistiveTechnology";

// A form as assistive technology sees it: a dialog whose children are its controls, less
// those hidden from it (and, as for every widget, less its own windows and menus).
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QWidgetList children = Children();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children.at(index))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType()) {
            return -1;
        }
        return static_cast<int>(Children().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QWidgetList Children() const {
        QWidgetList children;
        for (QObject* object : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(object);
            if (control && !control->isWindow() && !qobject_cast<QMenu*>(control) &&
                !IsHiddenFromAssistiveTechnology(control)) {
                children << control;
            }
        }
        return children;
    }
};

// Qt 6.4 keeps the accessible object of a menu entry with its action, bound to the menu that
// first showed it: once that menu is gone (a context menu is built anew each time it opens)
// the entry is dead in every later menu, and in a second menu holding the same action it
// names the first as its parent. Each menu that opens gets entries of its own.
class FreshMenuEntries : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = event->type() == QEvent::Show ? qobject_cast<QMenu*>(watched) : nullptr;
        if (!menu || !QAccessible::isActive()) {
            return false;
        }
        for (QAction* action : menu->actions()) {
            if (QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(action)) {
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(entry));
            }
        }
        return false;
    }
};

QAccessibleInterface* FormFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("toolkit::TForm") && object && object->isWidgetType()) {
        return new FormAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

void HideFromAssistiveTechnology(QWidget* control) {
    control->setProperty(kHidden, true);
}

bool IsHiddenFromAssistiveTechnology(const QWidget* control) {
    return control->property(kHidden).toBool();
}

void InstallFormAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(FormFactory);
        qApp->installEventFilter(new FreshMenuEntries(qApp));
        return true;
    }();
    (void)installed;
}

void AnnounceNewLines(QListWidget& list, int first, int count) {
    if (!QAccessible::isActive()) {
        return;
    }
    for (int row = first; row < first + count; ++row) {
        QAccessibleEvent created(&list, QAccessible::ObjectCreated);
        created.setChild(row);
        QAccessible::updateAccessibility(&created);
    }
}

} // namespace toolkit
