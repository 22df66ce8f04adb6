// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "commands.h"
#include "extra_payments_command.h"

#include <string>

namespace cli {

namespace {

constexpr const char* kFigures = R"(
Figures are given as a user types them into the window's boxes: every conversion rule and
message of the windows applies (leading blanks are skipped; nothing may follow the number).
"--" ends the options.
)";

constexpr const char* kExitStatus = R"(
Exit status: 0 success, 1 input rejected by a check, 2 arithmetic fault, 64 usage error,
65 a batch record that could not be read, 74 output that could not be written or input
that could not be read.
)";

// amortize's section, and that of its extra-payment options.
const char* AmortizeWithExtrasUsage() {
    static const std::string text = std::string(AmortizeUsage()) + ExtraPaymentsUsage();
    return text.c_str();
}

} // namespace

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"solve", RunSolve, SolveUsage},
        {"amortize", RunAmortize, AmortizeWithExtrasUsage},
        {"biweekly", RunBiweekly, BiweeklyUsage},
        {"refinance", RunRefinance, RefinanceUsage},
        {"payoff", RunPayoff, PayoffUsage},
        {"costs", RunCosts, CostsUsage},
        {"apr", RunApr, AprUsage},
    };
    return commands;
}

std::string UsageText() {
    std::string text = "Usage: quorvel-cli COMMAND [OPTIONS]\n";
    text += kFigures;
    text += "\nCommands (quorvel-cli COMMAND --help shows one):\n";
    for (const Command& command : Commands()) {
        text += command.usage();
    }
    text += R"(
  --help       show this text
  --version    show the version

Output: a short summary, or with --json one JSON object on one line.
)";
    return text + kExitStatus;
}

std::string CommandHelp(const Command& command) {
    return std::string("Usage:\n") + command.usage() + kFigures + kExitStatus;
}

} // namespace cli
