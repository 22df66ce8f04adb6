# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
"""The context menus as a screen reader reads them over the accessibility bus: every time a
menu opens, each of its entries has its name, its role, its enabled state and its shortcut,
whether the menu opens by a right click, the Menu key or Shift+F10, and in a box the box's
own entries come first, the window's commands below them."""

import sys
import unittest

import pyatspi

import desktop
from desktop import MAIN_CAPTION, click, key

APP = sys.argv.pop(1)

FORM1 = "Computing a New Mortgage"
FORM2 = "Amortization Table"
FORM4 = "Refinance an Existing Mortgage"

# Name, enabled, shortcut: the refinance window's menu before a Compute, the table's after one.
REFINANCE_MENU = [("Break-Even...", False, "Ctrl+B"),
                  ("Save Report as PDF...", False, "Ctrl+Shift+S")]
TABLE_MENU = [("Copy Table", True, ""), ("Export CSV...", True, ""), ("Show Chart...", True, ""),
              ("Extra Payments...", True, "Ctrl+E"), ("Loan Costs...", True, "Ctrl+L"),
              ("Save Report as PDF...", True, "Ctrl+Shift+S")]
CHART_MENU = [("Print...", True, "Ctrl+P"), ("Save Report as PDF...", True, "Ctrl+Shift+S"),
              ("Extra Payments...", True, "Ctrl+E")]


class MenuWatcher:
    """The menus the program shows, as the bus announces them."""

    def __init__(self):
        self.menus = []
        pyatspi.Registry.registerEventListener(self.on_event, "object:state-changed:showing")

    def on_event(self, event):
        try:
            if event.detail1 and event.source.getRoleName() == "popup menu":
                self.menus.append(event.source)
        except Exception:  # gone meanwhile
            pass

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.on_event, "object:state-changed:showing")


def entry(node):
    """An entry as a screen reader reads it (its role must be a menu entry's)."""
    if node is None:
        return None
    try:
        action = node.queryAction()
        shortcut = action.getKeyBinding(0) if action.nActions else ""
        return (node.getRoleName(), node.name, node.getState().contains(pyatspi.STATE_ENABLED),
                shortcut)
    except Exception as error:  # an entry the program no longer knows
        return repr(error)


class ContextMenus(unittest.TestCase):
    def setUp(self):
        self.app = desktop.Application(APP)
        self.addCleanup(self.app.stop)
        self.root = desktop.accessible_application(self.app.process.pid)
        self.menu = self.app.wait_active(MAIN_CAPTION)
        self.watcher = MenuWatcher()
        self.addCleanup(self.watcher.close)

    def read_menu(self, how, *opening):
        """Opens a menu (a right click at a window's point, or keys) and reads its entries."""
        known = len(self.watcher.menus)
        if opening[0] == "click":
            _, window, x, y = opening
            desktop.run("xdotool", "mousemove", "--window", str(window), str(x), str(y),
                        "click", "3")
        else:
            key(*opening)
        menu = desktop.wait_until(
            lambda: self.watcher.menus[-1] if len(self.watcher.menus) > known else None,
            f"a menu opened by {how}")
        entries = [entry(menu.getChildAtIndex(i)) for i in range(menu.childCount)]
        desktop.screenshot("menu-" + how.replace(" ", "-"))
        key("Escape")
        self.app.wait_gone("Quorvel")
        return [e for e in entries if not (isinstance(e, tuple) and e[0] == "separator")]

    def assertMenu(self, entries, expected, how):
        with self.subTest(menu=how):
            self.assertEqual(entries, [("menu item", *e) for e in expected])

    def test_entries_are_read_every_time_a_menu_opens(self):
        key("alt+r")
        form4 = self.app.wait_active(FORM4)
        # The same menu three times: a right click on the window, the Menu key and Shift+F10
        # with the keyboard on Compute.
        self.assertMenu(self.read_menu("right click", "click", form4, 30, 232), REFINANCE_MENU,
                        "refinance, right click")
        key(*["Tab"] * 7)  # from the first box to Compute
        self.assertMenu(self.read_menu("Menu key", "Menu"), REFINANCE_MENU, "refinance, Menu key")
        self.assertMenu(self.read_menu("Shift+F10", "shift+F10"), REFINANCE_MENU,
                        "refinance, Shift+F10")

        # Another window's: the table's list, after a Compute of the new mortgage.
        key("alt+e")
        self.app.wait_gone(FORM4)
        click(self.menu, 4, 4)
        self.app.wait_active(MAIN_CAPTION)
        form1 = self.app.type_new_mortgage()
        key("Return")
        key("alt+t")
        self.app.wait_active(FORM2)
        table = desktop.accessible(desktop.accessible_window(self.root, FORM2), FORM2, "list")
        desktop.wait_until(lambda: table.childCount == 360, "the table")
        self.assertMenu(self.read_menu("the table's Shift+F10", "shift+F10"), TABLE_MENU,
                        "table, Shift+F10")
        # The table's chart, opened from that menu: its own menu with the same shortcut.
        known = len(self.watcher.menus)
        key("shift+F10")
        desktop.wait_until(lambda: len(self.watcher.menus) > known, "the table's menu")
        key("Down", "Down", "Down", "Return")  # Show Chart...
        self.app.wait_active("Balance Chart - Amortization Table")
        self.assertMenu(self.read_menu("the chart's Shift+F10", "shift+F10"), CHART_MENU,
                        "balance chart, Shift+F10")
        key("Escape")
        self.app.wait_active(FORM2)

        # A box's menu: its own entries, then the window's command.
        click(form1, 500, 10)
        self.app.wait_active(FORM1)
        key("shift+Tab", "shift+Tab")  # from Payment Table back past Compute to the life
        box_menu = self.read_menu("a box's Shift+F10", "shift+F10")
        with self.subTest(menu="a box's"):
            self.assertEqual(box_menu[0][:2], ("menu item", "Undo\tCtrl+Z"))
            self.assertEqual(box_menu[-1], ("menu item", "Save Report as PDF...", True,
                                            "Ctrl+Shift+S"))
            self.assertEqual(len(box_menu), len({e[1] for e in box_menu}))


if __name__ == "__main__":
    unittest.main()
