#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Times `quorvel-cli solve --batch` as a whole process, its output into a pipe: CASES typical
# loans for each unknown on one thread against the in-process Compute of the same cases (the
# ratio of the medians) and alone (microseconds a case), PARALLEL_CASES mixed loans on one
# thread against the CPUs the script may use (seconds and speed-up; `taskset -c 0-4
# bench/bench-batch.sh` for five), and the peak memory against the batch's length and on
# hostile lines; min / median / max of RUNS runs.
#   bench/bench-batch.sh [CASES] [RUNS] [PARALLEL_CASES] [BUILD_DIR]
# On a shared machine, QUORVEL_BENCH_AUTOGROUP_NICE=-20 (root) gives it the cores it measures.
set -euo pipefail
cd "$(dirname "$0")/.."
cases=${1:-100000}
runs=${2:-7}
parallel_cases=${3:-1000000}
dir=${4:-build-bench}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" --target quorvel-cli batch-compute >/dev/null
BATCH_COMPUTE="$dir/bench/batch-compute" \
    python3 bench/bench-batch.py "$dir/cli/quorvel-cli" "$cases" "$runs" "$parallel_cases" \
    "$(python3 -c 'import os; print(len(os.sched_getaffinity(0)))')"
