#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Idle memory: the resident set of the application three seconds after it starts (its windows
# made, the main menu on the screen) against bench/startup/bare-label, a bare Qt window with
# one label, in turns on a private X server; RUNS runs each, min / median / max in MiB, the
# anonymous and file-backed parts, and the ratio of the medians. Both from one Release build.
#   bench/bench-memory.sh [RUNS] [BUILD_DIR]
# Where the difference lies: HEAPTRACK=1 also writes a heap profile of each (heaptrack_print
# reads them), and the resident pages of every mapping are in DIR/smaps-*.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
dir=${2:-build-bench}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" --target quorvel bare-label >/dev/null
out=$(mktemp -d)
export BENCH_OUT=$out BENCH_RUNS=$runs BENCH_HEAPTRACK=${HEAPTRACK:-}
export BENCH_PROGRAMS="$PWD/$dir/bench/startup/bare-label $PWD/$dir/shell/quorvel"
scripts/with-xvfb.sh /usr/bin/python3 bench/bench-memory.py
