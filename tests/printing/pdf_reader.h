// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace printing_test {

// What poppler's tools read back from a PDF.
inline QString RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF as laid out on its pages, each line with its runs of blanks made one.
inline QStringList LayoutLines(const QString& pdf) {
    QStringList lines;
    for (const QString& line : RunTool("pdftotext", {"-layout", pdf, "-"}).split('\n')) {
        lines << line.simplified();
    }
    return lines;
}

// The names of the fonts embedded in a PDF.
inline QStringList EmbeddedFonts(const QString& pdf) {
    QStringList fonts;
    const QStringList lines = RunTool("pdffonts", {pdf}).split('\n');
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines[i].simplified().split(' ');
        // name, type..., encoding, emb, sub, uni, object, id
        if (columns.size() >= 7 && columns[columns.size() - 5] == "yes") {
            // A subset's name carries a six-letter tag: "ABCDEF+LiberationMono".
            const QString name = columns[0];
            fonts << (name.size() > 7 && name[6] == '+' ? name.mid(7) : name);
        }
    }
    fonts.removeDuplicates();
    fonts.sort();
    return fonts;
}

// A word of a page with its box in points from the page's top-left corner.
struct Word {
    int page;
    QString text;
    double xMin;
    double yMin;
    double xMax;
    double yMax;
};

inline QList<Word> Words(const QString& pdf) {
    QList<Word> words;
    const QString html = RunTool("pdftotext", {"-bbox", pdf, "-"});
    static const QRegularExpression pattern(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    int page = 0;
    auto it = pattern.globalMatch(html);
    while (it.hasNext()) {
        const auto match = it.next();
        if (match.captured(0) == "<page ") {
            ++page;
            continue;
        }
        QString text = match.captured(5);
        text.replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&quot;", "\"")
            .replace("&amp;", "&");
        words.append({page, text, match.captured(1).toDouble(), match.captured(2).toDouble(),
                      match.captured(3).toDouble(), match.captured(4).toDouble()});
    }
    return words;
}

} // namespace printing_test

namespace printing_test {

// The words of one printed line, left to right.
struct PrintedLine {
    int page;
    QString text; // the words joined by single blanks
    QList<Word> words;
};

inline QList<PrintedLine> PrintedLines(QList<Word> words) {
    std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return a.page != b.page ? a.page < b.page : a.yMin < b.yMin;
    });
    QList<PrintedLine> lines;
    for (const Word& word : words) {
        if (lines.isEmpty() || lines.last().page != word.page ||
            qAbs(lines.last().words.first().yMin - word.yMin) > 0.5) {
            lines.append({word.page, QString(), {}});
        }
        lines.last().words.append(word);
    }
    for (PrintedLine& line : lines) {
        std::sort(line.words.begin(), line.words.end(),
                  [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
        QStringList texts;
        for (const Word& word : line.words) {
            texts << word.text;
        }
        line.text = texts.join(' ');
    }
    return lines;
}

} // namespace printing_test
