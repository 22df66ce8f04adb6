// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "print_queue.h"

#include <cstdlib>
#include <cstring>
#include <cups/cups.h>
#include <dlfcn.h>

namespace toolkit {

namespace {

// The print service's library, loaded at the first question rather than at start-up: it
// brings a score of libraries (TLS, Kerberos, service discovery) that the main window's first
// frame does not need. Null members when it cannot be loaded.
struct CupsLibrary {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;

    CupsLibrary() {
        void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return;
        }
        getNamedDest = reinterpret_cast<decltype(getNamedDest)>(dlsym(library, "cupsGetNamedDest"));
        getOption = reinterpret_cast<decltype(getOption)>(dlsym(library, "cupsGetOption"));
        freeDests = reinterpret_cast<decltype(freeDests)>(dlsym(library, "cupsFreeDests"));
    }
    bool Loaded() const { return getNamedDest && getOption && freeDests; }
};

const CupsLibrary& Cups() {
    static const CupsLibrary library; // kept to the end of the run, like the queue it asks
    return library;
}

} // namespace

bool QueueTakesJobs(const QString& name) {
    const QByteArray queue = name.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = name.section(QLatin1Char('/'), 1).toLocal8Bit();
    const CupsLibrary& cups = Cups();
    if (queue.isEmpty() || !cups.Loaded()) {
        return false;
    }
    cups_dest_t* dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                          instance.isEmpty() ? nullptr : instance.constData());
    if (dest == nullptr) {
        return false;
    }
    const char* accepting =
        cups.getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char* state = cups.getOption("printer-state", dest->num_options, dest->options);
    const bool takesJobs = (accepting == nullptr || std::strcmp(accepting, "true") == 0) &&
                           (state == nullptr || std::atoi(state) != IPP_PSTATE_STOPPED);
    cups.freeDests(1, dest);
    return takesJobs;
}

} // namespace toolkit
