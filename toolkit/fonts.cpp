// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace toolkit {

namespace {

// The face to ask for: the design table's family where it is installed, else its substitute. A
// family that is not installed would send the first paint of each such font through the
// whole fallback list of the system's font configuration before the substitute is tried.
QString InstalledFamily(const QString& family) {
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive)) {
        return family;
    }
    return QFont::substitute(family);
}

} // namespace

QFont DesignFont(const QString& family, int pixelHeight, bool bold, bool italic) {
    QFont font(InstalledFamily(family));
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

QFont FormFont() {
    return DesignFont(QStringLiteral("MS Sans Serif"), 13);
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

std::jthread ReadFontConfigurationAhead() {
    return std::jthread([] { FcInit(); });
}

} // namespace toolkit
