// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "guarded.h"

#include "core/fault.h"
#include "message_dlg.h"
#include "platform_error.h"

namespace toolkit {

// Turns the two exception types caught here into a fault box and returns normally once it is
// answered; an exception of another type passes on to the caller.
void guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const core::Fault& fault) {
        ShowFaultBox(QString::fromStdString(core::FaultBoxText(fault)));
    } catch (const PlatformError& error) {
        ShowFaultBox(QString::fromStdString(error.what()) + QLatin1Char('.'));
    }
}

} // namespace toolkit
