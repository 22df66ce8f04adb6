#pragma once

#include "app_state.h"

#include <QList>
#include <memory>

namespace new_mortgage {
class TForm1;
}
namespace refinance {
class TForm4;
}
namespace payoff {
class TForm5;
}

namespace toolkit {
class TForm;
}

namespace shell {

class TForm3;
class TAboutBox;

// The seven windows of a run, created once at start-up, hidden, in their fixed order, over
// one set of figures. Destroying it destroys the windows.
class Application {
public:
    Application();
    ~Application();

    // The seven windows in the order they were created.
    QList<toolkit::TForm*> Windows() const;

    AppState state;

    TForm3* Form3;
    new_mortgage::TForm1* Form1;
    toolkit::TForm* Form2;
    refinance::TForm4* Form4;
    payoff::TForm5* Form5;
    TAboutBox* AboutBox;
    toolkit::TForm* Form6;
};

// Sets up the toolkit for a run: application name and icon, font substitutions.
void InitToolkit();

} // namespace shell
