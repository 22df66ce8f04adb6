// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The least a Qt 6 widget program shows: one label in the main menu's font (the plain sans
// serif face at 13 pixels), in a window of the main menu's size. The yardstick for the
// application's start-up; it runs until it is killed.
#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Quorvel"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    label.setFont(font);
    label.setFixedSize(444, 333);
    label.show();
    return QApplication::exec();
}
