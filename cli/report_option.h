// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "reports/report_writer.h"

#include <functional>
#include <optional>
#include <string>

namespace cli {

// The option every command with a window report takes, in its usage text.
inline constexpr const char* kReportOptionUsage = "[--report FILE.pdf|-]";

// "--report FILE.pdf" writes the window's report to a PDF, laid out as the printer lays it
// out, from a fresh start-up's printer font; "--report -" writes the report's lines to
// standard output as plain text, one line per line end, fonts dropped. Returns the exit
// status: kExitOk, or kExitFault after showing on standard error the fault that stopped the
// report ("Range check error.") or the printer's error; a stopped report leaves no file, and
// a file that cannot be written throws IoError ("cannot write PATH: REASON"): the file is
// saved by files::SaveBytes, whole or not at all. Throws UsageError for a PDF in a build
// without Qt.
int WriteReport(const std::string& target, const reports::ReportBody& body);

// The end of a command with a window report: `output` writes the command's own summary,
// JSON or message, except that for a computed run "--report -" gives standard output to the
// report alone; then, when a report was asked for and the window's Print would be enabled
// (`printable`: its Compute completed), the report. Returns `status`, or the report's exit
// status when the report failed.
int FinishWithReport(const std::optional<std::string>& target, bool printable, int status,
                     const std::function<void()>& output, const reports::ReportBody& body);

} // namespace cli
