// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "application.h"
#include "main_menu_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Closing a secondary window must not end the run; only the main window's close does.
    QApplication::setQuitOnLastWindowClosed(false);
    shell::InitToolkit();
    shell::Application application(shell::Application::Start::MainWindowFirst);
    shell::ShowMainWindow(application);
    QApplication::exec();
    return 0;
}
