// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>

namespace cli {

// Output that could not be written or input that could not be read: "cannot write PATH:
// REASON". The program ends with kExitIoError after showing it.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "cannot write NAME: " and the system's text for `error` (an errno value).
std::string CannotWrite(const std::string& name, int error);

// Writes to a file descriptor through a buffer. Every write is checked and a short write
// carried on; the first failure is kept, and nothing more is written after it.
class FdWriter {
public:
    FdWriter(int fd, std::string name, std::size_t capacity = std::size_t{1} << 16);
    FdWriter(const FdWriter&) = delete;
    FdWriter& operator=(const FdWriter&) = delete;

    void Write(std::string_view bytes);
    // Writes what is buffered; false once any write has failed.
    bool Flush();
    bool Failed() const { return error_ != 0; }
    // When the descriptor is a pipe, asks for a buffer of up to 1 MiB instead of the usual
    // 64 KiB, so that a long output reaches its reader in few wake-ups (four times faster for
    // hundreds of megabytes). A system that refuses leaves the pipe as it is.
    void WidenPipe();
    // "cannot write NAME: REASON" for the first failure.
    std::string ErrorText() const { return CannotWrite(name_, error_); }

private:
    void WriteAll(const char* data, std::size_t size);

    int fd_;
    std::string name_;
    std::size_t capacity_;
    std::string buffer_;
    int error_ = 0;
};

// Standard output, which every command writes to, through std::cout or directly.
FdWriter& StandardOutput();

// A stream buffer over an FdWriter, so that std::cout's output is checked too.
class WriterStreamBuf : public std::streambuf {
public:
    explicit WriterStreamBuf(FdWriter& writer) : writer_(writer) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    FdWriter& writer_;
};

} // namespace cli
