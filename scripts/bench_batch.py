#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
"""Whole-process timing of `quorvel-cli solve --batch`, its output into a pipe read by cat.

  bench_batch.py CLI CASES RUNS [JOBS...]

For each unknown (and a mix of the four) it times CASES typical loans with --jobs 1 and prints
the microseconds a case, min / median / max of RUNS; then, for each JOBS given, CASES mixed
loans on that many threads against one, with the speed-up and the peak resident memory.
JOBS "none" times the program without the --jobs option (a build that lacks it).
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def cases_file(find, count):
    handle = tempfile.NamedTemporaryFile(prefix="quorvel-batch-", suffix=".csv", delete=False)
    subprocess.run([sys.executable, os.path.join(HERE, "batch_cases.py"), "loans", find,
                    str(count)], stdout=handle, check=True)
    handle.close()
    return handle.name


def run_once(cli, path, jobs):
    """Seconds from exec to the last byte read by the pipe's reader, and the peak RSS in MiB."""
    args = [cli, "solve", "--batch"] + ([] if jobs == "none" else ["--jobs", str(jobs)])
    with open(path, "rb") as source:
        start = time.perf_counter()
        solver = subprocess.Popen(args, stdin=source, stdout=subprocess.PIPE)
        reader = subprocess.Popen(["cat"], stdin=solver.stdout, stdout=subprocess.DEVNULL)
        solver.stdout.close()
        _, status, usage = os.wait4(solver.pid, 0)
        reader.wait()
        elapsed = time.perf_counter() - start
    solver.returncode = os.waitstatus_to_exitcode(status)
    if solver.returncode not in (0, 1, 2):
        sys.exit(f"{' '.join(args)} exited {solver.returncode}")
    return elapsed, usage.ru_maxrss / 1024


def figures(values, scale, unit):
    return " / ".join(f"{v * scale:.2f}" for v in (min(values), statistics.median(values),
                                                   max(values))) + f" {unit}"


def main():
    cli, count, runs = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    jobs_list = sys.argv[4:]
    sequential = "none" if "none" in jobs_list else 1
    print(f"{count} cases a run, {runs} runs; microseconds a case, min / median / max")
    for find in ["payment", "amount", "rate", "life", "mixed"]:
        path = cases_file(find, count)
        try:
            times = [run_once(cli, path, sequential)[0] for _ in range(runs)]
        finally:
            os.unlink(path)
        print(f"  {find:8} {figures(times, 1e6 / count, 'us')}")
    jobs_list = [j for j in jobs_list if j != "none"]
    if not jobs_list:
        return
    path = cases_file("mixed", count)
    try:
        one = [run_once(cli, path, 1) for _ in range(runs)]
        print(f"  --jobs 1   {figures([t for t, _ in one], 1, 's')}, "
              f"peak {max(m for _, m in one):.0f} MiB")
        for jobs in jobs_list:
            many = [run_once(cli, path, jobs) for _ in range(runs)]
            speedup = statistics.median([t for t, _ in one]) / statistics.median(
                [t for t, _ in many])
            print(f"  --jobs {jobs:<3} {figures([t for t, _ in many], 1, 's')}, "
                  f"peak {max(m for _, m in many):.0f} MiB, {speedup:.1f}x the median of --jobs 1")
    finally:
        os.unlink(path)


if __name__ == "__main__":
    main()
