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

// The usage text of the whole program.
const char* UsageText();

} // namespace cli
