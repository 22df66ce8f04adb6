// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "csv_reader.h"

#include "output.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace cli {

std::optional<const char*> SplitCsvRecord(std::string_view record, std::size_t mostFields,
                                          std::vector<std::string>& fields, std::size_t& count) {
    count = 0;
    std::size_t i = 0;
    while (true) {
        if (count == mostFields) {
            return "more fields than the header";
        }
        if (fields.size() <= count) {
            fields.emplace_back();
        }
        std::string& field = fields[count++];
        field.clear();
        if (i < record.size() && record[i] == '"') {
            ++i;
            while (true) {
                const std::size_t quote = record.find('"', i);
                if (quote == std::string_view::npos) {
                    return "unclosed quote";
                }
                field.append(record.data() + i, quote - i);
                i = quote + 1;
                if (i < record.size() && record[i] == '"') {
                    field += '"';
                    ++i;
                    continue;
                }
                break;
            }
            if (i < record.size() && record[i] != ',') {
                return "text after a closing quote";
            }
        } else {
            std::size_t comma = record.find(',', i);
            if (comma == std::string_view::npos) {
                comma = record.size();
            }
            const std::string_view text = record.substr(i, comma - i);
            if (text.find('"') != std::string_view::npos) {
                return "quote inside an unquoted field";
            }
            field.assign(text);
            i = comma;
        }
        if (i >= record.size()) {
            return std::nullopt;
        }
        ++i; // the comma
    }
}

LineReader::LineReader(int fd, std::string name, std::size_t longest)
    : fd_(fd), name_(std::move(name)), longest_(longest), buffer_(longest + (1u << 16) + 2) {}

bool LineReader::Fill() {
    if (eof_) {
        return false;
    }
    if (start_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
        end_ -= start_;
        start_ = 0;
    }
    while (true) {
        const ssize_t got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw IoError("cannot read " + name_ + ": " + std::strerror(errno));
        }
        if (got == 0) {
            eof_ = true;
            return false;
        }
        end_ += static_cast<std::size_t>(got);
        return true;
    }
}

bool LineReader::LineReady() {
    while (true) {
        const std::size_t held = end_ - start_;
        // A line too long to hold is skipped by Next(), which may then wait; that is no pause
        // in a script's dialogue.
        if (eof_ || held > longest_ + 1 ||
            std::memchr(buffer_.data() + start_, '\n', held) != nullptr) {
            return true;
        }
        pollfd input{fd_, POLLIN, 0};
        const int ready = ::poll(&input, 1, 0);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            return false;
        }
        if (ready < 0) {
            return true; // the read in Next() reports the failure
        }
        Fill();
    }
}

std::optional<LineReader::Line> LineReader::Next() {
    std::size_t scanned = 0; // bytes after start_ known to hold no line end
    while (true) {
        const char* const base = buffer_.data();
        const void* const found =
            std::memchr(base + start_ + scanned, '\n', end_ - start_ - scanned);
        if (found != nullptr || (eof_ && end_ > start_)) {
            const std::size_t stop =
                found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - base)
                                 : end_;
            std::string_view text(base + start_, stop - start_);
            start_ = found != nullptr ? stop + 1 : end_;
            if (!text.empty() && text.back() == '\r') {
                text.remove_suffix(1);
            }
            if (text.size() > longest_) {
                return Line{{}, true};
            }
            return Line{text, false};
        }
        if (eof_) {
            return std::nullopt;
        }
        scanned = end_ - start_;
        if (scanned > longest_ + 1) {
            // Too long whatever follows: the rest of the line is dropped as it is read, so that
            // the buffer never holds more than the longest line and one read.
            while (true) {
                start_ = end_ = 0;
                if (!Fill()) {
                    return Line{{}, true};
                }
                if (const void* lineEnd = std::memchr(buffer_.data(), '\n', end_)) {
                    start_ = static_cast<std::size_t>(static_cast<const char*>(lineEnd) -
                                                      buffer_.data()) +
                             1;
                    return Line{{}, true};
                }
            }
        }
        Fill();
    }
}

} // namespace cli
