#include "commands.h"

namespace cli {

const char* UsageText() {
    return R"(Usage: quorvel-cli COMMAND [OPTIONS]

Figures are given as a user types them into the window's boxes: every conversion rule and
message of the windows applies (leading blanks are skipped; nothing may follow the number).

Commands:
  solve --find payment|amount|rate|life [--payment TEXT] [--amount TEXT]
        [--rate TEXT] [--life TEXT] [--json]
      One Compute of the new-mortgage window on a fresh start-up; the unknown's
      option may be omitted.

  --help       show this text
  --version    show the version

Output: a short summary, or with --json one JSON object on one line.
Exit status: 0 success, 1 input rejected by a check, 2 arithmetic fault, 64 usage error.
)";
}

} // namespace cli
