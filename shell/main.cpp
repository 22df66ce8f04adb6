// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "application.h"
#include "command_line.h"
#include "main_menu_window.h"
#include "toolkit/fonts.h"

#include <QApplication>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    if (const std::optional<int> status =
            shell::AnswerBeforeStart(argc, argv, std::cout, std::cerr)) {
        return *status;
    }
    // The font configuration is read while the display is opened.
    std::jthread fontConfiguration = toolkit::ReadFontConfigurationAhead();
    auto noDisplay = std::make_unique<shell::NoDisplayExit>();
    QApplication app(argc, argv);
    noDisplay.reset();
    fontConfiguration.join();
    if (const std::optional<int> status = shell::RefuseLeftOver(app.arguments(), std::cerr)) {
        return *status;
    }
    // Closing a secondary window must not end the run; only the main window's close does.
    QApplication::setQuitOnLastWindowClosed(false);
    shell::InitToolkit();
    shell::Application application(shell::Application::Start::MainWindowFirst);
    shell::ShowMainWindow(application);
    QApplication::exec();
    return 0;
}
