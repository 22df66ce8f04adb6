// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

namespace cli {

// The CPUs this process may run on (its affinity mask), fewer when a control group's CPU
// quota allows less time than that: at least 1.
int UsableCpus();

// The CPU time that the control groups of this process allow in a period, in CPUs, rounded
// up (a quota of 2.5 CPUs is 3); nullopt without a quota. Reads the cgroup v2 `cpu.max` or the
// v1 `cpu.cfs_quota_us` and `cpu.cfs_period_us` of the process's group and of every group
// above it, the smallest quota counting. `root` stands in front of every path read (empty on
// the machine; a directory built by a test).
std::optional<int> CgroupCpuLimit(const std::string& root);

} // namespace cli
