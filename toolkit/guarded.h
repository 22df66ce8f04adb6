// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

namespace toolkit {

// Runs one event handler. An arithmetic fault or a platform error ends it where it occurred
// and is shown in the fault box (its message and a full stop); what the handler did before
// stays done, and the application goes on.
void guarded(const std::function<void()>& handler);

} // namespace toolkit
