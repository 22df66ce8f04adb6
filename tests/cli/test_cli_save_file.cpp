// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// cli::SaveFile: a file takes its name whole or not at all.
#include "cli/output.h"
#include "cli/save_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Writes through cli::SaveFile into a folder that starts empty for each test, then reads the
// target back with Contents. Entries counts what lies in the folder, so a working file left behind
// would show. Each test declares its Folder first, so it is removed after the SaveFile objects are
// gone.
struct Folder {
    Folder() : path(::testing::TempDir() + "/save-file." + std::to_string(getpid())) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    std::size_t Entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(path), fs::directory_iterator()));
    }
    std::string path;
};

// A file that cannot be opened reads as empty, which then fails the comparison with the expected
// text.
std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(SaveFile, NothingUnderTheNameUntilCommitted) {
    const Folder folder;
    const std::string target = folder.path + "/report.pdf";
    std::ofstream(target) << "older";
    {
        // The inner block ends this object's life without a Commit, which is the case under test.
        cli::SaveFile file(target);
        file.Write("half of a report");
        EXPECT_EQ(Contents(target), "older");
        // Not committed (a fault stopped the report): the older file stays, and nothing else.
    }
    EXPECT_EQ(Contents(target), "older");
    EXPECT_EQ(folder.Entries(), 1u);
    cli::SaveFile file(target);
    file.Write("the whole ");
    file.Write("report");
    file.Commit();
    EXPECT_EQ(Contents(target), "the whole report");
    // Counted while the object still exists, so Commit itself must leave only the target.
    EXPECT_EQ(folder.Entries(), 1u);
}

TEST(SaveFile, ALinkKeepsPointingAtTheReplacedFile) {
    const Folder folder;
    const std::string real = folder.path + "/real.pdf";
    const std::string link = folder.path + "/link.pdf";
    std::ofstream(real) << "older";
    fs::create_symlink(real, link);
    cli::SaveFile file(link);
    file.Write("newer");
    file.Commit();
    // Looks at the link without following it. Replacing the link's own name would leave a regular
    // file here and "older" in the real one.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(real), "newer");
}

TEST(SaveFile, ANewFileTakesTheUmask) {
    const Folder folder;
    const std::string target = folder.path + "/new.pdf";
    // A new file's usual 0666 less 027 gives the 0640 expected below. The mask belongs to the
    // whole process, so it is restored before the check.
    const mode_t old = umask(027);
    {
        cli::SaveFile file(target);
        file.Write("x");
        file.Commit();
    }
    umask(old);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
}

} // namespace
