// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "output.h"

#include <cstddef>

namespace cli {

// Exit status of a batch with a record that could not be read as a case (EX_DATAERR).
inline constexpr int kExitBadRecord = 65;
// Exit status of a batch that ran out of memory (EX_OSERR).
inline constexpr int kExitNoResources = 71;

// The longest record the batch reads; a longer line is an unreadable record, skipped without
// being held in memory.
inline constexpr std::size_t kLongestRecord = std::size_t{1} << 20;

// Reads cases from `in` as CSV (a header naming the columns find, payment, amount, rate and
// life in any order and any case, after an optional UTF-8 byte-order mark; then one case per
// line, LF or CR LF) and writes one JSON object per line to `out`, in the shape of
// `solve --json`, each case on a fresh loan, in input order. A record that is not a case gets
// {"line": N, "error": "..."}. `jobs` threads solve the cases (0: one for each CPU the process may
// use; 1: one by one on this thread), or as many of them as the system lets start, which standard
// error then tells; the output is the same whatever their number. Returns the
// worst status: 0 all solved, 1 a case rejected, 2 a case faulted, 65 a record unreadable,
// 71 out of memory (after one line on standard error).
// Throws UsageError for a header that is not one, IoError when `in` cannot be read; stops
// early when `out` fails, which keeps the failure for the caller to report.
// With `output` Csv or CsvDecimalComma, the results are CSV instead (batch_csv.h).
enum class BatchOutput { JsonLines, Csv, CsvDecimalComma };
int RunSolveBatch(int in, FdWriter& out, int jobs, BatchOutput output = BatchOutput::JsonLines);

} // namespace cli
