// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "schedules/schedule_csv.h"
#include "solve_command.h"

#include <string>

namespace cli {

// solve --batch --csv: a header, then one record a case: its input line, the unknown, how it
// ended, its message, the five boxes and the five stored values, and the rate search's
// iterations.
std::string BatchCsvHeader(schedules::CsvStyle style);
void AppendBatchCsvRecord(std::string& out, long line, const std::string& find, const SolveRun& run,
                          schedules::CsvStyle style);
// The record of an input line that is not a case.
void AppendBatchCsvError(std::string& out, long line, const char* error, schedules::CsvStyle style);

} // namespace cli
