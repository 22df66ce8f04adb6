#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Every printed report of quorvel-cli to a PDF file, each as a whole process (exec to exit),
# RUNS times after two warm-up runs; prints min / median / max in milliseconds.
#   scripts/bench-reports.sh [RUNS] [BUILD_DIR]
# CLI="OLD NEW" times those executables instead of building one, taking turns run by run (a
# before-and-after on a shared machine); KEEP_DIR=DIR leaves the PDF files there, one folder
# an executable (compare them with scripts/compare-report-pdfs.sh).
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
python3 - "$runs" "$out" $CLI <<'PY'
import os, statistics, subprocess, sys, time
runs, out, clis = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
cases = [
    ("new mortgage", ["solve", "--find", "payment", "--amount", "100000", "--rate", "8",
                      "--life", "30"]),
    # The payment a Compute finds for 250000 at 6.5 % over 50 years, as the windows keep it.
    ("amortization, 50 years (600 rows)",
     ["amortize", "--amount", "250000", "--rate", "6.5", "--payment", "1409.2922165971249",
      "--life", "50"]),
    ("bi-weekly, 50 years (874 rows)",
     ["biweekly", "--amount", "250000", "--rate", "6.5", "--payment", "1409.2922165971249",
      "--life", "50"]),
    ("bi-weekly, never cleared (1 301 rows)",
     ["biweekly", "--amount", "250000", "--rate", "6.5", "--payment", "1250",
      "--life", "50"]),
    ("refinance", ["refinance", "--current-rate", "9", "--proposed-rate", "7", "--balance",
                   "80000", "--payment", "804.62", "--new-balance", "80000", "--cash-outlay",
                   "2000", "--proposed-life", "30", "--discount-rate", "7"]),
    ("pay-off", ["payoff", "--rate", "8", "--marginal-tax", "28", "--capital-gains-tax", "20"]),
    ("extra payments, 30 years",
     ["amortize", "--amount", "100000", "--rate", "8", "--payment", "733.76", "--life", "30",
      "--extra-monthly", "100"]),
]
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
print(f"{'report':48} {'min':>7} {'median':>7} {'max':>7}  (ms, {runs} runs)")
for index, (name, args) in enumerate(cases):
    times = {cli: [] for cli in clis}
    for i in range(runs + 2):
        for number, cli in enumerate(clis):
            folder = os.path.join(out, str(number)) if len(clis) > 1 else out
            os.makedirs(folder, exist_ok=True)
            start = time.monotonic_ns()
            done = subprocess.run(
                [cli, *args, "--report", os.path.join(folder, f"report{index}.pdf")], env=env,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if i >= 2 and done.returncode == 0:  # the first runs warm the page cache
                times[cli].append((time.monotonic_ns() - start) / 1e6)
    for number, cli in enumerate(clis):
        label = name if len(clis) == 1 else f"{name} [{number}: {os.path.basename(cli)}]"
        t = times[cli]
        if t:
            print(f"{label:48} {min(t):7.1f} {statistics.median(t):7.1f} {max(t):7.1f}")
        else:
            print(f"{label:48} (the report failed)")
PY
