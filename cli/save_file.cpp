// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "save_file.h"

#include "output.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

namespace {

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

SaveFile::SaveFile(std::string path) : path_(std::move(path)) {
    std::string target = path_;
    struct stat status {};
    if (lstat(target.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        // The link stays; the file it names is the one replaced.
        char resolved[PATH_MAX];
        if (realpath(target.c_str(), resolved) != nullptr) {
            target = resolved;
        }
    }
    const bool exists = stat(target.c_str(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode)) {
        Fail(EISDIR);
    }
    if (exists && !S_ISREG(status.st_mode)) {
        fd_ = open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd_ < 0) {
            Fail(errno);
        }
        return;
    }
    temporary_ = FolderOf(target) + "/.quorvel-XXXXXX";
    fd_ = mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int error = errno;
        temporary_.clear();
        Fail(error);
    }
    mode_t mode = 0;
    if (exists) {
        mode = status.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(fd_, mode) != 0) {
        Fail(errno);
    }
    target_ = target;
}

SaveFile::~SaveFile() {
    Discard();
}

void SaveFile::Discard() {
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        unlink(temporary_.c_str());
        temporary_.clear();
    }
}

void SaveFile::Write(std::string_view bytes) {
    if (const int error = WriteFully(fd_, bytes); error != 0) {
        Fail(error);
    }
}

void SaveFile::Commit() {
    if (temporary_.empty()) {
        const int fd = fd_;
        fd_ = -1;
        if (close(fd) != 0) {
            Fail(errno);
        }
        return;
    }
    if (fdatasync(fd_) != 0) {
        Fail(errno);
    }
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) {
        Fail(errno);
    }
    if (rename(temporary_.c_str(), target_.c_str()) != 0) {
        Fail(errno);
    }
    temporary_.clear();
}

void SaveFile::Fail(int error) {
    Discard();
    throw IoError(CannotWrite(path_, error));
}

} // namespace cli
