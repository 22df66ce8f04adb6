// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "save_file.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// Linux follows at most 40 links in one path name.
constexpr int kMostLinks = 40;

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What a save writes: the file the name leads to once its links are followed.
struct Target {
    enum class Kind { New, Replaced, InPlace };
    Kind kind = Kind::New;
    std::string path;
    struct stat status {}; // of the file replaced
};

int Resolve(const std::string& path, Target& target) {
    if (path.empty()) {
        return ENOENT;
    }
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            return EISDIR;
        }
        if (!S_ISREG(status.st_mode)) {
            // Opened through the name as given, which also reaches a pipe behind /dev/stdout.
            target.kind = Target::Kind::InPlace;
            target.path = path;
            return 0;
        }
    } else if (errno != ENOENT) {
        return errno; // ELOOP for a looping link
    }
    // The name exists or is a dangling link: follow the links one by one, since the file
    // replaced, or created where a link points at nothing, is the one the last link names.
    std::string current = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        if (lstat(current.c_str(), &status) != 0) {
            if (errno != ENOENT) {
                return errno;
            }
            target.kind = Target::Kind::New;
            target.path = current;
            return NameOf(current).empty() ? EISDIR : 0;
        }
        if (!S_ISLNK(status.st_mode)) {
            if (!S_ISREG(status.st_mode)) {
                return S_ISDIR(status.st_mode) ? EISDIR : EINVAL; // changed under us
            }
            target.kind = Target::Kind::Replaced;
            target.path = current;
            target.status = status;
            return 0;
        }
        char text[PATH_MAX];
        const ssize_t length = readlink(current.c_str(), text, sizeof text);
        if (length < 0) {
            return errno;
        }
        if (length == 0 || static_cast<std::size_t>(length) == sizeof text) {
            return length == 0 ? ENOENT : ENAMETOOLONG;
        }
        const std::string next(text, static_cast<std::size_t>(length));
        current = next.front() == '/' ? next : FolderOf(current) + "/" + next;
    }
    return ELOOP;
}

int CloseChecked(int fd) {
    return close(fd) == 0 || errno == EINTR ? 0 : errno;
}

// The temporary file of the save under way, which a stopping signal removes. One save at a
// time registers; a second one at the same moment (another thread) goes without.
constexpr std::array<int, 3> kStopSignals = {SIGINT, SIGTERM, SIGHUP};
constexpr char kTemporaryStem[] = ".quorvel-";
constexpr std::size_t kRandomLetters = 6;

struct PendingFile {
    std::atomic<bool> named{false};
    int folder = -1;
    char name[sizeof kTemporaryStem + kRandomLetters] = {};
};
PendingFile pending;
std::atomic_flag pendingClaimed = ATOMIC_FLAG_INIT;
std::array<struct sigaction, kStopSignals.size()> previousActions;
std::array<bool, kStopSignals.size()> installed{};

static_assert(std::atomic<bool>::is_always_lock_free, "read in a signal handler");

// Removes the temporary file, then lets the signal do what it would have done without us.
void RemovePendingAndResignal(int signal) {
    const int savedErrno = errno;
    if (pending.named.exchange(false)) {
        unlinkat(pending.folder, pending.name, 0);
    }
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        if (kStopSignals[i] == signal) {
            sigaction(signal, &previousActions[i], nullptr);
        }
    }
    raise(signal); // delivered as this handler returns, the signal being blocked until then
    errno = savedErrno;
}

sigset_t StopSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kStopSignals) {
        sigaddset(&set, signal);
    }
    return set;
}

// A new temporary file in a folder, removed by a stopping signal for as long as this lives;
// a signal the program ignores stays ignored.
class TemporaryFile {
public:
    explicit TemporaryFile(int folder) : folder_(folder), guarded_(!pendingClaimed.test_and_set()) {
        if (!guarded_) {
            return;
        }
        struct sigaction remove {};
        remove.sa_handler = RemovePendingAndResignal;
        remove.sa_mask = StopSignals();
        for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
            sigaction(kStopSignals[i], nullptr, &previousActions[i]);
            installed[i] = previousActions[i].sa_handler != SIG_IGN;
            if (installed[i]) {
                sigaction(kStopSignals[i], &remove, nullptr);
            }
        }
    }
    ~TemporaryFile() {
        Remove();
        if (!guarded_) {
            return;
        }
        for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
            if (installed[i]) {
                sigaction(kStopSignals[i], &previousActions[i], nullptr);
            }
        }
        pendingClaimed.clear();
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates the file with `mode` (less the umask), under a short random name: a name of
    // its own whatever the length of the target's. Returns its descriptor, or -1 with errno.
    int Create(mode_t mode) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::memcpy(name_, kTemporaryStem, sizeof kTemporaryStem - 1);
            unsigned char random[kRandomLetters];
            if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
                return -1;
            }
            static constexpr char kLetters[] =
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
            for (std::size_t i = 0; i < kRandomLetters; ++i) {
                name_[sizeof kTemporaryStem - 1 + i] = kLetters[random[i] % (sizeof kLetters - 1)];
            }
            name_[sizeof name_ - 1] = '\0';
            // Blocked, a stopping signal finds the file either not yet made or made and named.
            const sigset_t stop = StopSignals();
            sigset_t before;
            pthread_sigmask(SIG_BLOCK, &stop, &before);
            const int fd = openat(folder_, name_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            const int error = errno;
            if (fd >= 0) {
                created_ = true;
                if (guarded_) {
                    pending.folder = folder_;
                    std::memcpy(pending.name, name_, sizeof name_);
                    pending.named = true;
                }
            }
            pthread_sigmask(SIG_SETMASK, &before, nullptr);
            if (fd >= 0 || error != EEXIST) {
                errno = error;
                return fd;
            }
        }
        return -1;
    }

    // Gives the file the name `name` in its folder; 0 or the errno.
    int Rename(const std::string& name) {
        if (renameat(folder_, name_, folder_, name.c_str()) != 0) {
            return errno;
        }
        Forget();
        return 0;
    }

    void Remove() {
        if (created_) {
            unlinkat(folder_, name_, 0);
            Forget();
        }
    }

private:
    void Forget() {
        created_ = false;
        if (guarded_) {
            pending.named = false;
        }
    }

    int folder_;
    bool guarded_;
    bool created_ = false;
    char name_[sizeof kTemporaryStem + kRandomLetters] = {};
};

// The new file's content and, for a file replaced, its owner, group and mode.
int Fill(int fd, const Target& target, std::string_view bytes) {
    if (target.kind == Target::Kind::Replaced) {
        struct stat own {};
        if (fstat(fd, &own) != 0) {
            return errno;
        }
        const struct stat& old = target.status;
        if ((own.st_uid != old.st_uid || own.st_gid != old.st_gid) &&
            fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Not ours to give away (only root may): the group at least, where we are in it.
            const bool groupKept = fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
            static_cast<void>(groupKept);
        }
        // After the owner, which would clear the set-user-ID and set-group-ID bits.
        if (fchmod(fd, old.st_mode & 07777) != 0) {
            return errno;
        }
    }
    if (const int error = WriteFully(fd, bytes); error != 0) {
        return error;
    }
    return fdatasync(fd) == 0 ? 0 : errno;
}

int WriteInPlace(const std::string& path, std::string_view bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int error = WriteFully(fd, bytes);
    const int closeError = CloseChecked(fd);
    return error != 0 ? error : closeError;
}

int Replace(const Target& target, std::string_view bytes) {
    // The folder held open, so that no name handled is longer than the target's own.
    const int folder = open(FolderOf(target.path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return errno;
    }
    int error = 0;
    {
        TemporaryFile temporary(folder);
        // A new file gets 0666 less the umask from the system; one replaced is private until
        // it has the replaced file's owner and mode.
        const int fd = temporary.Create(target.kind == Target::Kind::New ? 0666 : 0600);
        if (fd < 0) {
            error = errno;
        } else {
            error = Fill(fd, target, bytes);
            const int closeError = CloseChecked(fd);
            error = error != 0 ? error : closeError;
            if (error == 0) {
                error = temporary.Rename(NameOf(target.path));
            }
        }
    }
    close(folder);
    return error;
}

} // namespace

int WriteFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : ENOSPC;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int SaveBytes(const std::string& path, std::string_view bytes) {
    Target target;
    if (const int error = Resolve(path, target); error != 0) {
        return error;
    }
    if (target.kind == Target::Kind::InPlace) {
        return WriteInPlace(target.path, bytes);
    }
    return Replace(target, bytes);
}

int CheckSavable(const std::string& path) {
    Target target;
    if (const int error = Resolve(path, target); error != 0) {
        return error;
    }
    const std::string checked =
        target.kind == Target::Kind::InPlace ? target.path : FolderOf(target.path);
    const int access = target.kind == Target::Kind::InPlace ? W_OK : W_OK | X_OK;
    return faccessat(AT_FDCWD, checked.c_str(), access, AT_EACCESS) == 0 ? 0 : errno;
}

} // namespace files
