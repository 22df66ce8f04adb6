// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QWidget;

namespace toolkit {

// The shortcuts of the menu commands that open a window of their own, shown beside them in the
// menus. One list, so that no key is given twice; each is a Ctrl+letter that no edit box takes
// for itself.
inline constexpr QKeyCombination kBreakEvenKey = Qt::CTRL | Qt::Key_B;
inline constexpr QKeyCombination kExtraPaymentsKey = Qt::CTRL | Qt::Key_E;
inline constexpr QKeyCombination kLoanCostsKey = Qt::CTRL | Qt::Key_L;
// Print... of the windows without a Print button: the charts.
inline constexpr QKeyCombination kPrintKey = Qt::CTRL | Qt::Key_P;

// From now on Shift+F10 opens the context menu of the control that has the keyboard, as the
// Menu key does, in every window of the program; a control without a menu of its own passes
// the request to its window. Installed once.
void InstallKeyboardMenus();

// The commands of a window's own context menu: its actions, where it shows them as its menu.
QList<QAction*> WindowCommands(const QWidget* window);

// Gives `action`, a command of `window`'s menu, the shortcut `key`: it works while the window
// is active and shows beside the command in every menu that holds it.
void SetCommandShortcut(QWidget* window, QAction* action, QKeyCombination key);

} // namespace toolkit
