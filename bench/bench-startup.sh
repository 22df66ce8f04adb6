#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Start-up as the user sees it: the time from exec to the first frame of the main window on
# the X server, for the application itself (the `quorvel` executable) against a bare Qt 6
# program showing one label in the same font, both built in the same run. The watcher
# (bench/startup/first-frame) launches each program on a private Xvfb with the xcb platform,
# follows the server's Damage reports and reads the window's pixels back until a frame is
# there, then kills the program (teardown is not counted). The two programs take turns, RUNS
# times each after two warm-up runs; prints min / median / max and the ratio of the medians.
#   bench/bench-startup.sh [RUNS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-31}
dir=${2:-build-bench}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" --target quorvel bare-label first-frame >/dev/null
command -v Xvfb >/dev/null || { echo "bench-startup: needs Xvfb" >&2; exit 1; }

# A server of our own on the first free display; -br: a black root, so that a window mapped
# but not painted yet reads back as one colour.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -br -nolisten tcp -screen 0 1280x1024x24 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
read -r -t 30 -u "$displayfd" display
export DISPLAY=:$display QT_QPA_PLATFORM=xcb

python3 - "$runs" "$dir" <<'PY'
import statistics, subprocess, sys
runs, dir = int(sys.argv[1]), sys.argv[2]
watch = f"{dir}/bench/startup/first-frame"
programs = [("bare Qt label", f"{dir}/bench/startup/bare-label"), ("Quorvel", f"{dir}/shell/quorvel")]
times = {name: [] for name, _ in programs}
for i in range(runs + 2):
    for name, program in programs:
        out = subprocess.run([watch, program], check=True, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL).stdout
        if i >= 2:  # the first runs warm the page cache
            times[name].append(int(out) / 1e6)
print(f"{'exec to first frame':20} {'min':>7} {'median':>7} {'max':>7}  (ms, {runs} runs each)")
for name, _ in programs:
    t = times[name]
    print(f"{name:20} {min(t):7.1f} {statistics.median(t):7.1f} {max(t):7.1f}")
ratio = statistics.median(times["Quorvel"]) / statistics.median(times["bare Qt label"])
print(f"ratio of the medians: {ratio:.3f} (goal <= 1.10)")
PY
