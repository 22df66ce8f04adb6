#pragma once

#include "reports/report_writer.h"

#include <string>

namespace cli {

// The option every command with a window report takes, in its usage text.
inline constexpr const char* kReportOptionUsage = "[--report FILE.pdf|-]";

// "--report FILE.pdf" writes the window's report to a PDF, laid out as the printer lays it
// out, from a fresh start-up's printer font; "--report -" writes the report's lines to
// standard output as plain text, one line per line end, fonts dropped. Returns the exit
// status: kExitOk, or kExitFault after showing on standard error the fault that stopped the
// report ("Range check error.") or the printer's error ("Printer selected is not valid.");
// a stopped report leaves no file. Throws UsageError for a PDF in a build without Qt.
int WriteReport(const std::string& target, const reports::ReportBody& body);

// True when `target` sends the report to standard output, so the command's own summary
// should not go there too.
inline bool ReportToStandardOutput(const std::string& target) {
    return target == "-";
}

} // namespace cli
