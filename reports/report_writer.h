// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "font_description.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace reports {

// Where a report goes: the write statements of a text file bound to the printer. A font set
// applies to the text written after it; one statement is printed in one font.
class ReportWriter {
public:
    virtual ~ReportWriter() = default;

    virtual void SetFont(const FontDescription& font) = 0;
    // One write statement without a line end: its text joins the current line.
    virtual void Write(const std::string& text) = 0;
    // A line end; with nothing written on the line it makes an empty line.
    virtual void EndLine() = 0;

    // Pages, for a report that heads every page itself; a writer without pages (plain text)
    // has one page and ignores the rest.
    //
    // At the start of a line: starts a new page, unless the next `lines` text lines of the
    // current font fit on this one or it has nothing on it yet; true when it started one.
    virtual bool KeepTogether(int /*lines*/) { return false; }
    // Has `heading` written at the top of every page that begins from now on, with the
    // number of that page (the job's first is 1), in the font it sets; the report goes on in
    // its own font after it. None when empty.
    using PageHeading = std::function<void(ReportWriter& out, int page)>;
    virtual void SetPageHeading(PageHeading /*heading*/) {}
    // The number of the page being written, the job's first page 1.
    virtual int PageNumber() const { return 1; }

    // One write statement of several pieces, written one after the other.
    void Write(std::initializer_list<std::string_view> pieces);
    // One write statement ending with a line end; without pieces, an empty line.
    void WriteLine(std::initializer_list<std::string_view> pieces = {});
};

// A report's whole text, written to whichever writer prints it.
using ReportBody = std::function<void(ReportWriter&)>;

} // namespace reports
