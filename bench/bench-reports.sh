#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Every printed report of quorvel-cli to a PDF file, each as a whole process (exec to exit),
# RUNS times after two warm-up runs, in turns with bench/pdf-floor (a process that writes a
# one-line PDF page with Qt, the floor); prints min / median / max in milliseconds and each
# median against the floor's.
#   bench/bench-reports.sh [RUNS] [BUILD_DIR]
# CLI="OLD NEW" times those executables instead of building one, taking turns run by run (a
# before-and-after on a shared machine); KEEP_DIR=DIR leaves the PDF files there, one folder
# an executable (compare them with scripts/compare-report-pdfs.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-31}
dir=${2:-build-bench}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" --target quorvel-cli pdf-floor >/dev/null
CLI=${CLI:-$dir/cli/quorvel-cli}
floor=$dir/bench/pdf-floor
out=${KEEP_DIR:-$(mktemp -d)}
mkdir -p "$out"
python3 - "$runs" "$out" "$floor" $CLI <<'PY'
import os, statistics, subprocess, sys, time
runs, out, floor, clis = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4:]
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
    # Every row's figures differ from the last row's: nothing repeats for the page device.
    ("bi-weekly, distinct figures (1 619 rows)",
     ["biweekly", "--amount", "250000", "--rate", "6.5", "--payment", "1260",
      "--life", "62.2"]),
    ("refinance", ["refinance", "--current-rate", "9", "--proposed-rate", "7", "--balance",
                   "80000", "--payment", "804.62", "--new-balance", "80000", "--cash-outlay",
                   "2000", "--proposed-life", "30", "--discount-rate", "7"]),
    ("pay-off", ["payoff", "--rate", "8", "--marginal-tax", "28", "--capital-gains-tax", "20"]),
    ("extra payments, 30 years",
     ["amortize", "--amount", "100000", "--rate", "8", "--payment", "733.76", "--life", "30",
      "--extra-monthly", "100"]),
]
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")


def timed(command):
    start = time.monotonic_ns()
    done = subprocess.run(command, env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    return (time.monotonic_ns() - start) / 1e6 if done.returncode == 0 else None


# Every round runs the floor and then each report with each executable, so that a change in
# the machine's load falls on all of them alike.
floor_times = []
times = {(index, cli): [] for index in range(len(cases)) for cli in clis}
for i in range(runs + 2):
    floor_ms = timed([floor, os.path.join(out, "floor.pdf")])
    if i >= 2 and floor_ms is not None:  # the first runs warm the page cache
        floor_times.append(floor_ms)
    for index, (name, args) in enumerate(cases):
        for number, cli in enumerate(clis):
            folder = os.path.join(out, str(number)) if len(clis) > 1 else out
            os.makedirs(folder, exist_ok=True)
            ms = timed([cli, *args, "--report", os.path.join(folder, f"report{index}.pdf")])
            if i >= 2 and ms is not None:
                times[(index, cli)].append(ms)
floor_median = statistics.median(floor_times)
print(f"{'report':48} {'min':>7} {'median':>7} {'max':>7}  floor  (ms, {runs} runs)")
print(f"{'one-line PDF page (the floor)':48} {min(floor_times):7.1f} {floor_median:7.1f} "
      f"{max(floor_times):7.1f}  1.00")
for index, (name, args) in enumerate(cases):
    for number, cli in enumerate(clis):
        label = name if len(clis) == 1 else f"{name} [{number}: {os.path.basename(cli)}]"
        t = times[(index, cli)]
        if t:
            print(f"{label:48} {min(t):7.1f} {statistics.median(t):7.1f} {max(t):7.1f}"
                  f"  {statistics.median(t) / floor_median:.2f}")
        else:
            print(f"{label:48} (the report failed)")
PY
