// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The application's real start-up, as its main() does it, ending at the main menu's first
// paint.
#include "first_paint.h"
#include "shell/application.h"
#include "shell/main_menu_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    shell::InitToolkit();
    shell::Application application(shell::Application::Start::MainWindowFirst);
    QuitOnFirstPaint quit;
    application.Form3->installEventFilter(&quit);
    shell::ShowMainWindow(application);
    return QApplication::exec();
}
