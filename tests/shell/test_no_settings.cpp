// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// The program keeps no settings: the real Export CSV dialog, cancelled or answered, leaves no
// file in the user's configuration folder.
#include "schedules/amortization_window.h"
#include "shell/application.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Answers the next file dialog as soon as it is shown: cancels it, or chooses `path`.
void AnswerFileDialog(const QString& path, bool& answered) {
    QTimer::singleShot(50, [path, &answered] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            AnswerFileDialog(path, answered);
            return;
        }
        answered = true;
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept(); // as the Save button does
        }
    });
}

QStringList FilesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << it.next();
    }
    return files;
}

} // namespace

class TestNoSettings : public QObject {
    Q_OBJECT

public:
    explicit TestNoSettings(const QString& home) : home_(home) {}

private slots:
    void initTestCase() { shell::InitToolkit(); }

    void fileDialogWritesNoSettings() {
        shell::Application app;
        app.Form2->Show();
        const QString csv = home_ + "/Documents/table.csv";
        QVERIFY(QDir().mkpath(home_ + "/Documents"));
        for (const QString& answer : {QString(), csv}) {
            bool answered = false;
            AnswerFileDialog(answer, answered);
            app.Form2->List().ExportCsv();
            QVERIFY(answered);
        }
        // The table, and nothing else: no settings beside it or under ~/.config.
        const QStringList files = FilesUnder(home_);
        QCOMPARE(files.size(), 1);
        QVERIFY2(files.front().startsWith(home_ + "/Documents/") && files.front().endsWith(".csv"),
                 qPrintable(files.join(' ')));
    }

private:
    QString home_;
};

// The user's folders point into a fresh folder before Qt reads them.
int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    QApplication app(argc, argv);
    TestNoSettings test(home.path());
    return QTest::qExec(&test, argc, argv);
}

#include "test_no_settings.moc"
