// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cli {

// Exit statuses of quorvel-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRejected = 1; // a box's text failed its check
inline constexpr int kExitFault = 2;    // the arithmetic stopped with a fault
inline constexpr int kExitUsage = 64;   // EX_USAGE: the command line itself is wrong
inline constexpr int kExitIoError = 74; // EX_IOERR: output could not be written, input read

// A command line that cannot be carried out; the message names the problem in one line.
class UsageError : public std::exception {
public:
    explicit UsageError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// "--help" (or "-h") among a command's options: the command shows its help instead of running.
struct HelpRequested {};

// "--name VALUE", "--name=VALUE" and bare "--flag" arguments of one command; "--" ends them.
// Values are kept exactly as given, blanks included, since they are box texts.
class Options {
public:
    // Throws UsageError for an option not in `valued` or `flags`, a value missing, an option
    // given twice or any argument that is not an option; HelpRequested for --help.
    Options(const std::vector<std::string>& args, std::initializer_list<const char*> valued,
            std::initializer_list<const char*> flags);

    std::optional<std::string> value(const std::string& name) const;
    std::string valueOr(const std::string& name, const std::string& fallback) const;
    bool flag(const std::string& name) const { return flags_.count(name) != 0; }
    // Whether any option other than `allowed` was given.
    bool anyOtherThan(std::initializer_list<const char*> allowed) const;

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
};

} // namespace cli
