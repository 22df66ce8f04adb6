// The application's real start-up (all seven windows created, the main menu shown), ending
// at the main menu's first paint.
#include "first_paint.h"
#include "shell/application.h"
#include "shell/main_menu_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    shell::InitToolkit();
    shell::Application application;
    QuitOnFirstPaint quit;
    application.Form3->installEventFilter(&quit);
    application.Form3->Show();
    return QApplication::exec();
}
