#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
"""Whole-process timing of `quorvel-cli solve --batch`, its output into a pipe read by cat.

  bench-batch.py CLI CASES RUNS PARALLEL_CASES [JOBS...]

For each unknown (and a mix of the four) it times CASES typical loans with --jobs 1 and prints
the microseconds a case, min / median / max of RUNS; with BATCH_COMPUTE=PATH (bench/batch-compute
of the same build) first the batch on one thread against the in-process Compute of the same
cases, in turns, as the ratio of the medians; then, for each JOBS given,
PARALLEL_CASES mixed loans on that many threads against one, with the speed-up and the peak
resident memory, and the same speed-up with the output written to /dev/null; then the peak memory of a batch against its length, and of hostile lines of
10 MiB and 100 MiB. JOBS "none" times the program without the --jobs option (a build that
lacks it) and skips the rest.

On a machine shared with other work, QUORVEL_BENCH_AUTOGROUP_NICE=-20 (as root) runs the
benchmark in a scheduling group of its own at that priority, so that its threads get the
cores the figures are about instead of a share of them.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def cases_file(find, count, hostile_bytes=0):
    handle = tempfile.NamedTemporaryFile(prefix="quorvel-batch-", suffix=".csv", delete=False)
    subprocess.run([sys.executable, os.path.join(HERE, "batch-cases.py"), "loans", find,
                    str(count)], stdout=handle, check=True)
    if hostile_bytes:
        chunk = b"," * (1 << 20)
        for _ in range(hostile_bytes >> 20):
            handle.write(chunk)
        handle.write(b"\n")
    handle.close()
    return handle.name


def run_once(cli, path, jobs, into_pipe=True):
    """Seconds from exec to the last byte read by the pipe's reader (or written to /dev/null),
    the peak RSS in MiB and the seconds of CPU the program used (which a busy machine changes
    less)."""
    args = [cli, "solve", "--batch"] + ([] if jobs in ("none", 0) else ["--jobs", str(jobs)])
    with open(path, "rb") as source:
        start = time.perf_counter()
        solver = subprocess.Popen(args, stdin=source,
                                  stdout=subprocess.PIPE if into_pipe else subprocess.DEVNULL)
        if into_pipe:
            reader = subprocess.Popen(["cat"], stdin=solver.stdout, stdout=subprocess.DEVNULL)
            solver.stdout.close()
        _, status, usage = os.wait4(solver.pid, 0)
        if into_pipe:
            reader.wait()
        elapsed = time.perf_counter() - start
    solver.returncode = os.waitstatus_to_exitcode(status)
    if solver.returncode not in (0, 1, 2, 65):
        sys.exit(f"{' '.join(args)} exited {solver.returncode}")
    return elapsed, usage.ru_maxrss / 1024, usage.ru_utime + usage.ru_stime


def compute_once(compute, path):
    """Seconds the in-process Compute of the cases of `path` took, one pass."""
    result = subprocess.run([compute, path, "1"], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, check=True, text=True)
    return float(result.stdout.split()[0])


def against_compute(cli, compute, count, runs):
    """The batch on one thread against the Compute it wraps, in turns: a batch, then the
    Compute of the same cases, RUNS times for each unknown; the ratio of the medians."""
    print(f"{count} cases a run, {runs} runs in turns; microseconds a case, min / median / max,"
          " of solve --batch --jobs 1 (whole process) and of the in-process Compute")
    for find in ["payment", "amount", "rate", "life"]:
        path = cases_file(find, count)
        batch, arithmetic = [], []
        try:
            for _ in range(runs):
                batch.append(run_once(cli, path, 1)[0])
                arithmetic.append(compute_once(compute, path))
        finally:
            os.unlink(path)
        ratio = statistics.median(batch) / statistics.median(arithmetic)
        fastest = min(batch) / min(arithmetic)
        print(f"  {find:8} batch {figures(batch, 1e6 / count, 'us')}   Compute "
              f"{figures(arithmetic, 1e6 / count, 'us')}   {ratio:.2f}x (minima {fastest:.2f}x)")


def figures(values, scale, unit):
    return " / ".join(f"{v * scale:.2f}" for v in (min(values), statistics.median(values),
                                                   max(values))) + f" {unit}"


def take_priority():
    nice = os.environ.get("QUORVEL_BENCH_AUTOGROUP_NICE")
    if nice is None:
        return
    try:
        os.setsid()
    except OSError:
        pass  # already a session of its own
    with open("/proc/self/autogroup", "w") as group:
        group.write(nice)


def main():
    take_priority()
    cli, count, runs = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    parallel_count = int(sys.argv[4])
    jobs_list = sys.argv[5:]
    sequential = "none" if "none" in jobs_list else 1
    compute = os.environ.get("BATCH_COMPUTE")
    if compute:
        against_compute(cli, compute, count, runs)
    print(f"{count} cases a run, {runs} runs; microseconds a case, min / median / max")
    for find in ["payment", "amount", "rate", "life", "mixed"]:
        path = cases_file(find, count)
        try:
            results = [run_once(cli, path, sequential) for _ in range(runs)]
        finally:
            os.unlink(path)
        print(f"  {find:8} {figures([r[0] for r in results], 1e6 / count, 'us')}"
              f"   (CPU {figures([r[2] for r in results], 1e6 / count, 'us')})")
    jobs_list = [j for j in jobs_list if j != "none"]
    if not jobs_list:
        return
    print(f"{parallel_count} mixed cases a run, {runs} runs; seconds, min / median / max")
    path = cases_file("mixed", parallel_count)
    try:
        one = [run_once(cli, path, 1) for _ in range(runs)]
        print(f"  --jobs 1   {figures([r[0] for r in one], 1, 's')}, "
              f"peak {max(r[1] for r in one):.0f} MiB")
        for jobs in jobs_list:
            many = [run_once(cli, path, jobs) for _ in range(runs)]
            speedup = statistics.median([r[0] for r in one]) / statistics.median(
                [r[0] for r in many])
            print(f"  --jobs {jobs:<3} {figures([r[0] for r in many], 1, 's')}, "
                  f"peak {max(r[1] for r in many):.0f} MiB, {speedup:.1f}x the median of --jobs 1"
                  f" (CPU {figures([r[2] for r in many], 1, 's')})")
        # The same into /dev/null: what the cases cost without the one pipe that all of the
        # output has to go through in order.
        quiet = [[run_once(cli, path, jobs, into_pipe=False)[0] for jobs in (1, jobs_list[-1])]
                 for _ in range(runs)]
        alone = [statistics.median(q[i] for q in quiet) for i in (0, 1)]
        print(f"  into /dev/null: --jobs 1 {alone[0]:.2f} s, --jobs {jobs_list[-1]} "
              f"{alone[1]:.3f} s, {alone[0] / alone[1]:.1f}x")
    finally:
        os.unlink(path)
    print("peak resident memory of one run, --jobs 1 / every core")
    for label, cases, hostile in [("10 000 cases", 10000, 0), ("100 000 cases", 100000, 0),
                                  (f"{parallel_count} cases", parallel_count, 0),
                                  ("a 10 MiB line of commas", 10, 10 << 20),
                                  ("a 100 MiB line of commas", 10, 100 << 20)]:
        path = cases_file("mixed", cases, hostile)
        try:
            peaks = [run_once(cli, path, jobs)[1] for jobs in (1, 0)]
        finally:
            os.unlink(path)
        print(f"  {label:26} {peaks[0]:.1f} / {peaks[1]:.1f} MiB")


if __name__ == "__main__":
    main()
