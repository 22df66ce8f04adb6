#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Start-up of Quorvel against a bare Qt 6 widget program, both built in the same run, each
# timed from its launch to its first window's first paint (the probe reports the moment and
# ends at once, so teardown is not counted); prints the medians and their ratio.
#   scripts/bench-startup.sh [RUNS] [BUILD_DIR]
# Runs under Xvfb when it is installed (a real X server), else on the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
inside=false
if [ "${1:-}" = --inside-display ]; then
    inside=true
    shift
fi
runs=${1:-21}
dir=${2:-build-bench}
if ! $inside; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$dir" --target quorvel-startup-probe bare-startup-probe >/dev/null
fi
measure() {
    python3 - "$runs" "$@" <<'PY'
import os, statistics, subprocess, sys, time
runs = int(sys.argv[1]); command = sys.argv[2:]
times = []
for i in range(runs + 2):
    env = dict(os.environ, QUORVEL_PROBE_LAUNCH_NS=str(time.monotonic_ns()))
    out = subprocess.run(command, check=True, env=env, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL).stdout
    if i >= 2:  # the first runs warm the page cache
        times.append(int(out.split()[-1]) / 1e6)
print(f"{statistics.median(times):.1f}")
PY
}
run_all() {
    bare=$(measure "$dir/bench/startup/bare-startup-probe")
    app=$(measure "$dir/bench/startup/quorvel-startup-probe")
    python3 -c "import sys; b, a = float(sys.argv[1]), float(sys.argv[2]); print(f'bare Qt widget: {b:.1f} ms  Quorvel: {a:.1f} ms  ratio: {a / b:.3f} (goal <= 1.15)')" "$bare" "$app"
}
if $inside; then
    run_all
elif command -v xvfb-run >/dev/null && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
    unset QT_QPA_PLATFORM
    xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside-display "$runs" "$dir"
else
    export QT_QPA_PLATFORM=offscreen
    run_all
fi
