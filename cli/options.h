// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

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

class UsageError : public std::exception {
public:
    explicit UsageError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// "--name VALUE", "--name=VALUE" and bare "--flag" arguments of one command. Values are kept
// exactly as given, blanks included, since they are box texts.
class Options {
public:
    // Throws UsageError for an option not in `valued` or `flags`, or a value missing.
    Options(const std::vector<std::string>& args, std::initializer_list<const char*> valued,
            std::initializer_list<const char*> flags);

    std::optional<std::string> value(const std::string& name) const;
    std::string valueOr(const std::string& name, const std::string& fallback) const;
    bool flag(const std::string& name) const { return flags_.count(name) != 0; }

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
};

} // namespace cli
