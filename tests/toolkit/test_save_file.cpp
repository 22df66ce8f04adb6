// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// Files the user saves are written whole or not at all, and a device is written, never
// replaced.
#include "tests/support/scratch_folder.h"
#include "toolkit/save_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList Entries(const QTemporaryDir& folder) {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

using test_support::FileSizeLimit;

} // namespace

class TestSaveFile : public QObject {
    Q_OBJECT

private slots:
    void replacesTheFileWhole() {
        QTemporaryDir folder;
        const QString path = folder.filePath("table.csv");
        Write(path, "old contents, longer than the new\n");
        QVERIFY(toolkit::SaveBytes(path, "new\n"));
        QCOMPARE(Contents(path), QByteArray("new\n"));
        QCOMPARE(Entries(folder), QStringList{"table.csv"});
    }

    // A disk that fills halfway through: the file keeps what it had, nothing else is left.
    void failedWriteKeepsTheOldFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath("table.csv");
        Write(path, "old\n");
        const QByteArray big(256 * 1024, 'x');
        bool saved = true;
        QString error;
        {
            FileSizeLimit limit(64 * 1024);
            saved = toolkit::SaveBytes(path, big, &error);
        }
        QVERIFY(!saved);
        QVERIFY(!error.isEmpty());
        QCOMPARE(Contents(path), QByteArray("old\n"));
        QCOMPARE(Entries(folder), QStringList{"table.csv"});
    }

    // A report stopped halfway is never committed.
    void uncommittedLeavesNothing() {
        QTemporaryDir folder;
        const QString path = folder.filePath("report.pdf");
        {
            toolkit::SaveFile file(path);
            QVERIFY(file.Open());
            QCOMPARE(file.Device().write("%PDF-1.4 half"), qint64(13));
        }
        QCOMPARE(Entries(folder), QStringList());
    }

    void missingFolderFails() {
        QTemporaryDir folder;
        const QString path = folder.filePath("no-such-folder/table.csv");
        QVERIFY(!toolkit::SaveBytes(path, "new\n"));
        QCOMPARE(Entries(folder), QStringList());
    }

    // /dev/full takes no byte. It is written in place and stays the device it is; a save
    // through a temporary file would replace it with a regular file, as root can.
    void deviceIsWrittenInPlace() {
        struct stat before {};
        QCOMPARE(stat("/dev/full", &before), 0);
        QVERIFY(S_ISCHR(before.st_mode));
        QString error;
        QVERIFY(!toolkit::SaveBytes("/dev/full", "new\n", &error));
        QVERIFY2(error.contains("space", Qt::CaseInsensitive), qPrintable(error));
        struct stat after {};
        QCOMPARE(stat("/dev/full", &after), 0);
        QVERIFY(S_ISCHR(after.st_mode));
        QCOMPARE(after.st_rdev, before.st_rdev);
        // /dev/null takes every byte: a device that can be written is.
        QVERIFY(toolkit::SaveBytes("/dev/null", "new\n"));
    }
};

QTEST_GUILESS_MAIN(TestSaveFile)
#include "test_save_file.moc"
