#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Times quorvel-cli's one-shot commands (solve, amortize, refinance, payoff, without --report)
# as whole processes, exec to exit, against bench/qtcore-baseline, a C++ program linked to Qt
# Core only, built in the same run with the same flags; the runs of all of them interleaved.
# Prints min / median / max in milliseconds and each median against the baseline's (goal:
# at most 1.5). A second program (e.g. an older build) may be timed beside it.
#   bench/bench-oneshot.sh [RUNS] [BUILD_DIR] [OTHER_QUORVEL_CLI]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-101}
dir=${2:-build-bench}
other=${3:-}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" --target quorvel-cli qtcore-baseline >/dev/null
python3 - "$runs" "$dir/cli/quorvel-cli" "$dir/bench/qtcore-baseline" "$other" <<'PY'
import os, statistics, sys, time
runs, cli, baseline, other = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
commands = {
    "solve": ["solve", "--find", "payment", "--amount", "100000", "--rate", "8.5", "--life", "30"],
    "amortize": ["amortize", "--amount", "100000", "--rate", "8.5", "--payment", "768.91",
                 "--life", "30"],
    "refinance": ["refinance", "--current-rate", "9", "--proposed-rate", "7", "--balance",
                  "80000", "--payment", "804.62", "--new-balance", "80000", "--cash-outlay",
                  "2000", "--proposed-life", "30"],
    "payoff": ["payoff", "--rate", "8", "--marginal-tax", "28", "--capital-gains-tax", "20"],
}
programs = {"Qt Core baseline": [baseline]}
for name, args in commands.items():
    programs[name] = [cli] + args
    if other:
        programs[f"{name} (other)"] = [other] + args
devnull = os.open(os.devnull, os.O_WRONLY)
actions = [(os.POSIX_SPAWN_DUP2, devnull, 1)]
times = {name: [] for name in programs}
for run in range(runs + 3):
    for name, argv in programs.items():
        start = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
        _, status = os.waitpid(pid, 0)
        elapsed = (time.perf_counter() - start) * 1000
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"{' '.join(argv)} failed")
        if run >= 3:  # the first runs warm the caches
            times[name].append(elapsed)
base = statistics.median(times["Qt Core baseline"])
print(f"exec to exit, {runs} runs each, milliseconds min / median / max")
for name, values in times.items():
    median = statistics.median(values)
    print(f"  {name:22} {min(values):6.2f} / {median:6.2f} / {max(values):6.2f}"
          f"   {median / base:.2f}x the baseline")
PY
