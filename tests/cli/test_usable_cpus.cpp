// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// How many threads solve --batch starts by default: the CPUs the process may run on, and no
// more than a control group's CPU quota.
#include "cli/usable_cpus.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A scratch tree standing in for /proc and /sys of a process.
class FakeSystem {
public:
    FakeSystem() : root_(fs::path(::testing::TempDir()) / ("cpus." + std::to_string(getpid()))) {
        fs::remove_all(root_);
    }
    ~FakeSystem() { fs::remove_all(root_); }
    void File(const std::string& path, const std::string& text) const {
        fs::create_directories((root_ / path.substr(1)).parent_path());
        std::ofstream(root_ / path.substr(1)) << text;
    }
    std::optional<int> Limit() const { return cli::CgroupCpuLimit(root_.string()); }

private:
    fs::path root_;
};

constexpr const char* kHybridMounts =
    "36 27 0:32 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
    "37 36 0:33 / /sys/fs/cgroup/cpu,cpuacct rw,relatime shared:9 - cgroup cgroup rw,cpu,cpuacct\n"
    "39 36 0:35 / /sys/fs/cgroup/cpuset rw,relatime - cgroup cgroup rw,cpuset\n"
    "46 36 0:42 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n";

TEST(CgroupCpuLimit, Version2QuotaRoundedUpAndTheSmallestOnThePathCounts) {
    const struct {
        const char* tag;
        const char* own;    // cpu.max of the process's group
        const char* parent; // cpu.max of the group above it
        std::optional<int> expected;
    } cases[] = {
        {"no quota anywhere", "max 100000\n", "max 100000\n", std::nullopt},
        {"two and a half CPUs give three threads", "250000 100000\n", "max 100000\n", 3},
        {"a quota of less than one CPU still gives one", "20000 100000\n", "max 100000\n", 1},
        {"the parent's tighter quota", "800000 100000\n", "200000 100000\n", 2},
        {"an unreadable file is no quota", "garbage", "max", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const FakeSystem system;
        system.File("/proc/self/mountinfo",
                    "30 1 0:26 / /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw,nsdelegate\n");
        system.File("/proc/self/cgroup", "0::/batch.slice/run.scope\n");
        system.File("/sys/fs/cgroup/batch.slice/run.scope/cpu.max", c.own);
        system.File("/sys/fs/cgroup/batch.slice/cpu.max", c.parent);
        EXPECT_EQ(system.Limit(), c.expected);
    }
}

TEST(CgroupCpuLimit, Version1QuotaOfTheCpuController) {
    const FakeSystem system;
    system.File("/proc/self/mountinfo", kHybridMounts);
    system.File("/proc/self/cgroup", "9:cpuset:/\n4:cpu,cpuacct:/jobs\n0::/\n");
    system.File("/sys/fs/cgroup/cpu,cpuacct/jobs/cpu.cfs_quota_us", "450000\n");
    system.File("/sys/fs/cgroup/cpu,cpuacct/jobs/cpu.cfs_period_us", "100000\n");
    system.File("/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "-1\n");
    system.File("/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000\n");
    EXPECT_EQ(system.Limit(), 5);
}

// In a container the hierarchy is mounted from the container's own group, which
// /proc/self/cgroup names in full.
TEST(CgroupCpuLimit, AContainersGroupIsReadFromItsMount) {
    const FakeSystem system;
    system.File("/proc/self/mountinfo",
                "37 36 0:33 /docker/abc /sys/fs/cgroup/cpu rw - cgroup cgroup rw,cpu\n");
    system.File("/proc/self/cgroup", "4:cpu:/docker/abc\n");
    system.File("/sys/fs/cgroup/cpu/cpu.cfs_quota_us", "200000\n");
    system.File("/sys/fs/cgroup/cpu/cpu.cfs_period_us", "100000\n");
    EXPECT_EQ(system.Limit(), 2);
}

TEST(CgroupCpuLimit, NoControlGroupsMountedIsNoLimit) {
    const FakeSystem system;
    system.File("/proc/self/mountinfo", "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
    system.File("/proc/self/cgroup", "0::/\n");
    EXPECT_EQ(system.Limit(), std::nullopt);
}

// The calling thread pinned to one CPU counts one, whatever the machine has.
TEST(UsableCpus, CountsTheCpusThisProcessMayRunOn) {
    cpu_set_t original;
    ASSERT_EQ(sched_getaffinity(0, sizeof original, &original), 0);
    int first = 0;
    while (!CPU_ISSET(first, &original)) {
        ++first;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(cli::UsableCpus(), 1);
    ASSERT_EQ(sched_setaffinity(0, sizeof original, &original), 0);
    EXPECT_GE(cli::UsableCpus(), 1);
    EXPECT_LE(cli::UsableCpus(), CPU_COUNT(&original));
}

} // namespace
