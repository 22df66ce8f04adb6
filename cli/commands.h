// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "options.h"

#include <string>
#include <vector>

namespace cli {

// Each command's table (its help, options and examples, and its run function, which takes the
// arguments after the command's name and returns the exit status) lives beside the command.
const CommandSpec& SolveCommand();
const CommandSpec& AmortizeCommand();
const CommandSpec& BiweeklyCommand();
const CommandSpec& RefinanceCommand();
const CommandSpec& PayoffCommand();
const CommandSpec& CostsCommand();
const CommandSpec& AprCommand();

// Every command, in the order the help lists them.
const std::vector<const CommandSpec*>& Commands();

// The usage text of the whole program, and the help of one command.
std::string UsageText();
std::string CommandHelp(const CommandSpec& command);

// The figures' rule and the exit statuses, which every help and the manual page give.
extern const char* const kFiguresNote;
extern const char* const kExitStatusNote;

} // namespace cli
