// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// A build tool: writes quorvel-cli's manual page and bash completion from its option tables.
//   quorvel-cli-help-files man TEMPLATE OUTPUT
//   quorvel-cli-help-files bash-completion OUTPUT
#include "help_files.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    std::string text;
    if (what == "man" && argc == 4) {
        std::ifstream in(argv[2], std::ios::binary);
        if (!in.is_open()) {
            std::cerr << "cannot read " << argv[2] << "\n";
            return 1;
        }
        text = cli::ManualPage(
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    } else if (what == "bash-completion" && argc == 3) {
        text = cli::BashCompletion();
    } else {
        std::cerr << "usage: quorvel-cli-help-files man TEMPLATE OUTPUT | bash-completion OUTPUT\n";
        return 64;
    }
    std::ofstream out(argv[argc - 1], std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[argc - 1] << "\n";
        return 1;
    }
    return 0;
}
