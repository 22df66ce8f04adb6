// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace cli {

// A file written so that no partial file ever appears under its name: the bytes go to a new
// temporary file beside it, which takes the name only when every write, the flush to disk and
// the close have succeeded. A file already there keeps its permissions; a new one gets those
// of the umask. A device or a pipe (e.g. /dev/stdout) is written in place, since it cannot be
// replaced. Every failure throws IoError("cannot write PATH: REASON"); a file not committed
// is removed when the SaveFile goes.
class SaveFile {
public:
    explicit SaveFile(std::string path);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    void Write(std::string_view bytes);
    void Commit();

private:
    [[noreturn]] void Fail(int error); // throws, after Discard()
    void Discard();

    std::string path_;      // the name as given, for messages
    std::string target_;    // the file replaced: path_, or the file a link names
    std::string temporary_; // empty when the target is written in place
    int fd_ = -1;
};

} // namespace cli
