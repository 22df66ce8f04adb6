// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "commands.h"
#include "core/product.h"
#include "options.h"
#include "output.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

// A wrong command line names the help that tells how to write it: the command's own, once the
// command is known.
int UsageFailure(const std::string& problem, const std::string& command = "") {
    std::cerr << "quorvel-cli: " << problem << "\nTry 'quorvel-cli "
              << (command.empty() ? "" : command + " ") << "--help'.\n";
    return cli::kExitUsage;
}

int Run(std::vector<std::string> args) {
    if (args.empty()) {
        return UsageFailure("no command given");
    }
    const std::string name = args.front();
    args.erase(args.begin());
    if (name == "--help" || name == "-h" || name == "help") {
        std::cout << cli::UsageText();
        return cli::kExitOk;
    }
    if (name == "--version") {
        std::cout << "quorvel-cli " << core::kVersion << "\n";
        return cli::kExitOk;
    }
    const auto& commands = cli::Commands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const cli::CommandSpec* c) { return name == c->name; });
    if (command == commands.end()) {
        if (name.rfind("-", 0) == 0) {
            return UsageFailure("unknown option " + name);
        }
        std::vector<std::string> names;
        for (const cli::CommandSpec* c : commands) {
            names.emplace_back(c->name);
        }
        const auto nearest = cli::NearestName(name, names);
        return UsageFailure("unknown command '" + name + "'" +
                            (nearest ? "; did you mean " + *nearest + "?" : ""));
    }
    try {
        return (*command)->run(args);
    } catch (const cli::HelpRequested&) {
        std::cout << cli::CommandHelp(**command);
        return cli::kExitOk;
    } catch (const cli::UsageError& error) {
        return UsageFailure(error.what(), (*command)->name);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Every byte of standard output goes through one checked writer, so that output lost to
    // a full disk or a closed pipe is an error and never a silent truncation.
    cli::WriterStreamBuf checked(cli::StandardOutput());
    std::streambuf* const original = std::cout.rdbuf(&checked);
    int status = cli::kExitOk;
    try {
        status = Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const cli::IoError& error) {
        std::cerr << "quorvel-cli: " << error.what() << "\n";
        status = cli::kExitIoError;
    }
    // The order matters: this passes on what the stream still holds, and the writer's own Flush
    // then writes it out. A failure there replaces even a successful status.
    std::cout.flush();
    if (!cli::StandardOutput().Flush()) {
        std::cerr << "quorvel-cli: " << cli::StandardOutput().ErrorText() << "\n";
        status = cli::kExitIoError;
    }
    // std::cout outlives the local buffer, so it must get its original one back before main
    // returns.
    std::cout.rdbuf(original);
    return status;
}
