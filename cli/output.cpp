// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "output.h"

#include "files/save_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

std::string CannotWrite(const std::string& name, int error) {
    return "cannot write " + name + ": " + std::strerror(error);
}

FdWriter::FdWriter(int fd, std::string name, std::size_t capacity)
    : fd_(fd), name_(std::move(name)), capacity_(capacity) {
    buffer_.reserve(capacity_);
}

void FdWriter::Write(std::string_view bytes) {
    if (error_ != 0) {
        return;
    }
    if (buffer_.size() + bytes.size() > capacity_) {
        WriteAll(buffer_.data(), buffer_.size());
        buffer_.clear();
        if (bytes.size() >= capacity_) {
            WriteAll(bytes.data(), bytes.size());
            return;
        }
    }
    buffer_.append(bytes);
}

bool FdWriter::Flush() {
    if (error_ == 0 && !buffer_.empty()) {
        WriteAll(buffer_.data(), buffer_.size());
    }
    buffer_.clear();
    return error_ == 0;
}

void FdWriter::WidenPipe() {
    struct stat status {};
    if (fstat(fd_, &status) != 0 || !S_ISFIFO(status.st_mode)) {
        return;
    }
    // A user past the system's total of pipe pages for unprivileged users is refused the
    // larger sizes; the next smaller one may still be had.
    for (int size = 1 << 20; size > 1 << 16; size >>= 1) {
        const int now = fcntl(fd_, F_GETPIPE_SZ);
        if (now < 0 || now >= size || fcntl(fd_, F_SETPIPE_SZ, size) >= 0) {
            return;
        }
    }
}

void FdWriter::WriteAll(const char* data, std::size_t size) {
    if (error_ == 0) {
        error_ = files::WriteFully(fd_, std::string_view(data, size));
    }
}

FdWriter& StandardOutput() {
    static FdWriter writer(STDOUT_FILENO, "standard output");
    return writer;
}

WriterStreamBuf::int_type WriterStreamBuf::overflow(int_type c) {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        const char byte = traits_type::to_char_type(c);
        writer_.Write(std::string_view(&byte, 1));
    }
    return traits_type::not_eof(c);
}

std::streamsize WriterStreamBuf::xsputn(const char* s, std::streamsize n) {
    writer_.Write(std::string_view(s, static_cast<std::size_t>(n)));
    return n;
}

int WriterStreamBuf::sync() {
    return writer_.Flush() ? 0 : -1;
}

} // namespace cli
