#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Every printed report of quorvel-cli to a PDF file, each as a whole process (exec to exit),
# RUNS times after two warm-up runs; prints min / median / max in milliseconds.
#   scripts/bench-reports.sh [RUNS] [BUILD_DIR]
# With KEEP_DIR set, the PDF files are left there (to compare the output of two builds).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-31}
dir=${2:-build-bench}
if [ -z "${CLI:-}" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$dir" --target quorvel-cli >/dev/null
    CLI=$dir/cli/quorvel-cli
fi
out=${KEEP_DIR:-$(mktemp -d)}
mkdir -p "$out"
python3 - "$runs" "$CLI" "$out" <<'PY'
import os, statistics, subprocess, sys, time
runs, cli, out = int(sys.argv[1]), sys.argv[2], sys.argv[3]
cases = [
    ("new mortgage", ["solve", "--find", "payment", "--amount", "100000", "--rate", "8",
                      "--life", "30"]),
    ("amortization, 50 years (600 rows)",
     ["amortize", "--amount", "250000", "--rate", "6.5", "--payment", "1409.29",
      "--life", "50"]),
    ("bi-weekly, 50 years (874 rows)",
     ["biweekly", "--amount", "250000", "--rate", "6.5", "--payment", "1409.29",
      "--life", "50"]),
    ("bi-weekly, never cleared (1 301 rows)",
     ["biweekly", "--amount", "250000", "--rate", "6.5", "--payment", "1250",
      "--life", "50"]),
    ("refinance", ["refinance", "--current-rate", "9", "--proposed-rate", "7", "--balance",
                   "80000", "--payment", "804.62", "--new-balance", "80000", "--cash-outlay",
                   "2000", "--proposed-life", "30", "--discount-rate", "7"]),
    ("pay-off", ["payoff", "--rate", "8", "--marginal-tax", "28", "--capital-gains-tax", "20"]),
]
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
print(f"{'report':40} {'min':>7} {'median':>7} {'max':>7}  (ms, {runs} runs)")
for index, (name, args) in enumerate(cases):
    pdf = os.path.join(out, f"report{index}.pdf")
    times = []
    for i in range(runs + 2):
        start = time.monotonic_ns()
        subprocess.run([cli, *args, "--report", pdf], check=True, env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if i >= 2:  # the first runs warm the page cache
            times.append((time.monotonic_ns() - start) / 1e6)
    print(f"{name:40} {min(times):7.1f} {statistics.median(times):7.1f} {max(times):7.1f}")
PY
