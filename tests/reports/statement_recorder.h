// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "reports/report_writer.h"

#include <string>
#include <vector>

namespace reports_test {

// Records a report as lines of write statements, each with the font it was written in, so a
// test reads a report the way its layout is given: line by line, font by font.
class StatementRecorder final : public reports::ReportWriter {
public:
    struct Piece {
        reports::FontDescription font;
        std::string text;
    };
    struct Line {
        std::vector<Piece> pieces;
        reports::FontDescription fontAtEnd; // the font in force when the line ended
        std::string Text() const {
            std::string text;
            for (const Piece& piece : pieces) {
                text += piece.text;
            }
            return text;
        }
    };

    explicit StatementRecorder(reports::FontDescription startFont = {"previous report", 1})
        : font_(std::move(startFont)) {}

    void SetFont(const reports::FontDescription& font) override { font_ = font; }
    void Write(const std::string& text) override { current_.pieces.push_back({font_, text}); }
    void EndLine() override {
        current_.fontAtEnd = font_;
        lines_.push_back(current_);
        current_ = {};
    }

    int LineCount() const { return static_cast<int>(lines_.size()); }
    // Lines are numbered from 1, as the layouts number them.
    const Line& line(int number) const { return lines_.at(static_cast<std::size_t>(number - 1)); }
    std::string text(int number) const { return line(number).Text(); }
    bool HasUnendedText() const { return !current_.pieces.empty(); }

private:
    reports::FontDescription font_;
    std::vector<Line> lines_;
    Line current_;
};

} // namespace reports_test
