// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "reports/page_device.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;

namespace toolkit {

// A report font at its point size under the font table's family name; fontconfig and the
// font substitutions give the metric-compatible Liberation face for Times New Roman and
// Courier New.
QFont PrinterFont(const reports::FontDescription& description);

// The page of the PDF printer: the paper of the user's locale (LC_PAPER), or US Letter where
// the locale names none (C, POSIX); portrait, with a quarter-inch unprintable border as a
// desk printer has.
QPageLayout PdfPageLayout();

// The page device over a Qt paged paint device: a QPrinter (a print queue or a PDF file) or a
// QPdfWriter. Text is measured against the device as the report is written, but the pages are
// painted onto it only when the document ends, so a report stopped halfway never reaches the
// printer. Each text is shaped once: the glyphs that measured it are the glyphs painted, at
// the positions QPainter::drawText would give them, mostly without the blanks, which put no
// ink on the page and take most of the PDF writer's time in a table.
class QtPageDevice final : public reports::PageDevice {
public:
    // `nameDocument` gives the device the document's name (a print queue's job title).
    QtPageDevice(QPagedPaintDevice& device, std::function<void(const QString&)> nameDocument);

    void BeginDocument(const std::string& name) override;
    void NewPage() override;
    // Paints the recorded pages; a device that cannot be opened raises the platform error
    // "Printer selected is not valid".
    void EndDocument() override;
    void AbortDocument() override;

    int PageWidth() const override;
    int PageHeight() const override;
    int TextWidth(const reports::FontDescription& font, const std::string& text) const override;
    int TextHeight(const reports::FontDescription& font, const std::string& text) const override;
    void DrawText(const reports::FontDescription& font, int x, int y,
                  const std::string& text) override;

private:
    // A report font resolved against the device once: a report has a handful of fonts and
    // thousands of texts.
    struct Face {
        reports::FontDescription description;
        QFont font;
        int height = 0;
        int ascent = 0;
        // For a fixed-pitch face, the glyph and advance of each printable ASCII character as
        // it shaped alone: such a face pairs no glyphs, so a text of them is its characters'
        // glyphs side by side (a table row is shaped without the shaper).
        struct Character {
            bool known = false;
            bool alone = false; // one glyph of the face's own font, nothing else
            quint32 glyph = 0;
            qreal advance = 0;
        };
        std::array<Character, 128> characters{};
        QGlyphRun characterRun; // the run the characters' glyphs are painted in
        quint32 blank = 0;
    };
    // A text laid out in one face: its advance and its glyphs, placed from the left end of the
    // text on its baseline, a run for each font they come from.
    struct Shaped {
        struct Run {
            QGlyphRun glyphs;
            quint32 blank; // the glyph of a blank in the run's font
        };
        int face = -1;
        QString text;
        int width = 0;
        std::vector<Run> runs;
    };
    struct Text {
        int x;
        int y; // the baseline
        QList<QGlyphRun> glyphs;
    };

    int FaceOf(const reports::FontDescription& font) const;
    // Shapes `text` in the face by its characters' own glyphs; false when it holds a character
    // that does not shape alone, which takes the shaper.
    bool ShapeByCharacters(int face, const QString& text) const;
    // The text device measures a text, draws it and measures it again: the last text shaped
    // is kept for the two that follow.
    const Shaped& Shape(const reports::FontDescription& font, const std::string& text) const;

    QPagedPaintDevice& device_;
    std::function<void(const QString&)> nameDocument_;
    std::vector<std::vector<Text>> pages_;
    mutable std::vector<Face> faces_;
    mutable Shaped shaped_;
};

} // namespace toolkit
