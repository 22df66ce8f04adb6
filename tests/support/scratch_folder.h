// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace test_support {

// A fresh folder under `base` named after `name` and this process (CTest runs the cases of one
// file side by side), removed with everything in it at the end.
struct ScratchFolder {
    ScratchFolder(const std::string& base, const std::string& name)
        : path(base + "/" + name + "." + std::to_string(getpid())) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The names in the folder, hidden ones too, in order.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string path;
};

// A path of PATH_MAX - 1 characters, the longest the system takes, to the file `name` in
// folders made below `base`: folders of 200 characters, the last one as long as it takes.
inline std::string PathOfTheLongestLength(const std::string& base, const std::string& name) {
    std::string path = base;
    const std::size_t folderLength = PATH_MAX - 1 - 1 - name.size();
    while (folderLength - path.size() > 1 + NAME_MAX) {
        path += "/" + std::string(200, 'd');
    }
    path += "/" + std::string(folderLength - path.size() - 1, 'e');
    std::filesystem::create_directories(path);
    return path + "/" + name;
}

// While it lives, no file of this process may grow past `bytes`, as on a full disk: a write
// beyond fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

} // namespace test_support
