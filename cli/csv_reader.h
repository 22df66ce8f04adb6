// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Splits one CSV record into its fields: commas separate; a field that starts with a double
// quote runs to the closing quote and may hold commas and doubled quotes. Blanks are kept,
// since they are part of a box's text. Fills `fields` (its strings reused) and returns
// nullopt, or returns why the record is not one: "unclosed quote", "quote inside an unquoted
// field", "text after a closing quote", or "more fields than the header" past `mostFields`.
std::optional<const char*> SplitCsvRecord(std::string_view record, std::size_t mostFields,
                                          std::vector<std::string>& fields, std::size_t& count);

// Reads lines from a file descriptor through a bounded buffer: LF or CR LF ends a line, and a
// line longer than kLongest is skipped without being held (reported as `overlong`). Throws
// IoError("cannot read NAME: REASON") when the descriptor cannot be read.
class LineReader {
public:
    struct Line {
        std::string_view text; // valid until the next call
        bool overlong = false;
    };

    LineReader(int fd, std::string name, std::size_t longest);
    // The next line, or nullopt at the end of the input.
    std::optional<Line> Next();
    // Whether Next() returns without waiting for the input: a whole line (or the end) is
    // already here, or arrives on reading what the descriptor holds now. False when the
    // writer of a pipe or terminal has paused.
    bool LineReady();

private:
    bool Fill(); // reads more; false at the end of the input

    int fd_;
    std::string name_;
    std::size_t longest_;
    std::vector<char> buffer_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
};

} // namespace cli
