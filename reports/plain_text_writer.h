// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "report_writer.h"

#include <string>

namespace reports {

// A report as plain text: one text line per line end, fonts dropped, no page layout.
class PlainTextWriter final : public ReportWriter {
public:
    void SetFont(const FontDescription&) override {}
    void Write(const std::string& text) override { text_ += text; }
    void EndLine() override { text_ += '\n'; }

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

} // namespace reports
