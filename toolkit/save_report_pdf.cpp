// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "save_report_pdf.h"

#include "guarded.h"
#include "qt_page_pdf.h"
#include "save_file_dialog.h"

#include <QAction>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace toolkit {

namespace {

// Keeps an action's enabled state that of a control.
class EnabledFollower : public QObject {
public:
    EnabledFollower(QAction* action, QWidget* control) : QObject(action), action_(action) {
        control->installEventFilter(this);
        action_->setEnabled(control->isEnabled());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) {
            action_->setEnabled(static_cast<QWidget*>(watched)->isEnabled());
        }
        return false;
    }

private:
    QAction* action_;
};

// Runs `write` once `window` has painted itself again where a dialog over it was: after its
// next expose, or after a frame where none comes (nothing of it was covered, or a compositor
// keeps its picture). A window that is not on the screen has nothing to paint: `write` runs
// at once.
class AfterRepaint : public QObject {
public:
    static void Run(QWidget* window, std::function<void()> write) {
        QWindow* handle = window ? window->window()->windowHandle() : nullptr;
        if (!handle || !handle->isExposed()) {
            write();
            return;
        }
        new AfterRepaint(window->window(), handle, std::move(write));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest) {
            // The expose puts the window's picture back as it is handled; write after it.
            QTimer::singleShot(0, this, [this] { Write(); });
        }
        return false;
    }

private:
    AfterRepaint(QWidget* owner, QWindow* handle, std::function<void()> write)
        : QObject(owner), write_(std::move(write)) {
        handle->installEventFilter(this);
        QTimer::singleShot(kFrameMilliseconds, this, [this] { Write(); });
    }
    void Write() {
        if (!write_) {
            return;
        }
        const std::function<void()> write = std::move(write_);
        write_ = nullptr;
        deleteLater();
        write();
    }

    static constexpr int kFrameMilliseconds = 16;
    std::function<void()> write_;
};

} // namespace

bool SaveAsPdf(QWidget* parent, const QString& suggestedName, const PageJob& job) {
    const QString path =
        AskSaveFileName(parent, QStringLiteral("Save Report as PDF"), suggestedName,
                        QStringLiteral("PDF files (*.pdf);;All files (*)"));
    if (path.isEmpty()) {
        return false;
    }
    const QString title = parent ? parent->window()->windowTitle() : QString();
    AfterRepaint::Run(parent, [path, title, job] {
        guarded([&] {
            QString reason;
            if (!SavePdf(path, title, job, &reason)) {
                ShowUnableToWrite(path, reason);
            }
        });
    });
    return true;
}

QAction* AddSaveReportAction(QWidget* window, QWidget* print, const std::function<void()>& save) {
    auto* action = new QAction(QStringLiteral("Save Report as PDF..."), window);
    action->setObjectName(QStringLiteral("SaveReportAsPdf"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, [save] { save(); });
    FollowEnabled(action, print);
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
    window->addAction(action);
    return action;
}

void FollowEnabled(QAction* action, QWidget* control) {
    new EnabledFollower(action, control);
}

} // namespace toolkit
