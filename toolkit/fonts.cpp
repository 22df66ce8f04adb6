// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "fonts.h"

namespace toolkit {

QFont DesignFont(const QString& family, int pixelHeight, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    if (family == QLatin1String("Courier New")) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    } else if (family == QLatin1String("Times New Roman")) {
        font.setStyleHint(QFont::Serif);
    } else {
        font.setStyleHint(QFont::SansSerif);
    }
    return font;
}

QFont DesignFont(const reports::FontDescription& font) {
    return DesignFont(QString::fromStdString(font.family), font.pixelSize, font.bold, font.italic);
}

void InstallFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // The old system font was a plain sans serif face of fixed weight.
    QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("Liberation Sans"));
}

} // namespace toolkit
