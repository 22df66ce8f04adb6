// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "commands.h"
#include "help_text.h"

#include <string>

namespace cli {

const char* const kFiguresNote =
    "Figures are typed as into the window's boxes: a plain decimal number (8.5, 100000), "
    "leading blanks skipped, nothing after it: no $, %, thousands separator or decimal comma. "
    "An option left out is an empty box. \"--\" ends the options.";

const char* const kExitStatusNote = "0 computed\n"
                                    "1 an input rejected by a check; the message names its option\n"
                                    "2 an arithmetic fault stopped the computation (division by "
                                    "zero, invalid operation, overflow, range)\n"
                                    "64 the command line is wrong\n"
                                    "65 a batch record could not be read (solve --batch)\n"
                                    "74 output could not be written, or input read";

const std::vector<const CommandSpec*>& Commands() {
    // A new command adds its table here, in the order the help lists it.
    static const std::vector<const CommandSpec*> commands = {
        &SolveCommand(),  &AmortizeCommand(), &BiweeklyCommand(), &RefinanceCommand(),
        &PayoffCommand(), &CostsCommand(),    &AprCommand(),
    };
    return commands;
}

std::string UsageText() {
    std::string text = "Usage: quorvel-cli COMMAND [OPTIONS]\n"
                       "       quorvel-cli COMMAND --help\n"
                       "       quorvel-cli --version\n\n";
    text += Wrapped("Mortgage figures for scripts and spreadsheets, computed by the rules of "
                    "the Quorvel windows.",
                    0);
    text += "\nCommands:\n";
    for (const CommandSpec* command : Commands()) {
        text += Column(command->name, command->summary, 2, 13);
    }
    text += "\n" + Wrapped("'quorvel-cli COMMAND --help' shows a command's options, output and "
                           "examples.",
                           0);
    text += "\n" + Wrapped(kFiguresNote, 0);
    return text + "\nExit status:\n" + ExitStatusColumns();
}

std::string CommandHelp(const CommandSpec& command) {
    std::string text;
    for (std::size_t i = 0; i < command.synopsis.size(); ++i) {
        text += Wrapped(std::string("quorvel-cli ") + command.synopsis[i], 7, 4,
                        i == 0 ? "Usage: " : "       ");
    }
    text += "\n" + Wrapped(command.description, 0);
    text += "\nOptions:\n";
    for (const OptionSpec& option : command.options) {
        text += Column(OptionWithValue(option), option.help, 2, 24);
    }
    text += "  --help                show this help\n";
    text += "\nOutput:\n" + Wrapped(command.output, 2);
    text += "\nExamples:\n";
    for (const char* example : command.examples) {
        text += ExampleLines(std::string("quorvel-cli ") + example, 2);
    }
    text += "\n" + Wrapped(kFiguresNote, 0);
    return text + "\nExit status:\n" + ExitStatusColumns();
}

} // namespace cli
