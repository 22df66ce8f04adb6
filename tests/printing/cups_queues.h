// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "pdf_reader.h"
#include "toolkit/print_dialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <algorithm>

// The tests' private CUPS daemon (scripts/with-test-services.sh): its PDF queues (cups-pdf's
// printer description, the daemon's own backend), what they write, and its commands.
namespace printing_test {

// The queue the daemon starts with.
inline const QString kQueue = "PDF";

// Where the daemon's queues write their PDFs.
inline QDir OutputFolder() {
    return QDir(qEnvironmentVariable("QUORVEL_CUPS_PDF_DIR"));
}

// The number of the newest job the queue `queue` had, 0 for none.
inline int LastJobOf(const QString& queue) {
    QProcess process;
    process.start("lpstat", {"-W", "all", "-o", queue});
    process.waitForFinished(30000);
    int last = 0;
    const QRegularExpression id("^" + QRegularExpression::escape(queue) + R"(-(\d+)\s)");
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        const QRegularExpressionMatch match = id.match(line);
        if (match.hasMatch()) {
            last = std::max(last, match.captured(1).toInt());
        }
    }
    return last;
}

// The PDF that the queue wrote for the newest job of `queue` (its name ends in "job_N.pdf"),
// written since `since`, once its size has stopped growing. Other tests print at the same time,
// so the newest file of the folder need not be this job's.
inline QString WaitForOutput(const QString& queue, const QDateTime& since) {
    const int job = LastJobOf(queue);
    if (job == 0) {
        return QString();
    }
    const QString pattern = QString("*job_%1.pdf").arg(job);
    qint64 size = -1;
    for (int tick = 0; tick < 150; ++tick) {
        const QFileInfoList files =
            OutputFolder().entryInfoList({pattern}, QDir::Files, QDir::Time);
        if (!files.isEmpty() && files.first().lastModified() >= since) {
            if (files.first().size() == size && size > 0) {
                return files.first().absoluteFilePath();
            }
            size = files.first().size();
        }
        QTest::qWait(100);
    }
    return QString();
}

// Runs one of the print service's commands (against the tests' private daemon).
inline bool Cups(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A second PDF queue, made for one test and removed after it. Its name carries the
// test process's id, since the same test may run twice at once (offscreen and on X).
struct ExtraQueue {
    explicit ExtraQueue(const QString& queue)
        : name(QString("%1-%2").arg(queue).arg(QCoreApplication::applicationPid())) {
        // pdftocairo keeps the text of the PDFs extractable, as on the daemon's own queue.
        ok = Cups("lpadmin", {"-p", name, "-v", qEnvironmentVariable("QUORVEL_CUPS_PDF_URI"), "-E",
                              "-P", qEnvironmentVariable("QUORVEL_CUPS_PDF_PPD"), "-o",
                              "pdftops-renderer-default=pdftocairo"});
    }
    ~ExtraQueue() { Cups("lpadmin", {"-x", name}); }
    ExtraQueue(const ExtraQueue&) = delete;
    ExtraQueue& operator=(const ExtraQueue&) = delete;
    QString name;
    bool ok = false;
};

// A print dialog's answer: `queue`, chosen after the print service's command `command` (a
// program and its arguments, to which the queue's name is added) has run, as when the queue is
// stopped or removed while the dialog is open.
inline auto ChooseQueueAfter(const QString& command, const QString& queue) {
    return [command, queue](const toolkit::PrintDialogShown&) {
        QStringList arguments = command.split(' ');
        const QString program = arguments.takeFirst();
        Cups(program, arguments << queue);
        return toolkit::PrintDialogAnswer{true, queue, QString()};
    };
}

// Every job the queue ever had, done or not.
inline QString JobsOf(const QString& queue) {
    QProcess process;
    process.start("lpstat", {"-W", "all", "-o", queue});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The words of the PDF's first page that make up a line beginning with `first`.
inline QList<printing_test::Word> LineStartingWith(const QString& pdf, const QString& first) {
    for (const printing_test::PrintedLine& line :
         printing_test::PrintedLines(printing_test::Words(pdf))) {
        if (line.page == 1 && line.words.first().text == first) {
            return line.words;
        }
    }
    return {};
}

} // namespace printing_test
