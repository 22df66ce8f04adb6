// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "text_device.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace reports {

TextDevice::TextDevice(PageDevice& page, FontDescription& printerFont)
    : page_(page), font_(printerFont) {}

void TextDevice::Begin() {
    page_.BeginDocument("");
    open_ = true;
    pageWidth_ = page_.PageWidth();
    pageHeight_ = page_.PageHeight();
    x_ = 0;
    y_ = 0;
    tallest_ = 0;
    pageNumber_ = 1;
    heading_ = nullptr;
}

void TextDevice::End() {
    if (open_) {
        open_ = false;
        page_.EndDocument();
    }
}

void TextDevice::Abort() {
    if (open_) {
        open_ = false;
        page_.AbortDocument();
    }
}

void TextDevice::SetFont(const FontDescription& font) {
    font_ = font;
}

void TextDevice::Write(const std::string& text) {
    if (!open_) {
        throw std::logic_error("write to a text device that is not open");
    }
    std::string rest = text;
    while (!rest.empty()) {
        std::size_t length = FittingLength(rest);
        if (length == rest.size()) {
            DrawPiece(rest);
            return;
        }
        if (length == 0 && x_ == 0) {
            // A character wider than the whole page still takes a line of its own, so the
            // text always moves on.
            length = 1;
        }
        if (length > 0) {
            DrawPiece(rest.substr(0, length));
        }
        rest.erase(0, length);
        EndLine();
    }
}

void TextDevice::EndLine() {
    if (!open_) {
        throw std::logic_error("line end on a text device that is not open");
    }
    const bool empty = tallest_ == 0;
    const int height = empty ? page_.TextHeight(font_, "0") : tallest_ + 2;
    x_ = 0;
    y_ += height;
    tallest_ = 0;
    // After a line with text there must be room for two more lines like it; after an empty
    // line only the page's own end counts.
    const int limit = empty ? pageHeight_ : pageHeight_ - 2 * height;
    if (y_ > limit) {
        BreakPage();
    }
}

bool TextDevice::KeepTogether(int lines) {
    if (!open_) {
        throw std::logic_error("page break on a text device that is not open");
    }
    if (y_ == 0 || x_ != 0) {
        return false; // a page with nothing on it yet, or a line begun
    }
    // The lines go on this page when none before the last ends past the point where a line
    // breaks the page (two more lines from its foot).
    const int height = page_.TextHeight(font_, "0") + 2;
    if (y_ + (lines + 1) * height <= pageHeight_) {
        return false;
    }
    BreakPage();
    return true;
}

void TextDevice::SetPageHeading(PageHeading heading) {
    heading_ = std::move(heading);
}

void TextDevice::BreakPage() {
    page_.NewPage();
    y_ = 0;
    x_ = 0;
    tallest_ = 0;
    ++pageNumber_;
    if (heading_ && !inHeading_) {
        // A heading too long for a page breaks it without another heading.
        const FontDescription font = font_;
        inHeading_ = true;
        try {
            heading_(*this, pageNumber_);
        } catch (...) {
            inHeading_ = false;
            throw;
        }
        inHeading_ = false;
        font_ = font;
    }
}

void TextDevice::DrawPiece(const std::string& text) {
    page_.DrawText(font_, x_, y_, text);
    x_ += page_.TextWidth(font_, text);
    tallest_ = std::max(tallest_, page_.TextHeight(font_, text));
}

std::size_t TextDevice::FittingLength(const std::string& text) const {
    const int room = pageWidth_ - x_;
    if (page_.TextWidth(font_, text) <= room) {
        return text.size();
    }
    std::size_t length = 0;
    while (length + 1 < text.size() && page_.TextWidth(font_, text.substr(0, length + 1)) <= room) {
        ++length;
    }
    return length;
}

void RunJob(PageDevice& page, FontDescription& printerFont, const ReportBody& body) {
    TextDevice device(page, printerFont);
    device.Begin();
    try {
        body(device);
    } catch (...) {
        device.Abort();
        throw;
    }
    device.End();
}

} // namespace reports
