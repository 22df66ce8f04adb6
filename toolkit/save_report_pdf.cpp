// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "save_report_pdf.h"

#include "message_dlg.h"
#include "printer.h"
#include "qt_page_pdf.h"
#include "save_file_dialog.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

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

} // namespace

bool SaveReportAsPdf(QWidget* parent, const QString& suggestedName, Printer& printer,
                     const reports::ReportBody& body) {
    const QString path =
        AskSaveFileName(parent, QStringLiteral("Save Report as PDF"), suggestedName,
                        QStringLiteral("PDF files (*.pdf);;All files (*)"));
    if (path.isEmpty()) {
        return false;
    }
    // A file is not a print job: the printer's font is where the report begins, and stays.
    reports::FontDescription font = printer.Font();
    if (!SaveReportPdf(path, font, body)) {
        MessageDlg(QStringLiteral("Unable to write ") + path, mtError, mbOK, 0);
    }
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
