// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The page device against Qt's own text drawing: each text measures as QFontMetrics measures
// it and lands on the page exactly where QPainter::drawText puts it, though the device paints
// the glyphs it measured and leaves most blanks out.
#include "core/product.h"
#include "pdf_reader.h"
#include "reports/font_description.h"
#include "toolkit/qt_page_device.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

using printing_test::Word;

namespace {

struct Placed {
    reports::FontDescription font;
    int x;
    int y;
    std::string text;
};

const reports::FontDescription kTitle{"Times New Roman", 27, true, false, false};
const reports::FontDescription kFixed{"Courier New", 16, false, false, true};
const reports::FontDescription kNote{"Times New Roman", 13, false, false, false};
const reports::FontDescription kItalic{"Times New Roman", 13, false, true, false};

// Texts of the kinds the reports print, in their fonts, with the cases that could move a
// glyph: kerned pairs next to blanks, long runs of blanks (the PDF writer's moves between
// glyphs grow past its exact range), leading and trailing blanks, blanks only.
std::vector<Placed> Texts() {
    const std::string wide(40, ' ');
    return {
        {kTitle, 0, 0, "                                  AVAST To Yo WAVE"},
        {kFixed, 0, 300, "         1     250000.00        45.03      1354.17    249954.97"},
        {kFixed, 0, 600, "        1301     250000.00          0.00        625.00     250000.00"},
        {kFixed, 37, 900, wide + "x" + wide + "y"},
        {kFixed, 0, 1200, "a  b" + wide},
        {kFixed, 0, 1500, wide},
        {kNote, 11, 1800, "      * Payment is one-half the Monthly Principal and Interest (PI)"},
        {kItalic, 4000, 2100, std::string("  ") + core::kVersionText + "  AV Ty"},
        {kNote, 0, 2400, "T" + wide + "A" + wide + "V" + wide + "."},
    };
}

} // namespace

class PageDevice : public QObject {
    Q_OBJECT

private slots:
    void textsLandWhereThePainterPutsThem();
};

void PageDevice::textsLandWhereThePainterPutsThem() {
    QTemporaryDir temporary;
    const QString viaDevice = temporary.filePath("device.pdf");
    const QString viaPainter = temporary.filePath("painter.pdf");
    {
        QPdfWriter writer(viaDevice);
        writer.setPageLayout(toolkit::PdfPageLayout());
        toolkit::QtPageDevice page(writer, {});
        page.BeginDocument("");
        for (const Placed& text : Texts()) {
            const QFontMetrics metrics(toolkit::PrinterFont(text.font), &writer);
            const QString string = QString::fromStdString(text.text);
            QCOMPARE(page.TextWidth(text.font, text.text), metrics.horizontalAdvance(string));
            QCOMPARE(page.TextHeight(text.font, text.text), metrics.height());
            page.DrawText(text.font, text.x, text.y, text.text);
        }
        page.EndDocument();
    }
    {
        QPdfWriter writer(viaPainter);
        writer.setPageLayout(toolkit::PdfPageLayout());
        QPainter painter(&writer);
        for (const Placed& text : Texts()) {
            const QFont font = toolkit::PrinterFont(text.font);
            painter.setFont(font);
            painter.drawText(text.x, text.y + QFontMetrics(font, &writer).ascent(),
                             QString::fromStdString(text.text));
        }
    }
    const QList<Word> expected = printing_test::Words(viaPainter);
    const QList<Word> printed = printing_test::Words(viaDevice);
    QVERIFY(expected.size() > 20);
    QCOMPARE(printed.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(printed[i].text, expected[i].text);
        // To the millionth of a point, as pdftotext gives it: no glyph moved at all.
        QCOMPARE(printed[i].xMin, expected[i].xMin);
        QCOMPARE(printed[i].xMax, expected[i].xMax);
        QCOMPARE(printed[i].yMin, expected[i].yMin);
        QCOMPARE(printed[i].yMax, expected[i].yMax);
    }
    QCOMPARE(printing_test::RunTool("pdftotext", {"-layout", viaDevice, "-"}),
             printing_test::RunTool("pdftotext", {"-layout", viaPainter, "-"}));
}

QTEST_MAIN(PageDevice)
#include "test_page_device.moc"
