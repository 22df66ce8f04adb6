// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "commands.h"
#include "options.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << cli::UsageText();
        return cli::kExitUsage;
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << cli::UsageText();
        return cli::kExitOk;
    }
    if (command == "--version") {
        std::cout << "quorvel-cli 2.6\n";
        return cli::kExitOk;
    }
    try {
        if (command == "solve") {
            return cli::RunSolve(args);
        }
        if (command == "amortize") {
            return cli::RunAmortize(args);
        }
        if (command == "biweekly") {
            return cli::RunBiweekly(args);
        }
        if (command == "refinance") {
            return cli::RunRefinance(args);
        }
        if (command == "payoff") {
            return cli::RunPayoff(args);
        }
        throw cli::UsageError("unknown command '" + command + "'");
    } catch (const cli::UsageError& error) {
        std::cerr << "quorvel-cli: " << error.what() << "\n\n" << cli::UsageText();
        return cli::kExitUsage;
    }
}
