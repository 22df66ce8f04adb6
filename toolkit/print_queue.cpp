// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "print_queue.h"

#include <cstdlib>
#include <cstring>
#include <cups/cups.h>

namespace toolkit {

bool QueueTakesJobs(const QString& name) {
    const QByteArray queue = name.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = name.section(QLatin1Char('/'), 1).toLocal8Bit();
    if (queue.isEmpty()) {
        return false;
    }
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (dest == nullptr) {
        return false;
    }
    const char* accepting =
        cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const bool takesJobs = (accepting == nullptr || std::strcmp(accepting, "true") == 0) &&
                           (state == nullptr || std::atoi(state) != IPP_PSTATE_STOPPED);
    cupsFreeDests(1, dest);
    return takesJobs;
}

} // namespace toolkit
