// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "usable_cpus.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace cli {

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::optional<long long> WholeNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string_view> Words(std::string_view line, char separator) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t end = std::min(line.find(separator), line.size());
        if (end > 0) {
            words.push_back(line.substr(0, end));
        }
        line.remove_prefix(std::min(end + 1, line.size()));
    }
    return words;
}

// A mounted control-group hierarchy: where it is mounted and which group is its root.
struct Hierarchy {
    std::string mountPoint;
    std::string mountRoot;
};

// The cgroup2 mount, or the v1 mount of the cpu controller, from /proc/self/mountinfo:
// "ID PARENT MAJ:MIN ROOT MOUNT-POINT OPTIONS [OPTIONAL...] - TYPE SOURCE SUPER-OPTIONS".
std::optional<Hierarchy> FindHierarchy(const std::string& mountinfo, bool version2) {
    std::istringstream lines(mountinfo);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string_view> words = Words(line, ' ');
        const auto dash = std::find(words.begin(), words.end(), "-");
        if (words.size() < 5 || dash == words.end() || words.end() - dash < 4) {
            continue;
        }
        const std::string_view type = dash[1];
        const std::vector<std::string_view> options = Words(dash[3], ',');
        if (version2 ? type == "cgroup2"
                     : type == "cgroup" &&
                           std::find(options.begin(), options.end(), "cpu") != options.end()) {
            return Hierarchy{std::string(words[4]), std::string(words[3])};
        }
    }
    return std::nullopt;
}

// The group of this process in a hierarchy, from /proc/self/cgroup: "0::PATH" for cgroup2,
// "ID:CONTROLLERS:PATH" for v1.
std::optional<std::string> GroupPath(const std::string& cgroups, bool version2) {
    std::istringstream lines(cgroups);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find(':');
        const std::size_t second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos) {
            continue;
        }
        const std::string_view controllers =
            std::string_view(line).substr(first + 1, second - first - 1);
        const std::vector<std::string_view> names = Words(controllers, ',');
        if (version2 ? controllers.empty()
                     : std::find(names.begin(), names.end(), "cpu") != names.end()) {
            return line.substr(second + 1);
        }
    }
    return std::nullopt;
}

// The quota of one group and its period (microseconds); nullopt for none.
std::optional<std::pair<long long, long long>> GroupQuota(const std::string& directory,
                                                          bool version2) {
    if (version2) {
        const std::string text = ReadFile(directory + "/cpu.max");
        const std::vector<std::string_view> fields =
            Words(std::string_view(text).substr(0, text.find('\n')), ' ');
        if (fields.size() != 2) {
            return std::nullopt;
        }
        const auto quota = WholeNumber(fields[0]); // "max": none
        const auto period = WholeNumber(fields[1]);
        if (!quota || !period || *quota <= 0 || *period <= 0) {
            return std::nullopt;
        }
        return std::pair{*quota, *period};
    }
    const auto quota = WholeNumber(ReadFile(directory + "/cpu.cfs_quota_us")); // -1: none
    const auto period = WholeNumber(ReadFile(directory + "/cpu.cfs_period_us"));
    if (!quota || !period || *quota <= 0 || *period <= 0) {
        return std::nullopt;
    }
    return std::pair{*quota, *period};
}

std::optional<int> HierarchyLimit(const std::string& root, const std::string& mountinfo,
                                  const std::string& cgroups, bool version2) {
    const auto hierarchy = FindHierarchy(mountinfo, version2);
    auto group = GroupPath(cgroups, version2);
    if (!hierarchy || !group) {
        return std::nullopt;
    }
    // Inside a container the hierarchy's root is the container's group: the path is taken
    // from there. A path outside the mounted part leaves only the mount's own group.
    std::string path = *group;
    const std::string& mountRoot = hierarchy->mountRoot;
    if (mountRoot != "/") {
        path = path.rfind(mountRoot, 0) == 0 &&
                       (path.size() == mountRoot.size() || path[mountRoot.size()] == '/')
                   ? path.substr(mountRoot.size())
                   : std::string();
    }
    std::optional<int> limit;
    const std::string base = root + hierarchy->mountPoint;
    while (true) {
        if (const auto quota = GroupQuota(base + path, version2)) {
            const long long cpus = (quota->first + quota->second - 1) / quota->second;
            const int capped = static_cast<int>(std::clamp<long long>(cpus, 1, 1 << 20));
            limit = limit ? std::min(*limit, capped) : capped;
        }
        if (path.empty() || path == "/") {
            break;
        }
        path = path.substr(0, path.rfind('/'));
    }
    return limit;
}

} // namespace

std::optional<int> CgroupCpuLimit(const std::string& root) {
    const std::string mountinfo = ReadFile(root + "/proc/self/mountinfo");
    const std::string cgroups = ReadFile(root + "/proc/self/cgroup");
    const auto v2 = HierarchyLimit(root, mountinfo, cgroups, true);
    const auto v1 = HierarchyLimit(root, mountinfo, cgroups, false);
    if (v2 && v1) {
        return std::min(*v2, *v1);
    }
    return v2 ? v2 : v1;
}

int UsableCpus() {
    int cpus = 0;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        cpus = CPU_COUNT(&set);
    }
    if (cpus <= 0) {
        cpus = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    }
    if (const auto limit = CgroupCpuLimit("")) {
        cpus = std::min(cpus, *limit);
    }
    return std::max(cpus, 1);
}

} // namespace cli
