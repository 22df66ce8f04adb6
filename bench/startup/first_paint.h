#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// Ends the event loop at a window's first paint: the moment a user sees it.
class QuitOnFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};
