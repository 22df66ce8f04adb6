// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "page_device.h"
#include "report_writer.h"

namespace reports {

// The printer as a line-oriented text device (a text file bound to the printer). Each
// statement's text is drawn at the current position in the printer's current font and moves
// the position right by its width; text past the right edge continues at the left of the next
// line. A line is as high as its tallest text plus 2 units, an empty line as high as a
// character of the current font. The current font belongs to the printer, so a job begins
// in the font the previous one ended with.
class TextDevice final : public ReportWriter {
public:
    TextDevice(PageDevice& page, FontDescription& printerFont);

    // Opens the job: a document with an empty name, its first page, the position at (0, 0).
    void Begin();
    // Closes the job: the document goes to the printer.
    void End();
    // Discards an open job; nothing of it is printed.
    void Abort();
    bool IsOpen() const { return open_; }

    void SetFont(const FontDescription& font) override;
    void Write(const std::string& text) override;
    void EndLine() override;
    bool KeepTogether(int lines) override;
    void SetPageHeading(PageHeading heading) override;
    int PageNumber() const override { return pageNumber_; }

    int X() const { return x_; }
    int Y() const { return y_; }

private:
    void DrawPiece(const std::string& text);
    // A new page, and the page heading at its top.
    void BreakPage();
    // The longest start of `text` that fits between the position and the right edge.
    std::size_t FittingLength(const std::string& text) const;

    PageDevice& page_;
    FontDescription& font_;
    bool open_ = false;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
    int x_ = 0;
    int y_ = 0;
    int tallest_ = 0; // height of the tallest text on the current line; 0 while it is empty
    int pageNumber_ = 0;
    PageHeading heading_;
    bool inHeading_ = false;
};

// One print job on `page`: opens it, lets `body` write the report and closes it, so the
// document goes to the printer. When `body` throws, the job is discarded (nothing of it is
// printed) and the exception goes on.
void RunJob(PageDevice& page, FontDescription& printerFont, const ReportBody& body);

} // namespace reports
