// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace cli {

// The manual page: `page` (the prose, in roff) with its marker lines ".\" generated: synopsis",
// ".\" generated: commands" and ".\" generated: exit status" replaced by those sections, made
// from the commands' tables that --help shows.
std::string ManualPage(const std::string& page);

// The bash completion of quorvel-cli from the same tables: the commands, each command's
// options, the values of an option that takes only some, file names after --report.
std::string BashCompletion();

} // namespace cli
