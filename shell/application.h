// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "app_state.h"
#include "toolkit/printer.h"

#include <QList>
#include <memory>
#include <optional>

namespace loan_costs {
class TLoanCosts;
}
namespace new_mortgage {
class TForm1;
}
namespace refinance {
class TForm4;
}
namespace payoff {
class TForm5;
}
namespace schedules {
class TForm2;
class TForm6;
} // namespace schedules

namespace toolkit {
class TForm;
}

namespace shell {

class TForm3;
class TAboutBox;

// The seven windows of a run, created once at start-up, hidden, in their fixed order, over
// one set of figures. Destroying it destroys the windows. Made on first use instead: Loan
// Costs here, Extra Payments, the balance charts and Break-Even by the windows that open them.
class Application {
public:
    enum class Start {
        AllWindows,      // create all seven now
        MainWindowFirst, // create the main menu now, the six others by CreateSecondaryWindows
    };

    explicit Application(Start start = Start::AllWindows);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Creates the six hidden windows after the main menu, in their order; once.
    void CreateSecondaryWindows();

    // The seven windows in the order they were created.
    QList<toolkit::TForm*> Windows() const;

    // "Loan Costs..." of the new-mortgage window and the amortization table: the Loan Costs
    // window, made when first asked for, opened for `loan`.
    void ShowLoanCosts(const core::Loan& loan);

    AppState state;
    // The printer of the run, handed to every window that prints. It is made with those
    // windows, after the main menu's first paint, since opening the print service takes time.
    std::optional<toolkit::Printer> printer;

    TForm3* Form3 = nullptr;
    new_mortgage::TForm1* Form1 = nullptr;
    schedules::TForm2* Form2 = nullptr;
    refinance::TForm4* Form4 = nullptr;
    payoff::TForm5* Form5 = nullptr;
    TAboutBox* AboutBox = nullptr;
    schedules::TForm6* Form6 = nullptr;
    // Null until first asked for; a window of its own, destroyed before the printer.
    std::unique_ptr<loan_costs::TLoanCosts> LoanCosts;
};

// Sets up the toolkit for a run: application name, resources, no settings, font substitutions.
void InitToolkit();

// Shows the main menu. The six other windows, all hidden, are created as soon as the main
// menu has been painted: the user sees the menu without waiting for them, and they exist
// before the first key or click reaches it.
void ShowMainWindow(Application& application);

} // namespace shell
