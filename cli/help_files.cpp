// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "help_files.h"

#include "commands.h"
#include "help_text.h"

#include <sstream>

namespace cli {

namespace {

// Text as roff reads it: no escapes, no request at the start of a line.
std::string Roff(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) {
        out.insert(0, "\\&");
    }
    return out;
}

// Text in input lines short enough for the page's source, as roff fills them again.
std::string Filled(const std::string& text) {
    std::string out;
    for (const std::string& line : FilledLines(text, 64, 64)) {
        out += Roff(line) + "\n";
    }
    return out;
}

// Each line of `text` a paragraph.
std::string Paragraphs(const std::string& text) {
    std::string out;
    std::istringstream in(text);
    bool first = true;
    for (std::string line; std::getline(in, line);) {
        out += (first ? "" : ".PP\n") + Filled(line);
        first = false;
    }
    return out;
}

std::string Synopsis() {
    std::string out = ".SH SYNOPSIS\n.nf\n";
    for (const CommandSpec* command : Commands()) {
        for (const char* form : command->synopsis) {
            const auto lines = FilledLines(std::string("quorvel-cli ") + form, 64, 60);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                out += (i == 0 ? "" : "    ") + Roff(lines[i]) + "\n";
            }
        }
    }
    return out + "quorvel\\-cli [COMMAND] \\-\\-help\nquorvel\\-cli \\-\\-version\n.fi\n";
}

std::string CommandSections() {
    std::string out = ".SH COMMANDS\n";
    for (const CommandSpec* command : Commands()) {
        out += ".SS " + Roff(command->name) + "\n" + Paragraphs(command->description);
        for (const OptionSpec& option : command->options) {
            const std::string name = "\\-\\-" + Roff(option.name);
            out += option.value == nullptr
                       ? ".TP\n.B " + name
                       : ".TP\n.BI \"" + name + " \" \"" + Roff(option.value) + "\"";
            out += std::string(option.repeatable ? " \" ...\"" : "") + "\n" + Filled(option.help);
        }
        out += ".PP\nOutput:\n" + Paragraphs(command->output);
        out += ".PP\nExamples:\n.PP\n.RS\n.nf\n";
        for (const char* example : command->examples) {
            // The page sets an example off by two indents of seven.
            out += Roff(ExampleLines(std::string("quorvel-cli ") + example, 0, kHelpWidth - 14));
        }
        out += ".fi\n.RE\n";
    }
    return out;
}

std::string ExitStatus() {
    std::string out = ".SH EXIT STATUS\n";
    std::istringstream in(kExitStatusNote);
    for (std::string line; std::getline(in, line);) {
        const std::size_t blank = line.find(' ');
        out += ".TP\n.B " + line.substr(0, blank) + "\n" + Filled(line.substr(blank + 1));
    }
    return out;
}

// A bash word list.
std::string Words(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& word : words) {
        out += (out.empty() ? "" : " ") + word;
    }
    return out;
}

} // namespace

std::string ManualPage(const std::string& page) {
    std::string out;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) {
        if (line == ".\\\" generated: synopsis") {
            out += Synopsis();
        } else if (line == ".\\\" generated: commands") {
            out += CommandSections();
        } else if (line == ".\\\" generated: exit status") {
            out += ExitStatus();
        } else {
            out += line + "\n";
        }
    }
    return out;
}

std::string BashCompletion() {
    std::vector<std::string> names;
    std::string options;
    std::string values;
    for (const CommandSpec* command : Commands()) {
        names.emplace_back(command->name);
        std::vector<std::string> all{"--help"};
        std::vector<std::string> valued;
        std::vector<std::string> files;
        for (const OptionSpec& option : command->options) {
            const std::string name = std::string("--") + option.name;
            all.push_back(name);
            if (option.value == nullptr) {
                continue;
            }
            if (option.file) {
                files.push_back(name);
            } else if (!option.choices.empty()) {
                values += "    \"" + std::string(command->name) + " " + name +
                          "\") COMPREPLY=($(compgen -W \"" +
                          Words({option.choices.begin(), option.choices.end()}) +
                          "\" -- \"$cur\")) ;;\n";
            } else {
                valued.push_back(name);
            }
        }
        options += "    " + std::string(command->name) + ") options=\"" + Words(all) + "\" ;;\n";
        for (const std::string& file : files) {
            values += "    \"" + std::string(command->name) + " " + file +
                      "\") compopt -o filenames 2>/dev/null\n"
                      "        COMPREPLY=($(compgen -f -- \"$cur\")) ;;\n";
        }
        for (const std::string& name : valued) {
            // A figure typed by the user: nothing to offer.
            values += "    \"" + std::string(command->name) + " " + name + "\") COMPREPLY=() ;;\n";
        }
    }
    return "# bash completion for quorvel-cli, made from its option table by the build\n"
           "_quorvel_cli() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=\n"
           "    [ \"$COMP_CWORD\" -gt 0 ] && prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    # --name=value: bash splits it at the \"=\"\n"
           "    if [ \"$cur\" = \"=\" ]; then\n"
           "        cur=\n"
           "    elif [ \"$prev\" = \"=\" ] && [ \"$COMP_CWORD\" -gt 1 ]; then\n"
           "        prev=${COMP_WORDS[COMP_CWORD-2]}\n"
           "    fi\n"
           "    if [ \"$COMP_CWORD\" -le 1 ]; then\n"
           "        COMPREPLY=($(compgen -W \"" +
           Words(names) +
           " --help --version\" -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    local options=\n"
           "    case ${COMP_WORDS[1]} in\n" +
           options +
           "    *) return ;;\n"
           "    esac\n"
           "    case \"${COMP_WORDS[1]} $prev\" in\n" +
           values +
           "    *) COMPREPLY=($(compgen -W \"$options\" -- \"$cur\")) ;;\n"
           "    esac\n"
           "}\n"
           "complete -F _quorvel_cli quorvel-cli\n";
}

} // namespace cli
