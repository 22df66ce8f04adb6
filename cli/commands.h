// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

namespace cli {

// Each command takes the arguments after its name and returns the exit status.
int RunSolve(const std::vector<std::string>& args);
int RunAmortize(const std::vector<std::string>& args);
int RunBiweekly(const std::vector<std::string>& args);
int RunRefinance(const std::vector<std::string>& args);
int RunPayoff(const std::vector<std::string>& args);
int RunCosts(const std::vector<std::string>& args);
int RunApr(const std::vector<std::string>& args);

// Each command's section of the usage text lives beside the command.
const char* SolveUsage();
const char* AmortizeUsage();
const char* BiweeklyUsage();
const char* RefinanceUsage();
const char* PayoffUsage();
const char* CostsUsage();
const char* AprUsage();

struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>&);
    const char* (*usage)();
};

// Every command, in the order the usage text lists them.
const std::vector<Command>& Commands();

// The usage text of the whole program, and the help of one command.
std::string UsageText();
std::string CommandHelp(const Command& command);

} // namespace cli
