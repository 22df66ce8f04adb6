#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Builds every target with clang and the fuzzers' instrumentation (quorvel-cli too, so that
# such a build stays whole) and runs each libFuzzer target for SECONDS (default 60), starting
# from the seed corpus in fuzz/corpus. New inputs go to a scratch corpus, not the repo.
#   scripts/fuzz.sh [SECONDS [TARGET...]]      QUORVEL_JOBS: build jobs (default: every CPU)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DQUORVEL_FUZZ=ON -DQUORVEL_GUI=OFF \
    -DQUORVEL_BENCH=OFF -DQUORVEL_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=${*:-$(sed -n 's/^quorvel_fuzzer(\(fuzz_[a-z_]*\).*/\1/p' fuzz/CMakeLists.txt)}
cmake --build "$dir" -j "${QUORVEL_JOBS:-$(nproc)}"
for target in $targets; do
    seeds=fuzz/corpus/${target#fuzz_}
    mkdir -p "$dir/corpus/${target#fuzz_}"
    echo "== $target for ${seconds}s"
    log=$dir/$target.log
    status=0
    (cd "$dir" && "fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "corpus/${target#fuzz_}" "../$seeds") >"$log" 2>&1 || status=$?
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$log" >&2
        echo "$target found a failing input (see $dir for crash-* files)" >&2
        exit 1
    fi
done
