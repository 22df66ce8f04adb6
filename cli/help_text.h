// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "options.h"

#include <string>
#include <vector>

namespace cli {

// The width of the help's lines.
inline constexpr std::size_t kHelpWidth = 79;

// The words of one line of text in lines of at most `width` (the first `firstWidth`) but for a
// longer word; a part in brackets, an optional part of a command line, is kept whole.
std::vector<std::string> FilledLines(const std::string& line, std::size_t firstWidth,
                                     std::size_t width);

// `text` in lines of at most kHelpWidth, each "\n" in it a line break: the first line after
// `first` (or `indent` blanks), the rest after `indent` + `hang` blanks.
std::string Wrapped(const std::string& text, std::size_t indent, std::size_t hang = 0,
                    const std::string& first = "");

// A command line of an example in lines of at most `width`, broken with a backslash, as a
// shell takes it.
std::string ExampleLines(const std::string& commandLine, std::size_t indent,
                         std::size_t width = kHelpWidth);

// `left` at `indent`, then `right` wrapped from `column` on (from the next line when `left`
// leaves no room).
std::string Column(const std::string& left, const std::string& right, std::size_t indent,
                   std::size_t column);

// "--name VALUE", "--name" for a flag, with "..." after a repeatable option.
std::string OptionWithValue(const OptionSpec& option);

// The exit statuses, one a line, the status in a column of its own.
std::string ExitStatusColumns();

} // namespace cli
