// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <istream>
#include <ostream>

namespace cli {

// Exit status of a batch with a record that could not be read as a case (EX_DATAERR).
inline constexpr int kExitBadRecord = 65;

// Reads cases as CSV (a header naming the columns find, payment, amount, rate and life, in
// any order; then one case per line) and writes one JSON object per line, in the shape of
// `solve --json`, each case on a fresh loan. A record that is not a case gets
// {"line": N, "error": "..."}. Returns the worst status: 0 all solved, 1 a case rejected,
// 2 a case faulted, 65 a record unreadable.
int RunSolveBatch(std::istream& in, std::ostream& out);

} // namespace cli
