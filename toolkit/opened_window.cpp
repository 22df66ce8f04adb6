// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "opened_window.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace toolkit {

namespace {

// What a window manager adds around a window: a title bar and thin borders (openbox's own
// theme takes 21 pixels of height), and as much again, since a window asked to stand at the top
// of the screen may find its frame placed a title bar lower.
const QSize kFrame(8, 48);

// Remembers a window's opener and hands the keyboard back to it when the window hides.
class OpenerLink : public QObject {
public:
    explicit OpenerLink(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QStringLiteral("OpenerLink"));
        window.installEventFilter(this);
    }

    QPointer<QWidget> opener;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Hide && !event->spontaneous()) {
            const QWidget* active = QApplication::activeWindow();
            // Only a window that had the keyboard gives it on (by the time it hides, the
            // platform may already have taken the keyboard from it).
            if (active == nullptr || active == &window_) {
                if (QWidget* next = NearestShownOpener()) {
                    next->activateWindow();
                }
            }
        }
        return false;
    }

private:
    QWidget* NearestShownOpener() const {
        QWidget* candidate = opener;
        // The line of openers may loop (A opened from B, later B from A); it is short anyway.
        for (int step = 0; candidate != nullptr && step < 16; ++step) {
            if (candidate != &window_ && candidate->isVisible()) {
                return candidate;
            }
            candidate = OpenerOf(*candidate);
        }
        return nullptr;
    }

    QWidget& window_;
};

OpenerLink* LinkOf(const QWidget& window) {
    return window.findChild<OpenerLink*>(QStringLiteral("OpenerLink"), Qt::FindDirectChildrenOnly);
}

// Closes a follower when its owner hides.
class CloseLink : public QObject {
public:
    CloseLink(QWidget& follower, QWidget& owner) : QObject(&follower), owner_(&owner) {
        setObjectName(QStringLiteral("CloseLink"));
        owner.installEventFilter(this);
    }

    bool Links(const QWidget& owner) const { return owner_ == &owner; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == owner_ && event->type() == QEvent::Hide && !event->spontaneous()) {
            auto* follower = static_cast<QWidget*>(parent());
            if (follower->isVisible()) {
                follower->close();
            }
        }
        return false;
    }

private:
    QPointer<QWidget> owner_;
};

const QScreen* ScreenOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

} // namespace

void OpenFrom(QWidget& window, QWidget* opener) {
    if (opener == &window) {
        return;
    }
    OpenerLink* link = LinkOf(window);
    if (link == nullptr) {
        link = new OpenerLink(window);
    }
    link->opener = opener;
}

QWidget* OpenerOf(const QWidget& window) {
    const OpenerLink* link = LinkOf(window);
    return link != nullptr ? link->opener.data() : nullptr;
}

void CloseWith(QWidget& follower, QWidget& owner) {
    for (const CloseLink* link : follower.findChildren<CloseLink*>(QStringLiteral("CloseLink"),
                                                                   Qt::FindDirectChildrenOnly)) {
        if (link->Links(owner)) {
            return;
        }
    }
    new CloseLink(follower, owner);
}

QSize RoomOnScreen(const QWidget& window) {
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr) {
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    return screen->availableGeometry().size() - kFrame;
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    QPoint at = area.center() - QPoint(window.width() / 2, window.height() / 2);
    // A window nearly as tall as the screen keeps its title bar and its foot on it.
    at.setY(std::max(area.top(),
                     std::min(at.y(), area.bottom() + 1 - window.height() - kFrame.height())));
    at.setX(std::max(area.left(), at.x()));
    window.move(at);
}

void ShowOpenedFrom(QWidget& window, QWidget& owner) {
    static const char* const kPlaced = "quorvelPlaced";
    if (!window.isVisible() && !window.property(kPlaced).toBool()) {
        window.setProperty(kPlaced, true);
        const QSize room = RoomOnScreen(window);
        window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
        CentreOnScreen(window);
    }
    CloseWith(window, owner);
    OpenFrom(window, &owner);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace toolkit
