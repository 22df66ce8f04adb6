// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "qt_page_device.h"

#include "toolkit/platform_error.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>
#include <algorithm>
#include <clocale>
#include <cstring>
#include <langinfo.h>

namespace toolkit {

namespace {

// The PDF writer gives each glyph's move from the one before it in nine significant digits,
// which holds a position (a multiple of 1/64 device unit) exactly only for a move shorter
// than 1000 units.
constexpr qreal kExactMove = 1000;

// `run` without its blank glyphs, which put no ink on the page, placed at `originX`. A blank
// stays where leaving it out would make the move to the next glyph too long to be exact, so
// every glyph lands exactly where QPainter::drawText puts it. Empty when nothing is inked.
QGlyphRun WithoutBlanks(const QGlyphRun& run, quint32 blank, qreal originX) {
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const qsizetype count = std::min(indexes.size(), positions.size());
    QList<quint32> keptIndexes;
    QList<QPointF> keptPositions;
    bool inked = false;
    qreal last = 0; // each run starts from the device's origin
    for (qsizetype glyph = 0; glyph < count; ++glyph) {
        if (indexes[glyph] == blank) {
            const bool longMove =
                glyph + 1 < count && qAbs(originX + positions[glyph + 1].x() - last) >= kExactMove;
            if (!longMove) {
                continue;
            }
        } else {
            inked = true;
        }
        keptIndexes.push_back(indexes[glyph]);
        keptPositions.push_back(positions[glyph]);
        last = originX + positions[glyph].x();
    }
    if (!inked) {
        return {};
    }
    QGlyphRun kept = run;
    kept.setGlyphIndexes(keptIndexes);
    kept.setPositions(keptPositions);
    return kept;
}

} // namespace

QFont PrinterFont(const reports::FontDescription& description) {
    QFont font(QString::fromStdString(description.family));
    font.setPointSize(description.PointSize());
    font.setBold(description.bold);
    font.setItalic(description.italic);
    font.setFixedPitch(description.fixedPitch);
    font.setStyleHint(description.fixedPitch ? QFont::TypeWriter : QFont::Serif);
    return font;
}

namespace {

QPageSize LocalePaper() {
    const char* locale = std::setlocale(LC_PAPER, nullptr);
    // The C locale, in any character set, and POSIX name no paper of a country.
    if (locale == nullptr || std::strcmp(locale, "C") == 0 || std::strncmp(locale, "C.", 2) == 0 ||
        std::strcmp(locale, "POSIX") == 0) {
        return QPageSize(QPageSize::Letter);
    }
    // The C library gives the paper's size in millimetres as a number in place of a text.
    const auto millimetres = [](nl_item item) {
        union {
            char* text;
            unsigned int number;
        } value{nl_langinfo(item)};
        return static_cast<qreal>(value.number);
    };
    const QPageSize paper(QSizeF(millimetres(_NL_PAPER_WIDTH), millimetres(_NL_PAPER_HEIGHT)),
                          QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return paper.isValid() ? paper : QPageSize(QPageSize::Letter);
}

} // namespace

QPageLayout PdfPageLayout() {
    // The border is the page's own unprintable border, its least margin too, and the only one.
    const QMarginsF border(0.25, 0.25, 0.25, 0.25);
    return QPageLayout(LocalePaper(), QPageLayout::Portrait, border, QPageLayout::Inch, border);
}

QtPageDevice::QtPageDevice(QPagedPaintDevice& device,
                           std::function<void(const QString&)> nameDocument)
    : device_(device), nameDocument_(std::move(nameDocument)) {}

void QtPageDevice::BeginDocument(const std::string& name) {
    if (nameDocument_) {
        nameDocument_(QString::fromStdString(name));
    }
    pages_.assign(1, {});
}

int QtPageDevice::FaceOf(const reports::FontDescription& font) const {
    for (std::size_t face = 0; face < faces_.size(); ++face) {
        if (faces_[face].description == font) {
            return static_cast<int>(face);
        }
    }
    QFont printerFont = PrinterFont(font);
    const QFontMetrics metrics(printerFont, &device_);
    Face face;
    face.description = font;
    face.font = printerFont;
    face.height = metrics.height();
    face.ascent = metrics.ascent();
    faces_.push_back(std::move(face));
    return static_cast<int>(faces_.size() - 1);
}

namespace {

// One unwrapped line measures exactly as QFontMetrics::horizontalAdvance does, and its glyphs
// are the ones QPainter::drawText would paint: their runs, placed from the left end of the
// text on its baseline, and the line's advance.
std::vector<QGlyphRun> LayOut(const QString& text, const QFont& font, QPaintDevice* device,
                              qreal& advance) {
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<QGlyphRun> runs;
    advance = 0;
    if (!line.isValid()) {
        return runs;
    }
    advance = line.horizontalAdvance();
    const qreal baseline = line.y() + line.ascent();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions) {
            position.ry() -= baseline;
        }
        QGlyphRun placed = run;
        placed.setPositions(positions);
        runs.push_back(std::move(placed));
    }
    return runs;
}

quint32 BlankOf(const QGlyphRun& run) {
    const QList<quint32> blank = run.rawFont().glyphIndexesForString(QStringLiteral(" "));
    return blank.isEmpty() ? 0 : blank.front();
}

} // namespace

bool QtPageDevice::ShapeByCharacters(int face, const QString& text) const {
    Face& resolved = faces_[static_cast<std::size_t>(face)];
    if (!resolved.description.fixedPitch || text.isEmpty()) {
        return false;
    }
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(text.size());
    positions.reserve(text.size());
    qreal x = 0; // each advance is a whole number of 64ths: the sum is exact
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x20 || code > 0x7E) {
            return false;
        }
        Face::Character& character = resolved.characters[code];
        if (!character.known) {
            character.known = true;
            qreal advance = 0;
            const std::vector<QGlyphRun> runs =
                LayOut(QString(c), resolved.font, &device_, advance);
            if (runs.size() == 1 && runs.front().glyphIndexes().size() == 1) {
                if (resolved.characterRun.isEmpty()) {
                    resolved.characterRun = runs.front();
                    resolved.blank = BlankOf(runs.front());
                }
                character.alone = runs.front().rawFont() == resolved.characterRun.rawFont();
                character.glyph = runs.front().glyphIndexes().front();
                character.advance = advance;
            }
        }
        if (!character.alone) {
            return false;
        }
        glyphs.push_back(character.glyph);
        positions.push_back(QPointF(x, 0));
        x += character.advance;
    }
    QGlyphRun run = resolved.characterRun;
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    shaped_.width = qRound(x);
    shaped_.runs.clear();
    shaped_.runs.push_back({std::move(run), resolved.blank});
    return true;
}

const QtPageDevice::Shaped& QtPageDevice::Shape(const reports::FontDescription& font,
                                                const std::string& text) const {
    const int face = FaceOf(font);
    QString string = QString::fromStdString(text);
    if (face == shaped_.face && string == shaped_.text) {
        return shaped_;
    }
    shaped_.face = face;
    if (!ShapeByCharacters(face, string)) {
        qreal advance = 0;
        std::vector<QGlyphRun> runs =
            LayOut(string, faces_[static_cast<std::size_t>(face)].font, &device_, advance);
        shaped_.width = qRound(advance);
        shaped_.runs.clear();
        for (QGlyphRun& run : runs) {
            const quint32 blank = BlankOf(run);
            shaped_.runs.push_back({std::move(run), blank});
        }
    }
    shaped_.text = std::move(string);
    return shaped_;
}

void QtPageDevice::NewPage() {
    pages_.emplace_back();
}

void QtPageDevice::EndDocument() {
    QPainter painter;
    if (!painter.begin(&device_)) {
        pages_.clear();
        throw PlatformError("Printer selected is not valid");
    }
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (page > 0) {
            device_.newPage();
        }
        for (const Text& text : pages_[page]) {
            for (const QGlyphRun& run : text.glyphs) {
                painter.drawGlyphRun(QPointF(text.x, text.y), run);
            }
        }
    }
    painter.end();
    pages_.clear();
}

void QtPageDevice::AbortDocument() {
    pages_.clear();
}

int QtPageDevice::PageWidth() const {
    return device_.width();
}

int QtPageDevice::PageHeight() const {
    return device_.height();
}

int QtPageDevice::TextWidth(const reports::FontDescription& font, const std::string& text) const {
    return Shape(font, text).width;
}

int QtPageDevice::TextHeight(const reports::FontDescription& font, const std::string&) const {
    // Every text of a font is one character cell high.
    return faces_[static_cast<std::size_t>(FaceOf(font))].height;
}

void QtPageDevice::DrawText(const reports::FontDescription& font, int x, int y,
                            const std::string& text) {
    const Shaped& shaped = Shape(font, text);
    // The device draws at the baseline; the text device places a text by its top.
    Text drawn{x, y + faces_[static_cast<std::size_t>(shaped.face)].ascent, {}};
    for (const Shaped::Run& run : shaped.runs) {
        QGlyphRun inked = WithoutBlanks(run.glyphs, run.blank, x);
        if (!inked.isEmpty()) {
            drawn.glyphs.push_back(std::move(inked));
        }
    }
    pages_.back().push_back(std::move(drawn));
}

} // namespace toolkit
