// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "font_description.h"

#include <string>

namespace reports {

// What the text device needs of a printer: measuring, drawing and paging, in device units
// from the top-left corner of the printable area of the page.
class PageDevice {
public:
    virtual ~PageDevice() = default;

    // Starts a document and its first page.
    virtual void BeginDocument(const std::string& name) = 0;
    virtual void NewPage() = 0;
    // Ends the last page and the document, which then goes to the printer.
    virtual void EndDocument() = 0;
    // Discards the document: nothing of it reaches the printer.
    virtual void AbortDocument() = 0;

    // The printable area of a page.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;

    virtual int TextWidth(const FontDescription& font, const std::string& text) const = 0;
    virtual int TextHeight(const FontDescription& font, const std::string& text) const = 0;
    // Draws `text` with its top-left corner at (x, y).
    virtual void DrawText(const FontDescription& font, int x, int y, const std::string& text) = 0;
};

} // namespace reports
