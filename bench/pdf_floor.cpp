// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The least a process that writes a PDF page with Qt does: one line of a table row in the
// reports' fixed font on a Letter page, written to the file given. The floor that
// bench/bench-reports.sh times the reports against.
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 64;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int one = 1;
    QGuiApplication application(one, argv);
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    const QMarginsF border(0.25, 0.25, 0.25, 0.25);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, border,
                                     QPageLayout::Inch, border));
    QPainter painter(&writer);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(12);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    painter.setFont(font);
    painter.drawText(QPointF(0, 200),
                     QStringLiteral("  1  250000.00       0.00     625.00  250000.00"));
    return painter.end() ? 0 : 74;
}
