// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#include "command_line.h"

#include "core/product.h"

#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

namespace {

// Decides around the creation of QApplication whether the run ends early, and with which exit
// status. AnswerBeforeStart reads the raw arguments and the environment first; NoDisplayExit then
// swaps in a message handler while Qt opens the display; RefuseLeftOver last rejects what Qt did
// not take. The handler is a plain function, so it shares previousHandler and held with
// NoDisplayExit as file-wide state, and only one NoDisplayExit may live at a time.
constexpr int kExitOk = 0;
constexpr int kExitNoDisplay = 1;
constexpr int kExitUsage = 64;

constexpr const char* kUsage = R"(Usage: quorvel [--help | --version] [QT OPTIONS]

Opens the main menu of the Quorvel mortgage calculator. The program takes no configuration
from its command line; Qt's own options apply, for example -platform offscreen or
-display :1.

  --help       show this text
  --version    show the version
)";

bool Set(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return value != nullptr && *value != '\0';
}

// Whether Qt has a display to open: a platform named on the command line or in
// QT_QPA_PLATFORM, or an X or Wayland display to connect to.
bool DisplayNamed(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Only the switch is looked for; whether the platform named after it can be loaded is left
        // to Qt.
        if (arg == "-platform" || arg == "--platform") {
            return true;
        }
    }
    return Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

QtMessageHandler previousHandler = nullptr;

// What the platform plugin said while it started, held back until it is known whether the
// start failed: then its first word says why, else every word goes on as usual.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> held;

void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The category may be null, and a string_view must not be built from a null pointer.
    const std::string_view category = context.category ? context.category : "";
    // Tested before the category, so that a fatal message from the platform plugin ends the run
    // instead of being held.
    if (type == QtFatalMsg) {
        std::string line = "quorvel: cannot open a display";
        if (!held.empty()) {
            line += ": " + held.front().text.toStdString();
        }
        line += "\n";
        std::fputs(line.c_str(), stderr);
        // _Exit runs no exit handlers or static destructors and need not flush streams, so the
        // line is flushed by hand.
        std::fflush(stderr);
        std::_Exit(kExitNoDisplay);
    }
    // The prefix also takes in subcategories such as qt.qpa.plugin.
    if (category.starts_with("qt.qpa")) {
        held.push_back({type, std::string(category), message});
        return;
    }
    if (previousHandler) {
        previousHandler(type, context, message);
    }
}

} // namespace

NoDisplayExit::NoDisplayExit() {
    previousHandler = qInstallMessageHandler(OnStartMessage);
}

NoDisplayExit::~NoDisplayExit() {
    // The old handler must be back before the replay: otherwise the held messages would return to
    // OnStartMessage and be appended to held while this loop walks it.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

std::optional<int> AnswerBeforeStart(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Answered before the display check, so help and version work without a display. The first
        // match wins: "--version --help" prints the version.
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return kExitOk;
        }
        if (arg == "--version") {
            out << "quorvel " << core::kVersion << "\n";
            return kExitOk;
        }
    }
    if (!DisplayNamed(argc, argv)) {
        err << "quorvel: no display to open the windows on (DISPLAY and WAYLAND_DISPLAY are "
               "not set)\n";
        return kExitNoDisplay;
    }
    return std::nullopt;
}

std::optional<int> RefuseLeftOver(const QStringList& arguments, std::ostream& err) {
    // The first entry is the program's name, so a size of 1 means nothing is left over. With more,
    // only the first leftover is reported.
    if (arguments.size() <= 1) {
        return std::nullopt;
    }
    err << "quorvel: unknown argument '" << arguments.at(1).toStdString()
        << "'. Try 'quorvel --help'.\n";
    return kExitUsage;
}

} // namespace shell
