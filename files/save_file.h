// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace files {

// Writes `bytes` as the whole content of the file `path` names, or leaves that file as it was.
// The bytes go to a new temporary file beside it, which takes its name only once every write,
// the flush to disk and the close have succeeded; a save stopped by SIGINT, SIGTERM or SIGHUP
// removes it before the signal takes its course. A link is followed to the file it names (a
// missing one is created, a loop is ELOOP) and stays a link. A file replaced keeps its mode,
// owner and group (the owner as far as the saving user may give it); a new one gets 0666 less
// the umask. A device or a pipe (/dev/stdout) is written in place, as it cannot be replaced.
// Returns 0, or the errno of the failure.
int SaveBytes(const std::string& path, std::string_view bytes);

// Whether a save to `path` can begin, without creating anything: 0, or the errno the save
// would fail with (a missing or unwritable folder, a folder as the target, a looping link).
// Lets a caller refuse a path before the work of making its content.
int CheckSavable(const std::string& path);

// Writes all of `bytes` to `fd`, carrying on after a short write or an interruption; 0, or the
// errno of the failure (ENOSPC for a write that takes nothing without saying why).
int WriteFully(int fd, std::string_view bytes);

} // namespace files
