#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Times `quorvel-cli solve --batch` over 100 000 what-if cases (a fixed, seeded mix of the four
# unknowns over typical loans) as a whole process, and prints the cases per second.
#   scripts/bench-batch.sh [CASES] [RUNS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
cases=${1:-100000}
runs=${2:-5}
dir=${3:-build-bench}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" --target quorvel-cli >/dev/null
input=$(mktemp)
trap 'rm -f "$input"' EXIT
python3 - "$cases" >"$input" <<'PY'
import random, sys
random.seed(2026)
print("find,payment,amount,rate,life")
for _ in range(int(sys.argv[1])):
    find = random.choice(["payment", "amount", "rate", "life"])
    box = {"payment": f"{random.uniform(300, 3000):.2f}", "amount": str(random.randint(50000, 900000)),
           "rate": f"{random.uniform(2, 12):.3f}", "life": str(random.choice([10, 15, 20, 25, 30]))}
    box[find] = ""
    print(",".join([find, box["payment"], box["amount"], box["rate"], box["life"]]))
PY
python3 - "$runs" "$cases" "$dir/cli/quorvel-cli" "$input" <<'PY'
import statistics, subprocess, sys, time
runs, cases, cli, path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
times = []
for _ in range(runs):
    with open(path, "rb") as source:
        start = time.perf_counter()
        done = subprocess.run([cli, "solve", "--batch"], stdin=source, stdout=subprocess.PIPE)
        times.append(time.perf_counter() - start)
    lines = done.stdout.count(b"\n")
    assert lines == cases, (lines, cases)
median = statistics.median(times)
print(f"{cases} cases in {median:.3f} s (median of {runs}): {cases / median:,.0f} cases per second")
PY
