// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "help_text.h"

#include "commands.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace cli {

namespace {

// The words of a line; an optional part of a command line, in brackets, is kept whole.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    int depth = 0;
    for (std::string word; in >> word;) {
        if (depth > 0) {
            words.back() += ' ' + word;
        } else {
            words.push_back(word);
        }
        for (const char c : word) {
            depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        }
    }
    return words;
}

} // namespace

std::vector<std::string> FilledLines(const std::string& paragraph, std::size_t firstWidth,
                                     std::size_t width) {
    std::vector<std::string> lines(1);
    for (const std::string& word : Words(paragraph)) {
        const std::size_t room = lines.size() == 1 ? firstWidth : width;
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > room) {
            lines.emplace_back();
        }
        lines.back() += (lines.back().empty() ? "" : " ") + word;
    }
    return lines;
}

std::string Wrapped(const std::string& text, std::size_t indent, std::size_t hang,
                    const std::string& first) {
    std::string out;
    std::istringstream in(text);
    for (std::string paragraph; std::getline(in, paragraph);) {
        const std::string start = first.empty() || !out.empty() ? std::string(indent, ' ') : first;
        const std::string rest(indent + hang, ' ');
        const std::vector<std::string> lines =
            FilledLines(paragraph, kHelpWidth - start.size(), kHelpWidth - rest.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            out += (i == 0 ? start : rest) + lines[i] + "\n";
        }
    }
    return out;
}

std::string ExampleLines(const std::string& commandLine, std::size_t indent, std::size_t width) {
    // An option stays on one line with its value, a redirection with its file: the blank
    // between them is held by a mark that no command line holds until the lines are filled.
    constexpr char kHeld = '\x1f';
    std::string held;
    std::istringstream in(commandLine);
    bool option = false;
    bool redirection = false;
    for (std::string word; in >> word;) {
        const bool hold = redirection || (option && word[0] != '-');
        held += held.empty() ? "" : std::string(1, hold ? kHeld : ' ');
        held += word;
        option = word.rfind("--", 0) == 0;
        redirection = word == "<" || word == ">";
    }
    // Room for the " \" that continues a line.
    std::vector<std::string> lines = FilledLines(held, width - indent - 2, width - indent - 6);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::replace(lines[i].begin(), lines[i].end(), kHeld, ' ');
        out += std::string(i == 0 ? indent : indent + 4, ' ') + lines[i] +
               (i + 1 < lines.size() ? " \\\n" : "\n");
    }
    return out;
}

std::string Column(const std::string& left, const std::string& right, std::size_t indent,
                   std::size_t column) {
    std::string start = std::string(indent, ' ') + left;
    if (start.size() + 2 > column) {
        return start + "\n" + Wrapped(right, column);
    }
    start.resize(column, ' ');
    return Wrapped(right, column, 0, start);
}

std::string OptionWithValue(const OptionSpec& option) {
    std::string text = std::string("--") + option.name;
    if (option.value != nullptr) {
        text += std::string(" ") + option.value;
    }
    return option.repeatable ? text + " ..." : text;
}

std::string ExitStatusColumns() {
    std::string out;
    std::istringstream in(kExitStatusNote);
    for (std::string line; std::getline(in, line);) {
        const std::size_t blank = line.find(' ');
        out += Column(line.substr(0, blank), line.substr(blank + 1), 2, 6);
    }
    return out;
}

} // namespace cli
