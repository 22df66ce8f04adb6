// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "report_writer.h"

namespace reports {

// Joins the pieces first, so the writer gets one call to its own Write and treats them as one
// text.
void ReportWriter::Write(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces) {
        text += piece;
    }
    Write(text);
}

void ReportWriter::WriteLine(std::initializer_list<std::string_view> pieces) {
    // An empty line reaches the writer as EndLine alone.
    if (pieces.size() != 0) {
        Write(pieces);
    }
    EndLine();
}

} // namespace reports
