#include "application.h"

#include "about_box.h"
#include "main_menu_window.h"
#include "new_mortgage/new_mortgage_window.h"
#include "payoff/payoff_window.h"
#include "refinance/refinance_window.h"
#include "toolkit/fonts.h"

#include <QApplication>
#include <QIcon>

// The picture and icon live in a resource of this static library, which must be registered.
static void RegisterResources() {
    Q_INIT_RESOURCE(shell);
}

namespace shell {

void InitToolkit() {
    RegisterResources();
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral("2.6"));
    QApplication::setDesktopFileName(QStringLiteral("quorvel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvel/quorvel.svg")));
    toolkit::InstallFontSubstitutions();
}

Application::Application() {
    Form3 = new TForm3;
    Form1 = new new_mortgage::TForm1(state.loan, state.cells, state.rateSearch);
    Form2 = new toolkit::TForm("Form2");
    Form4 = new refinance::TForm4(state.loan, state.cells, state.refinance);
    Form5 = new payoff::TForm5(state.loan, state.cells, state.payoff);
    AboutBox = new TAboutBox;
    Form6 = new toolkit::TForm("Form6");

    Form3->SetWindows(Form1, Form4, Form5, AboutBox);
    Form1->SetScheduleWindows(Form2, Form6);
}

QList<toolkit::TForm*> Application::Windows() const {
    return {Form3, Form1, Form2, Form4, Form5, AboutBox, Form6};
}

Application::~Application() {
    const QList<toolkit::TForm*> windows = Windows();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        delete *window;
    }
}

} // namespace shell
