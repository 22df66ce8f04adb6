// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// A seeded random walk of user actions over every window: clicks, typing any characters,
// Enter, Exit, close boxes, activation switches and Print. After each action the application
// must still answer, no window may be lost, and every text the program wrote must be one the
// rules can produce. QUORVEL_SOAK_SEED and QUORVEL_SOAK_ACTIONS replay or lengthen a walk.
#include "shell/application.h"
#include "shell/main_menu_window.h"
#include "toolkit/form.h"
#include "toolkit/message_dlg.h"
#include "toolkit/print_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Box texts that only the program writes, by window, and the form of their texts.
struct WrittenBox {
    const char* window;
    const char* box;
    const char* prefix; // written before the figure
};
constexpr WrittenBox kWrittenBoxes[] = {
    {"Form1", "Edit5", ""},  {"Form4", "Edit8", ""},  {"Form4", "Edit9", ""},
    {"Form4", "Edit10", ""}, {"Form4", "Edit11", ""}, {"Form4", "Edit12", "$ "},
    {"Form5", "Edit7", ""},  {"Form6", "Edit1", ""},  {"Form6", "Edit2", ""},
    {"Form6", "Edit3", ""},
};

// A figure as a box shows it: right-justified in 10 with 2 decimals, then cut to its first
// 20 characters. A figure too long for 20 keeps its sign and leading digits and loses its
// last decimals, its point, or more: 7.2e19 shows as 71999999999988637500. From 10^36 on a
// figure is written with an exponent, short enough to be kept whole: -1.2345678901234E+37.
bool IsBoxFigure(const QString& text, const QString& prefix) {
    static const QRegularExpression figure(QStringLiteral("^ *-?[0-9]+\\.[0-9]{2}$"));
    static const QRegularExpression cut(QStringLiteral("^-?[1-9][0-9]*(\\.[0-9]?)?$"));
    static const QRegularExpression exponent(
        QStringLiteral("^-?[1-9]\\.[0-9]+E\\+(3[6-9]|[4-9][0-9]|[1-9][0-9]{2,})$"));
    if (text.isEmpty()) {
        return true;
    }
    if (!text.startsWith(prefix)) {
        return false;
    }
    const QString number = text.mid(prefix.size());
    if (number.size() >= 10 && number.size() <= 20 &&
        (figure.match(number).hasMatch() || exponent.match(number).hasMatch())) {
        return true;
    }
    return number.size() == 20 && cut.match(number).hasMatch();
}

// A schedule line: the row number in 3, then four figures of 11 with 2 decimals, each wider
// when it needs to be.
bool IsScheduleLine(const QString& line) {
    static const QRegularExpression format(
        QStringLiteral("^[ 0-9]{3,}( *-?[0-9]+\\.[0-9]{2}){4}$"));
    return format.match(line).hasMatch();
}

QString RandomText(QRandomGenerator& random) {
    static const QString pieces[] = {
        "0", "1", "2", "5",  "7",   "9",  ".",   "-",    "+",     "e",    "E",      " ", ",",
        "$", "%", "a", "\t", "100", "30", "8.5", "1e39", "-1200", "99.9", "\u00e9", "50"};
    // Half the time a figure a user would type, so that Computes succeed and Print is reached.
    if (random.bounded(2) == 0) {
        static const char* figures[] = {"8.5",   "100000", "30",   "768.91", "7",
                                        "80000", "804.62", "2000", "28",     "20",
                                        "1000",  "12",     "1",    "0",      "15"};
        return QString::fromLatin1(figures[random.bounded(static_cast<int>(std::size(figures)))]);
    }
    QString text;
    const int length = random.bounded(6);
    for (int i = 0; i < length; ++i) {
        text += pieces[random.bounded(static_cast<int>(std::size(pieces)))];
    }
    return text;
}

// Types each character as a key press; characters beyond ASCII arrive as text of an unknown key.
void TypeInto(QLineEdit* edit, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(edit, static_cast<char>(c.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    }
}

template <class T> QList<T*> Usable(QWidget* window) {
    QList<T*> usable;
    for (T* widget : window->findChildren<T*>()) {
        if (widget->isVisible() && widget->isEnabled()) {
            usable << widget;
        }
    }
    return usable;
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shell::InitToolkit(); }

    void randomWalkKeepsTheApplicationWhole() {
        const quint32 seed = qEnvironmentVariableIsSet("QUORVEL_SOAK_SEED")
                                 ? qEnvironmentVariable("QUORVEL_SOAK_SEED").toUInt()
                                 : 20261222u;
        const int actions = qEnvironmentVariableIsSet("QUORVEL_SOAK_ACTIONS")
                                ? qEnvironmentVariable("QUORVEL_SOAK_ACTIONS").toInt()
                                : 10000;
        qInfo("soak seed %u, %d actions", seed, actions);
        QRandomGenerator random(seed);

        int boxes = 0;
        int refusedQuits = 0;
        const toolkit::ScopedDialogHandler boxAnswers([&](const toolkit::DialogShown& shown) {
            ++boxes;
            if (shown.type == toolkit::mtConfirmation) {
                ++refusedQuits; // the walk never ends the run
                return toolkit::mrNo;
            }
            return toolkit::mrOk;
        });

        // Print answers the dialog at random: cancel, or print to a scratch PDF file.
        QTemporaryDir scratch;
        int printed = 0;
        const toolkit::ScopedPrintDialogHandler printAnswers([&](const toolkit::PrintDialogShown&) {
            toolkit::PrintDialogAnswer answer;
            if (random.bounded(2) == 0) {
                answer.confirmed = true;
                answer.pdfFile =
                    scratch.filePath(QStringLiteral("report-%1.pdf").arg(printed++ % 4));
            }
            return answer;
        });

        shell::Application app;
        app.Form3->Show();
        QList<QPointer<QWidget>> windows;
        for (toolkit::TForm* window : app.Windows()) {
            windows << window;
        }
        QWidget* form1 = app.Windows()[1];

        for (int step = 0; step < actions; ++step) {
            QList<QWidget*> visible;
            for (const QPointer<QWidget>& window : windows) {
                if (window && window->isVisible()) {
                    visible << window;
                }
            }
            QVERIFY2(!visible.isEmpty(), "no window left on screen");
            QWidget* window = visible[random.bounded(static_cast<int>(visible.size()))];
            const int action = random.bounded(100);
            if (action < 45) {
                const auto buttons = Usable<QAbstractButton>(window);
                if (!buttons.isEmpty()) {
                    QAbstractButton* button =
                        buttons[random.bounded(static_cast<int>(buttons.size()))];
                    if (auto* radio = qobject_cast<QRadioButton*>(button)) {
                        radio->click();
                    } else {
                        button->click();
                    }
                }
            } else if (action < 80) {
                QList<QLineEdit*> edits;
                for (QLineEdit* edit : Usable<QLineEdit>(window)) {
                    if (!edit->isReadOnly()) {
                        edits << edit;
                    }
                }
                if (!edits.isEmpty()) {
                    QLineEdit* edit = edits[random.bounded(static_cast<int>(edits.size()))];
                    if (random.bounded(3) == 0) {
                        edit->clear();
                    }
                    TypeInto(edit, RandomText(random));
                    if (random.bounded(4) == 0) {
                        QTest::keyClick(edit, Qt::Key_Return);
                    }
                }
            } else if (action < 88) {
                window->activateWindow();
                QEvent activate(QEvent::WindowActivate);
                QApplication::sendEvent(window, &activate);
            } else if (action < 94) {
                window->close();
            } else {
                // Show a window that is hidden, as its opener would.
                app.Form3->Button1->click();
                if (random.bounded(2) == 0) {
                    QWidget* opener = form1;
                    const char* name = random.bounded(2) ? "Button5" : "Button1";
                    if (auto* button = opener->findChild<QAbstractButton*>(name);
                        button && button->isEnabled()) {
                        button->click();
                    }
                }
            }
            QCoreApplication::processEvents();

            for (const QPointer<QWidget>& w : windows) {
                QVERIFY2(w,
                         qPrintable(QStringLiteral("a window was destroyed at step %1").arg(step)));
            }
            QVERIFY2(app.Form3->isVisible(),
                     qPrintable(QStringLiteral("main menu gone at step %1").arg(step)));
            for (const WrittenBox& written : kWrittenBoxes) {
                QWidget* owner = nullptr;
                for (const QPointer<QWidget>& w : windows) {
                    if (w->objectName() == QLatin1String(written.window)) {
                        owner = w;
                    }
                }
                auto* box =
                    owner ? owner->findChild<QLineEdit*>(QLatin1String(written.box)) : nullptr;
                if (box) {
                    QVERIFY2(IsBoxFigure(box->text(), QString::fromLatin1(written.prefix)),
                             qPrintable(QStringLiteral("step %1: %2.%3 shows '%4'")
                                            .arg(step)
                                            .arg(written.window, written.box, box->text())));
                }
            }
            for (const QPointer<QWidget>& w : windows) {
                for (QListWidget* list : w->findChildren<QListWidget*>()) {
                    for (int row = 0; row < list->count(); row += std::max(1, list->count() / 7)) {
                        QVERIFY2(IsScheduleLine(list->item(row)->text()),
                                 qPrintable(QStringLiteral("step %1: line '%2'")
                                                .arg(step)
                                                .arg(list->item(row)->text())));
                    }
                }
            }
        }
        qInfo("%d boxes shown, %d quits refused, %d reports printed", boxes, refusedQuits, printed);
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
