// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "application.h"

#include "about_box.h"
#include "core/product.h"
#include "loan_costs/loan_costs_window.h"
#include "main_menu_window.h"
#include "new_mortgage/new_mortgage_window.h"
#include "payoff/payoff_window.h"
#include "refinance/refinance_window.h"
#include "schedules/amortization_window.h"
#include "schedules/biweekly_window.h"
#include "toolkit/activation.h"
#include "toolkit/fonts.h"
#include "toolkit/no_settings.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>

// The picture and icon live in a resource of this static library, which must be registered.
static void RegisterResources() {
    Q_INIT_RESOURCE(shell);
}

namespace shell {

void InitToolkit() {
    RegisterResources();
    toolkit::KeepNoSettings();
    // No display name: the platform would append it to every caption.
    QApplication::setApplicationName(QString::fromLatin1(core::kProductName));
    QApplication::setApplicationVersion(QString::fromLatin1(core::kVersion));
    QApplication::setDesktopFileName(QStringLiteral("example.quorvel.Quorvel"));
    toolkit::InstallFontSubstitutions();
    toolkit::ActivateWindowsOnShow();
}

Application::Application(Start start) {
    Form3 = new TForm3;
    if (start == Start::AllWindows) {
        CreateSecondaryWindows();
    }
}

void Application::CreateSecondaryWindows() {
    if (Form1) {
        return;
    }
    toolkit::Printer& print = printer.emplace();
    Form1 = new new_mortgage::TForm1(state.loan, state.cells, state.rateSearch, print);
    Form2 = new schedules::TForm2(state.loan, state.schedule, print);
    Form4 = new refinance::TForm4(state.loan, state.cells, state.refinance, print);
    Form5 = new payoff::TForm5(state.loan, state.cells, state.payoff, print);
    AboutBox = new TAboutBox;
    Form6 = new schedules::TForm6(state.loan, state.schedule, state.biWeekly, state.cells, print);

    Form3->SetWindows(Form1, Form4, Form5, AboutBox);
    Form1->SetScheduleWindows(Form2, Form6);
    const auto showLoanCosts = [this](const core::Loan& loan) { ShowLoanCosts(loan); };
    Form1->SetLoanCostsOpener(showLoanCosts);
    Form2->SetLoanCostsOpener(showLoanCosts);
}

void Application::ShowLoanCosts(const core::Loan& loan) {
    if (!LoanCosts) {
        LoanCosts = std::make_unique<loan_costs::TLoanCosts>(*printer);
    }
    LoanCosts->ShowLoan(loan);
}

namespace {

// The icon is drawn from its vector form, which takes a few milliseconds: after the main
// menu's first paint, so that the menu appears without waiting for it.
void SetApplicationIcon();

// Creates the secondary windows once the main menu's first paint is done.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(Application& application)
        : QObject(application.Form3), application_(application) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, application_.Form3, [this] {
                SetApplicationIcon();
                application_.CreateSecondaryWindows();
                deleteLater();
            });
        }
        return false;
    }

private:
    Application& application_;
};

void SetApplicationIcon() {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvel/quorvel.svg")));
}

} // namespace

void ShowMainWindow(Application& application) {
    if (!application.Form1) {
        application.Form3->installEventFilter(new AfterFirstPaint(application));
    } else {
        SetApplicationIcon();
    }
    application.Form3->Show();
}

QList<toolkit::TForm*> Application::Windows() const {
    return {Form3, Form1, Form2, Form4, Form5, AboutBox, Form6};
}

Application::~Application() {
    const QList<toolkit::TForm*> windows = Windows();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        delete *window; // a window not created yet is null
    }
}

} // namespace shell
