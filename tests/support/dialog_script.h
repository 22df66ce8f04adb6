// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/message_dlg.h"

#include <QList>
#include <QString>
#include <deque>
#include <functional>

namespace test_support {

// Replaces every message box and fault box for the life of the object: each box is recorded
// and answered from the script; a box nobody scripted is recorded as unexpected and answered
// "none", so a test never blocks on a dialog.
class DialogScript {
public:
    DialogScript()
        : seam_([this](const toolkit::DialogShown& shown) {
              shown_.append(shown);
              if (whenShown_) {
                  whenShown_();
              }
              if (answers_.empty()) {
                  // Error and fault boxes have only OK; answering it is what any user does.
                  if (shown.buttons == toolkit::mbOK) {
                      return toolkit::mrOk;
                  }
                  ++unexpected_;
                  return toolkit::mrNone;
              }
              const toolkit::TModalResult answer = answers_.front();
              answers_.pop_front();
              return answer;
          }) {}
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    void Answer(toolkit::TModalResult answer) { answers_.push_back(answer); }
    // Runs `hook` while each box is open, to see what the windows show behind it, until
    // Clear().
    void WhenShown(std::function<void()> hook) { whenShown_ = std::move(hook); }
    const QList<toolkit::DialogShown>& Shown() const { return shown_; }
    QStringList Texts() const {
        QStringList texts;
        for (const auto& shown : shown_) {
            texts << shown.text;
        }
        return texts;
    }
    int Unexpected() const { return unexpected_; }
    void Clear() {
        shown_.clear();
        whenShown_ = nullptr;
    }

private:
    std::deque<toolkit::TModalResult> answers_;
    QList<toolkit::DialogShown> shown_;
    int unexpected_ = 0;
    std::function<void()> whenShown_;
    toolkit::ScopedDialogHandler seam_;
};

} // namespace test_support
