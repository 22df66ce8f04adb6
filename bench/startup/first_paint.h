// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

// At a window's first paint, the moment a user sees it, prints the time since the process
// was launched and ends the process at once, so that no teardown is counted. The launcher
// passes its CLOCK_MONOTONIC reading at launch, in nanoseconds, as QUORVEL_PROBE_LAUNCH_NS.
class QuitOnFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            const char* launch = std::getenv("QUORVEL_PROBE_LAUNCH_NS");
            const long long nowNs = now.tv_sec * 1000000000LL + now.tv_nsec;
            std::printf("%lld\n", launch ? nowNs - std::atoll(launch) : -1);
            std::fflush(stdout);
            _exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};
