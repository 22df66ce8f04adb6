// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The application's command line, run as a user runs it: the built program in a child
// process, with and without a display.
#include "core/product.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answers_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("display"); // NAME=VALUE of a display, or nothing
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // the start of standard output
        QTest::addColumn<QString>("err"); // all of standard error

        // --help and --version need no display at all.
        QTest::newRow("help") << QStringList{"--help"} << QString() << 0
                              << "Usage: quorvel [--help | --version]"
                              << "";
        QTest::newRow("help after a Qt option")
            << QStringList{"-platform", "offscreen", "--help"} << QString() << 0 << "Usage: quorvel"
            << "";
        QTest::newRow("version") << QStringList{"--version"} << QString() << 0
                                 << QString("quorvel ") + core::kVersion + "\n"
                                 << "";
        QTest::newRow("no display")
            << QStringList{} << QString() << 1 << ""
            << "quorvel: no display to open the windows on (DISPLAY and WAYLAND_DISPLAY are not "
               "set)\n";
        QTest::newRow("a display no server answers")
            << QStringList{} << "DISPLAY=:98765" << 1 << ""
            << "quorvel: cannot open a display: could not connect to display :98765\n";
        // Qt takes its own options; what is left over is refused, before any window.
        QTest::newRow("unknown option, platform from the command line")
            << QStringList{"-platform", "offscreen", "--bogus"} << QString() << 64 << ""
            << "quorvel: unknown argument '--bogus'. Try 'quorvel --help'.\n";
        QTest::newRow("stray argument, platform from the environment")
            << QStringList{"loan.csv"} << "QT_QPA_PLATFORM=offscreen" << 64 << ""
            << "quorvel: unknown argument 'loan.csv'. Try 'quorvel --help'.\n";
    }

    void answers() {
        QFETCH(QStringList, args);
        QFETCH(QString, display);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        // A desktop session's private runtime folder, which Qt looks for when it starts.
        QTemporaryDir runtime;
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        if (!display.isEmpty()) {
            environment.insert(display.section('=', 0, 0), display.section('=', 1));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUORVEL_APP), args);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        const QString stdoutText = QString::fromUtf8(program.readAllStandardOutput());
        QCOMPARE(program.exitCode(), status);
        QVERIFY2(out.isEmpty() ? stdoutText.isEmpty() : stdoutText.startsWith(out),
                 qPrintable(stdoutText));
        QVERIFY(out.isEmpty() || stdoutText.endsWith('\n'));
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), err);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
