#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
"""The resident memory of programs three seconds after they start, on the X server of
scripts/with-xvfb.sh, in turns; run by bench/bench-memory.sh, which sets BENCH_PROGRAMS
(the yardstick first), BENCH_RUNS, BENCH_OUT and BENCH_HEAPTRACK."""
import collections, os, signal, statistics, subprocess, time
out, runs = os.environ["BENCH_OUT"], int(os.environ["BENCH_RUNS"])
programs = os.environ["BENCH_PROGRAMS"].split()


def resident(pid):
    """VmRSS, RssAnon and RssFile of a process in MiB, and its resident KiB by mapping."""
    status = {}
    for line in open(f"/proc/{pid}/status"):
        key, _, value = line.partition(":")
        if key in ("VmRSS", "RssAnon", "RssFile"):
            status[key] = int(value.split()[0]) / 1024
    mappings, current = collections.Counter(), None
    for line in open(f"/proc/{pid}/smaps"):
        fields = line.split()
        if len(fields) >= 5 and "-" in fields[0] and ":" in fields[3]:
            current = fields[5] if len(fields) > 5 else "[anonymous]"
        elif fields[0] == "Rss:":
            mappings[current] += int(fields[1])
    return status, mappings


figures = {program: [] for program in programs}
for run in range(runs):
    for program in programs:
        name = os.path.basename(program)
        with open(os.devnull, "w") as quiet:
            child = subprocess.Popen([program], stdout=quiet, stderr=quiet)
        time.sleep(3)
        status, mappings = resident(child.pid)
        child.send_signal(signal.SIGTERM)
        child.wait()
        figures[program].append(status)
        if run == 0:
            with open(os.path.join(out, f"smaps-{name}.txt"), "w") as listing:
                for mapping, kib in mappings.most_common():
                    listing.write(f"{kib:8d} KiB  {mapping}\n")
if os.environ.get("BENCH_HEAPTRACK"):
    for program in programs:
        name = os.path.basename(program)
        tracer = subprocess.Popen(["heaptrack", "-o", os.path.join(out, f"heap-{name}"), program],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(4)  # heaptrack slows the start-up
        children = subprocess.run(["pgrep", "-P", str(tracer.pid), "-x", name],
                                  capture_output=True, text=True).stdout.split()
        for pid in children:
            os.kill(int(pid), signal.SIGTERM)
        tracer.wait()
print(f"{runs} runs each, MiB three seconds after start-up, min / median / max")
medians = {}
for program in programs:
    name = os.path.basename(program)
    rows = figures[program]
    parts = []
    for key in ("VmRSS", "RssAnon", "RssFile"):
        values = [row[key] for row in rows]
        parts.append(f"{key} {min(values):.1f} / {statistics.median(values):.1f} / "
                     f"{max(values):.1f}")
    medians[name] = statistics.median(row["VmRSS"] for row in rows)
    print(f"  {name:12} " + "   ".join(parts))
names = [os.path.basename(program) for program in programs]
print(f"  ratio of the medians: {medians[names[1]] / medians[names[0]]:.3f}")
print(f"  resident pages by mapping: {out}/smaps-*.txt")
