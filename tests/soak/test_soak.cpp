// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// A seeded random walk of user actions over every window, those opened on first use too
// (Extra Payments, Loan Costs, the charts, Break-Even): clicks, typing any characters, Enter, Exit,
// close boxes, activation switches, Print, and the context menus (Save Report as PDF, Export CSV,
// Show Chart). After each action the application must still answer, no window may be lost,
// and every text the program wrote must be one the rules can produce; the walk must reach
// every window. QUORVEL_SOAK_SEED and QUORVEL_SOAK_ACTIONS replay or lengthen a walk.
#include "new_mortgage/new_mortgage_window.h"
#include "refinance/refinance_window.h"
#include "schedules/amortization_window.h"
#include "shell/application.h"
#include "shell/main_menu_window.h"
#include "tests/support/sample_loans.h"
#include "toolkit/form.h"
#include "toolkit/message_dlg.h"
#include "toolkit/print_dialog.h"
#include "toolkit/save_file_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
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

// A schedule line: the row number in 3, then four figures of 11 with 2 decimals (five with
// the extra payment, seven in the lender's schedule of Loan Costs), each wider when it needs
// to be.
bool IsScheduleLine(const QString& line) {
    static const QRegularExpression format(
        QStringLiteral("^[ 0-9]{3,}( *-?[0-9]+\\.[0-9]{2}){4,7}$"));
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

// The windows on screen: the seven and those opened from them, but no menu or tooltip.
QList<QWidget*> VisibleWindows() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && (type == Qt::Window || type == Qt::Dialog)) {
            windows << widget;
        }
    }
    return windows;
}

// The controls of `window` with a context menu of their own (the schedule lists).
QList<QWidget*> MenuOwners(QWidget* window) {
    QList<QWidget*> owners;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->contextMenuPolicy() == Qt::CustomContextMenu) {
            owners << widget;
        }
    }
    return owners;
}

QList<QAction*> Choosable(const QList<QAction*>& actions) {
    QList<QAction*> usable;
    for (QAction* action : actions) {
        if (action->isEnabled() && action->isVisible() && !action->isSeparator() &&
            !action->menu()) {
            usable << action;
        }
    }
    return usable;
}

// Of the windows on screen with a context menu, one at random: the menu of one of its lists,
// opened as a right click does, or the window's own (Save Report as PDF, Break-Even...).
// Returns what the menu offers.
QList<QAction*> ContextActions(const QList<QWidget*>& visible, QRandomGenerator& random) {
    QList<QWidget*> withMenus;
    for (QWidget* window : visible) {
        if (!MenuOwners(window).isEmpty() || !Choosable(window->actions()).isEmpty()) {
            withMenus << window;
        }
    }
    if (withMenus.isEmpty()) {
        return {};
    }
    QWidget* window = withMenus[random.bounded(static_cast<int>(withMenus.size()))];
    const QList<QWidget*> owners = MenuOwners(window);
    if (owners.isEmpty() || random.bounded(4) == 0) {
        return Choosable(window->actions());
    }
    QWidget* target = owners[random.bounded(static_cast<int>(owners.size()))];
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) {
        target = area->viewport();
    }
    const QPoint at(random.bounded(std::max(1, target->width())),
                    random.bounded(std::max(1, target->height())));
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &rightClick);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return {};
    }
    const QList<QAction*> offered = Choosable(menu->actions());
    menu->hide();
    return offered;
}

// Shows `window` and types a sample loan into its boxes, then Compute, as a user who knows
// the figures: the walk's own typing rarely makes a Compute succeed, which the schedules, the
// reports and Break-Even wait for.
void ComputeSample(toolkit::TForm* window,
                   const std::vector<std::pair<const char*, const char*>>& boxes,
                   const char* compute, const char* choice = nullptr) {
    window->Show();
    if (choice != nullptr) {
        window->findChild<QAbstractButton*>(QLatin1String(choice))->click();
    }
    for (const auto& [name, text] : boxes) {
        auto* edit = window->findChild<QLineEdit*>(QLatin1String(name));
        edit->clear();
        TypeInto(edit, QString::fromLatin1(text));
    }
    window->findChild<QAbstractButton*>(QLatin1String(compute))->click();
}

// The two sample loans a user who knows the figures computes.
void ComputeSampleNewMortgage(shell::Application& app) {
    const sample_loans::NewMortgage& loan = sample_loans::kEightPercentThirtyYears;
    ComputeSample(app.Form1, {{"Edit2", loan.amount}, {"Edit3", loan.rate}, {"Edit4", loan.life}},
                  "Button8", "RadioButton1");
}

void ComputeSampleRefinance(shell::Application& app) {
    const auto& typed = sample_loans::kNineIntoSeven.typed;
    ComputeSample(app.Form4,
                  {{"Edit1", typed[0]},
                   {"Edit2", typed[1]},
                   {"Edit3", typed[2]},
                   {"Edit4", typed[3]},
                   {"Edit5", typed[4]},
                   {"Edit6", typed[5]},
                   {"Edit7", typed[6]},
                   {"Edit13", typed[7]}},
                  "Button1");
}

// Triggers the command `text` of `window`'s menus, as a user who picks it does.
void Give(QWidget* window, const QString& text) {
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->text() == text && action->isEnabled()) {
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no command '%1' in %2").arg(text, window->windowTitle())));
}

// Before the walk, a tour: every window that another one opens, through the command a user
// gives, so that each is on screen and in the walk's reach whatever course the walk takes.
void OpenEveryWindow(shell::Application& app) {
    ComputeSampleNewMortgage(app);
    app.Form1->findChild<QAbstractButton*>("Button5")->click(); // the Amortization Table
    for (const char* command : {"Extra Payments...", "Show Chart...", "Loan Costs..."}) {
        Give(app.Form2, QString::fromLatin1(command));
    }
    app.Form1->findChild<QAbstractButton*>("Button1")->click(); // the bi-weekly payments
    ComputeSampleRefinance(app);
    Give(app.Form4, QStringLiteral("Break-Even..."));
    QCoreApplication::processEvents();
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

        // Save Report as PDF and Export CSV answer their dialog with a scratch file, or cancel.
        QSet<QString> savedKinds;
        int saved = 0;
        const toolkit::ScopedSaveFileHandler saveAnswers([&](const QString& suggested) {
            if (random.bounded(4) == 0) {
                return QString();
            }
            savedKinds << suggested.section(QLatin1Char('.'), -1);
            return scratch.filePath(QStringLiteral("saved-%1-%2").arg(saved++ % 4).arg(suggested));
        });

        shell::Application app;
        app.Form3->Show();
        QList<QPointer<QWidget>> windows;
        for (toolkit::TForm* window : app.Windows()) {
            windows << window;
        }
        QWidget* form1 = app.Windows()[1];
        QSet<QString> reached; // the captions of the windows the tour and the walk acted on
        OpenEveryWindow(app);
        if (QTest::currentTestFailed()) {
            return;
        }
        for (QWidget* window : VisibleWindows()) {
            reached << window->windowTitle().section(QStringLiteral(" - "), 0, 0);
        }

        for (int step = 0; step < actions; ++step) {
            const QList<QWidget*> visible = VisibleWindows();
            QVERIFY2(!visible.isEmpty(), "no window left on screen");
            QWidget* window = visible[random.bounded(static_cast<int>(visible.size()))];
            reached << window->windowTitle().section(QStringLiteral(" - "), 0, 0);
            const int action = random.bounded(100);
            if (action < 40) {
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
            } else if (action < 75) {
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
            } else if (action < 83) {
                window->activateWindow();
                QEvent activate(QEvent::WindowActivate);
                QApplication::sendEvent(window, &activate);
            } else if (action < 88) {
                window->close();
            } else if (action < 95) {
                const QList<QAction*> offered = ContextActions(visible, random);
                if (!offered.isEmpty()) {
                    QAction* chosen = offered[random.bounded(static_cast<int>(offered.size()))];
                    chosen->trigger();
                }
            } else if (action < 97) {
                if (random.bounded(2) == 0) {
                    ComputeSampleNewMortgage(app);
                    // Then one of the schedules it opens.
                    const char* schedule = random.bounded(2) ? "Button5" : "Button1";
                    app.Form1->findChild<QAbstractButton*>(schedule)->click();
                } else {
                    ComputeSampleRefinance(app);
                }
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
            for (QWidget* w : VisibleWindows()) {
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
        qInfo("%d boxes shown, %d quits refused, %d reports printed, %d files saved", boxes,
              refusedQuits, printed, saved);
        QStringList names = reached.values();
        names.sort();
        qInfo("windows reached: %s", qPrintable(names.join(QStringLiteral(", "))));
        if (actions >= 10000) {
            for (const char* caption :
                 {"Extra Payments", "Balance Chart", "Refinance Break-Even", "Amortization Table",
                  "Bi-Weekly Payment Results", "Loan Costs"}) {
                QVERIFY2(reached.contains(QLatin1String(caption)), caption);
            }
            QVERIFY2(savedKinds.contains(QStringLiteral("pdf")), "no report saved as PDF");
            QVERIFY2(savedKinds.contains(QStringLiteral("csv")), "no table exported as CSV");
        }
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
