// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "reports/report_writer.h"

#include <string>

// The PDF device needs Qt Gui, which takes longer to load than the rest of a command's work;
// it lives in a library of its own that quorvel-cli loads only for --report FILE.pdf.
namespace cli {

// Lays out the report as the PDF printer does and gives the PDF's bytes. Returns false with
// the platform's error ("Printer selected is not valid") when the device fails; an arithmetic
// fault of the report propagates.
using RenderReportPdf = bool (*)(const reports::ReportBody& body, std::string& pdf,
                                 std::string& platformError);

inline constexpr const char* kPdfRendererLibrary = "quorvel-cli-pdf.so";
inline constexpr const char* kPdfRendererSymbol = "quorvel_render_report_pdf";

} // namespace cli
