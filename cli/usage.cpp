// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "commands.h"
#include "extra_payments_command.h"

#include <string>

namespace cli {

// Each command's section of the usage text lives beside the command.
const char* SolveUsage();
const char* ScheduleUsage();
const char* AnalysisUsage();

const char* UsageText() {
    static const std::string text = std::string(R"(Usage: quorvel-cli COMMAND [OPTIONS]

Figures are given as a user types them into the window's boxes: every conversion rule and
message of the windows applies (leading blanks are skipped; nothing may follow the number).

Commands:
)") + SolveUsage() + ScheduleUsage() +
                                    ExtraPaymentsUsage() + AnalysisUsage() +
                                    R"(
  --help       show this text
  --version    show the version

Output: a short summary, or with --json one JSON object on one line.
Exit status: 0 success, 1 input rejected by a check, 2 arithmetic fault, 64 usage error.
)";
    return text.c_str();
}

} // namespace cli
