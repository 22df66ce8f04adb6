// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The yardstick of a one-shot quorvel-cli command's start: a C++ program linked to Qt Core
// only, which formats one figure with it and prints it.
#include <QString>
#include <cstdio>

int main() {
    std::puts(qPrintable(QString::number(768.91, 'f', 2)));
    return 0;
}
