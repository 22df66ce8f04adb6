// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// solve --batch on arbitrary input: the first byte picks the number of threads (2 to 5), the
// rest is the batch as read from standard input. Whatever the threads, the output and the
// status are those of the batch solved one case after another, or both refuse the header
// alike; every output line is one JSON object.
#include "cli/options.h"
#include "cli/output.h"
#include "cli/solve_batch.h"
#include "files/save_file.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// A file in memory holding `bytes`, read from its start.
int MemoryFile(std::string_view bytes) {
    const int fd = memfd_create("batch", MFD_CLOEXEC);
    if (fd < 0 || files::WriteFully(fd, bytes) != 0 || lseek(fd, 0, SEEK_SET) != 0) {
        std::abort();
    }
    return fd;
}

std::string ContentsOf(int fd) {
    std::string text;
    if (lseek(fd, 0, SEEK_SET) != 0) {
        std::abort();
    }
    char buffer[1 << 14];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

struct Batch {
    std::optional<int> status; // none: the header was refused
    std::string output;
    bool operator==(const Batch&) const = default;
};

Batch Solve(std::string_view input, int jobs) {
    const int in = MemoryFile(input);
    const int out = memfd_create("results", MFD_CLOEXEC);
    Batch batch;
    {
        cli::FdWriter writer(out, "results");
        try {
            batch.status = cli::RunSolveBatch(in, writer, jobs);
        } catch (const cli::UsageError&) {
        }
        if (!writer.Flush()) {
            std::abort();
        }
    }
    batch.output = ContentsOf(out);
    close(in);
    close(out);
    return batch;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int jobs = 2 + data[0] % 4;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Batch alone = Solve(input, 1);
    if (Solve(input, jobs) != alone) {
        std::abort();
    }
    if (!alone.status && !alone.output.empty()) {
        std::abort();
    }
    for (std::size_t start = 0; start < alone.output.size();) {
        const std::size_t end = alone.output.find('\n', start);
        if (end == std::string::npos || end == start || alone.output[start] != '{' ||
            alone.output[end - 1] != '}') {
            std::abort();
        }
        start = end + 1;
    }
    return 0;
}
