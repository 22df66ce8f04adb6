// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>
#include <optional>
#include <ostream>

namespace shell {

// The program takes no configuration from its command line. Before any window, --help and
// --version are answered on `out`, and a run that has no display to open its windows on is
// refused in one line on `err`, in place of the toolkit's abort. Returns the exit status
// when the run ends here; nothing when the application may start. Qt's own options
// (-platform, -display, -style, ...) are left in place for QApplication to take.
std::optional<int> AnswerBeforeStart(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);

// What is left once QApplication has taken its own options: any argument but the program's
// name is a usage error, reported in one line on `err`. Returns the exit status when the run
// ends here.
std::optional<int> RefuseLeftOver(const QStringList& arguments, std::ostream& err);

// While it lives, a display that Qt cannot open (DISPLAY naming no running server) ends the
// run with one line on standard error and exit status 1, in place of Qt's warnings and abort.
// Made just before the QApplication, dropped once it stands.
class NoDisplayExit {
public:
    NoDisplayExit();
    ~NoDisplayExit();
    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;
};

} // namespace shell
