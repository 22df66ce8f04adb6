// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <map>
#include <optional>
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

// One option of a command, as its help, its manual page and its completion show it.
struct OptionSpec {
    const char* name;  // without the dashes: "amount"
    const char* value; // what the value is, as the help names it ("TEXT"); nullptr for a flag
    const char* help;  // what it means, with its unit and range
    std::vector<const char*> choices = {}; // the only values it takes, when it has such a list
    bool repeatable = false;               // may be given more than once
    bool file = false;                     // the value is a file name
};

// One command: its help, its options and how it runs. A command registers itself by giving
// one of these to Commands() (usage.cpp); its Options come from the same table.
struct CommandSpec {
    const char* name;
    std::vector<const char*> synopsis; // each form of the command line, after the program name
    const char* summary;               // one line for the program's help
    const char* description;           // what it computes, a paragraph
    std::vector<OptionSpec> options;
    const char* output;                // what it writes, a paragraph
    std::vector<const char*> examples; // command lines after the program name
    int (*run)(const std::vector<std::string>& args);
};

// The option of `names` nearest to `typed` (a misspelling or a beginning of it), if any is
// near enough to suggest.
std::optional<std::string> NearestName(const std::string& typed,
                                       const std::vector<std::string>& names);

// "--name VALUE", "--name=VALUE" and bare "--flag" arguments of one command; "--" ends them.
// Values are kept exactly as given, blanks included, since they are box texts.
class Options {
public:
    // Throws UsageError for an option the command does not take (suggesting the nearest), a
    // value missing or not among the option's choices, an option that is not repeatable
    // given twice or any argument that is not an option; HelpRequested for --help.
    Options(const std::vector<std::string>& args, const CommandSpec& command);

    std::optional<std::string> value(const std::string& name) const;
    std::string valueOr(const std::string& name, const std::string& fallback) const;
    // Every value of a repeatable option, in the order given.
    std::vector<std::string> values(const std::string& name) const;
    bool flag(const std::string& name) const { return values_.count(name) != 0; }
    // Whether any option other than `allowed` was given.
    bool anyOtherThan(const std::vector<std::string>& allowed) const;
    // Whether any option whose name begins with `prefix` was given.
    bool anyStartingWith(const std::string& prefix) const;

private:
    std::map<std::string, std::vector<std::string>> values_; // a flag has no values
};

} // namespace cli
