// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// files::SaveBytes: a file takes its name whole or not at all, through its links, with its
// owner and mode, whatever stops the save.
#include "files/save_file.h"
#include "tests/support/scratch_folder.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Folder : test_support::ScratchFolder {
    Folder() : ScratchFolder(::testing::TempDir(), "save-file") {}
};

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

using Names = std::vector<std::string>;

using test_support::FileSizeLimit;

TEST(SaveFile, WholeOrNothing) {
    const Folder folder;
    const std::string target = folder.path + "/report.pdf";
    std::ofstream(target) << "older";
    {
        // A disk that fills halfway through: the file keeps what it had, nothing else is left.
        const FileSizeLimit limit(64 * 1024);
        EXPECT_EQ(files::SaveBytes(target, std::string(256 * 1024, 'x')), EFBIG);
    }
    EXPECT_EQ(Contents(target), "older");
    EXPECT_EQ(folder.Entries(), Names{"report.pdf"});
    EXPECT_EQ(files::SaveBytes(target, "the whole report"), 0);
    EXPECT_EQ(Contents(target), "the whole report");
    EXPECT_EQ(folder.Entries(), Names{"report.pdf"});
}

// Links are followed as far as they go: the link stays, and the file at its end is replaced,
// or created where a link points at nothing.
TEST(SaveFile, LinksLeadToTheFileSaved) {
    struct Case {
        const char* tag;
        std::vector<std::pair<std::string, std::string>> links; // name, what it points at
        std::string saved;                                      // the file that gets the bytes
        int error = 0;
    };
    const std::vector<Case> cases = {
        {"a link to a file", {{"link.pdf", "real.pdf"}}, "real.pdf"},
        // Used to be replaced by a regular file, its target never written.
        {"a dangling link", {{"link.pdf", "missing.pdf"}}, "missing.pdf"},
        {"a dangling link through a link, relative to its own folder",
         {{"link.pdf", "sub/inner"}, {"sub/inner", "../made.pdf"}},
         "made.pdf"},
        // Used to be replaced silently by a regular file.
        {"a loop", {{"link.pdf", "other"}, {"other", "link.pdf"}}, "", ELOOP},
        {"a link into a folder that does not exist", {{"link.pdf", "nowhere/x.pdf"}}, "", ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const Folder folder;
        fs::create_directories(folder.path + "/sub");
        std::ofstream(folder.path + "/real.pdf") << "older";
        for (const auto& [name, to] : c.links) {
            fs::create_symlink(to, folder.path + "/" + name);
        }
        const Names before = folder.Entries();
        EXPECT_EQ(files::SaveBytes(folder.path + "/link.pdf", "newer"), c.error);
        EXPECT_EQ(files::CheckSavable(folder.path + "/link.pdf"), c.error);
        EXPECT_TRUE(fs::is_symlink(folder.path + "/link.pdf"));
        if (c.error == 0) {
            EXPECT_EQ(Contents(folder.path + "/" + c.saved), "newer");
        } else {
            EXPECT_EQ(folder.Entries(), before);
        }
        EXPECT_EQ(Contents(folder.path + "/real.pdf"), c.saved == "real.pdf" ? "newer" : "older");
    }
}

TEST(SaveFile, TargetsThatCannotBeSaved) {
    const Folder folder;
    const std::vector<std::pair<std::string, int>> cases = {
        {folder.path + "/no-such-folder/x.pdf", ENOENT},
        {folder.path, EISDIR},
        {folder.path + "/", EISDIR},
        {"", ENOENT},
    };
    for (const auto& [path, error] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(files::CheckSavable(path), error);
        EXPECT_EQ(files::SaveBytes(path, "x"), error);
        EXPECT_EQ(folder.Entries(), Names{});
    }
}

TEST(SaveFile, ANewFileTakesTheUmask) {
    const Folder folder;
    const std::string target = folder.path + "/new.pdf";
    const mode_t old = umask(027);
    const int error = files::SaveBytes(target, "x");
    umask(old);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
}

// Run as root, replacing another user's report used to leave it root's, unreadable to its
// owner.
TEST(SaveFile, AReplacedFileKeepsItsOwnerGroupAndMode) {
    const Folder folder;
    const std::string target = folder.path + "/theirs.pdf";
    std::ofstream(target) << "older";
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    struct stat before {};
    if (geteuid() == 0) {
        ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(stat(target.c_str(), &before), 0);
    EXPECT_EQ(files::SaveBytes(target, "newer"), 0);
    struct stat after {};
    ASSERT_EQ(stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_NE(after.st_ino, before.st_ino); // replaced, not rewritten
    EXPECT_EQ(Contents(target), "newer");
    if (geteuid() != 0) {
        GTEST_SKIP() << "the owner of another user's file is kept only by root";
    }
}

// /dev/full takes no byte. It is written in place and stays the device it is; a save through
// a temporary file would replace it with a regular file, as root can.
TEST(SaveFile, ADeviceIsWrittenInPlace) {
    struct stat before {};
    ASSERT_EQ(stat("/dev/full", &before), 0);
    EXPECT_EQ(files::CheckSavable("/dev/full"), 0);
    EXPECT_EQ(files::SaveBytes("/dev/full", "new\n"), ENOSPC);
    struct stat after {};
    ASSERT_EQ(stat("/dev/full", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(files::SaveBytes("/dev/null", "new\n"), 0);
}

// A path of PATH_MAX - 1 characters is valid; the temporary name beside it used to make it
// "File name too long".
TEST(SaveFile, ANameAsLongAsThePathLimit) {
    const Folder folder;
    const std::string path = test_support::PathOfTheLongestLength(folder.path, "r.pdf");
    ASSERT_EQ(path.size(), std::size_t{PATH_MAX - 1});
    EXPECT_EQ(files::CheckSavable(path), 0);
    EXPECT_EQ(files::SaveBytes(path, "older"), 0);
    EXPECT_EQ(files::SaveBytes(path, "newer"), 0);
    EXPECT_EQ(Contents(path), "newer");
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path).parent_path()),
                            fs::directory_iterator()),
              1);
    EXPECT_EQ(files::SaveBytes(path + "x", "x"), ENAMETOOLONG);
}

bool HoldsATemporaryFile(const Folder& folder) {
    for (const std::string& name : folder.Entries()) {
        if (name.rfind(".quorvel-", 0) == 0) {
            return true;
        }
    }
    return false;
}

// A save in a child process, stopped by `signal` while its temporary file is there: the
// child ends by the signal, and the folder holds the older file alone. Returns the child's
// wait status.
int SaveStoppedBy(const Folder& folder, int signal, bool ignored) {
    const std::string target = folder.path + "/report.pdf";
    const std::string bytes(std::size_t{64} << 20, 'x'); // long enough to be caught at it
    const pid_t child = fork();
    if (child == 0) {
        if (ignored) {
            std::signal(signal, SIG_IGN);
        }
        _exit(files::SaveBytes(target, bytes) == 0 ? 0 : 1);
    }
    int status = 0;
    bool sent = false;
    while (waitpid(child, &status, sent ? 0 : WNOHANG) == 0) {
        if (HoldsATemporaryFile(folder)) {
            kill(child, signal);
            sent = true;
        }
    }
    EXPECT_TRUE(sent) << "the save ended before it could be stopped";
    return status;
}

TEST(SaveFile, AStoppingSignalLeavesNoTemporaryFile) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const Folder folder;
        std::ofstream(folder.path + "/report.pdf") << "older";
        const int status = SaveStoppedBy(folder, signal, false);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(folder.Entries(), Names{"report.pdf"});
        EXPECT_EQ(Contents(folder.path + "/report.pdf"), "older");
    }
    // A signal the program ignores stays ignored, and the save completes.
    const Folder folder;
    const int status = SaveStoppedBy(folder, SIGHUP, true);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(folder.Entries(), Names{"report.pdf"});
    EXPECT_EQ(fs::file_size(folder.path + "/report.pdf"), std::uintmax_t{64} << 20);
}

} // namespace
