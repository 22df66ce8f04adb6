// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/print_dialog.h"

#include <QList>
#include <QString>
#include <deque>

namespace test_support {

// Replaces every print dialog for the life of the object: each dialog is recorded and answered
// from the script; a dialog nobody scripted is counted as unexpected and cancelled, so a test
// never blocks on it.
class PrintDialogScript {
public:
    PrintDialogScript()
        : seam_([this](const toolkit::PrintDialogShown& shown) {
              shown_.append(shown);
              if (answers_.empty()) {
                  ++unexpected_;
                  return toolkit::PrintDialogAnswer{};
              }
              const toolkit::PrintDialogAnswer answer = answers_.front();
              answers_.pop_front();
              return answer;
          }) {}
    PrintDialogScript(const PrintDialogScript&) = delete;
    PrintDialogScript& operator=(const PrintDialogScript&) = delete;

    // The user confirms, printing to this PDF file.
    void ConfirmPdf(const QString& path) { answers_.push_back({true, QString(), path}); }
    // The user picks this print queue and confirms.
    void ConfirmPrinter(const QString& queue) { answers_.push_back({true, queue, QString()}); }
    // The user confirms the printer already chosen.
    void Confirm() { answers_.push_back({true, QString(), QString()}); }
    void Cancel() { answers_.push_back({}); }

    const QList<toolkit::PrintDialogShown>& Shown() const { return shown_; }
    int Unexpected() const { return unexpected_; }

private:
    std::deque<toolkit::PrintDialogAnswer> answers_;
    QList<toolkit::PrintDialogShown> shown_;
    int unexpected_ = 0;
    toolkit::ScopedPrintDialogHandler seam_;
};

} // namespace test_support
