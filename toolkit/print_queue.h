// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace toolkit {

// Whether the print service's queue `name` ("queue" or "queue/instance") takes a job now: it
// exists, accepts jobs and is not stopped. Asked of the service at each call, so a queue
// stopped, set to reject jobs or removed since the print dialog is seen as such.
bool QueueTakesJobs(const QString& name);

} // namespace toolkit
