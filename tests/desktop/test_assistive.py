# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
"""The program as a screen reader finds it on the accessibility bus: the schedule lists tell a
listening client their lines as soon as they are filled (and that they went, when the window
closes), the chart window says in words what it draws, and the hidden labels that only carry
the report fonts are not there to be read."""

import sys
import unittest

import pyatspi

import desktop
from desktop import MAIN_CAPTION, click, key, type_text

APP = sys.argv.pop(1)

FORM1 = "Computing a New Mortgage"
FORM2 = "Amortization Table"
# 100 000 at 8.5 % for 30 years: the payment is 768.91; month 1 pays 100 000 x 0.085 / 12 =
# 708.33 of interest and 768.91 - 708.33 = 60.58 of principal.
MONTH_1 = "  1  100000.00      60.58     708.33   99939.42"


class ListWatcher:
    """Counts the lines the table's list announces as added."""

    def __init__(self):
        self.lines = 0
        pyatspi.Registry.registerEventListener(self.on_event, "object:children-changed:add")

    def on_event(self, event):
        try:
            if event.source is None or event.source.getRoleName() != "list":
                return
            if event.source.name != FORM2:
                return
        except Exception:
            return
        self.lines += 1

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.on_event, "object:children-changed")


class Assistive(unittest.TestCase):
    def setUp(self):
        self.app = desktop.Application(APP)
        self.addCleanup(self.app.stop)
        self.root = desktop.accessible_application(self.app.process.pid)
        self.menu = self.app.wait_active(MAIN_CAPTION)
        self.watcher = ListWatcher()
        self.addCleanup(self.watcher.close)

    def computePayment(self, life):
        key("alt+n")
        form1 = self.app.wait_active(FORM1)
        click(form1, 200, 55)  # the payment is the quantity to find
        click(form1, 370, 86)  # Edit2
        key("ctrl+a")
        type_text("100000\t")
        key("ctrl+a")
        type_text("8.5\t")
        key("ctrl+a")
        type_text(f"{life}")
        key("Return")
        return form1

    def test_schedule_lines_are_announced_when_filled(self):
        form1 = self.computePayment(30)
        key("alt+t")
        self.app.wait_active(FORM2)
        # No key is pressed in the list: the events alone tell the client of all 360 lines.
        desktop.wait_until(lambda: self.watcher.lines == 360,
                           f"360 lines announced (known: {self.watcher.lines})")
        table = desktop.accessible(desktop.accessible_window(self.root, FORM2), FORM2, "list")
        self.assertEqual(table.childCount, 360)
        self.assertEqual(table.getChildAtIndex(0).name, MONTH_1)

        # Exit empties the list; the next showing announces the next table, of 15 years.
        key("alt+e")
        self.app.wait_gone(FORM2)
        self.watcher.lines = 0
        click(form1, 4, 4)
        self.app.wait_active(FORM1)
        click(form1, 370, 160)  # Edit4
        key("ctrl+a")
        type_text("15")
        key("Return")
        key("alt+t")
        self.app.wait_active(FORM2)
        desktop.wait_until(lambda: self.watcher.lines == 180,
                           f"180 lines announced (known: {self.watcher.lines})")
        self.assertEqual(table.childCount, 180)

    def test_the_chart_says_what_it_draws(self):
        self.computePayment(30)
        key("alt+t")
        self.app.wait_active(FORM2)
        table = desktop.accessible(desktop.accessible_window(self.root, FORM2), FORM2, "list")
        desktop.wait_until(lambda: table.childCount == 360, "the table")
        window1 = desktop.accessible_window(self.root, FORM1)
        total = desktop.accessible(window1, "Sum of all Payments", "text").queryText()
        payments = round(float(total.getText(0, -1)) * 100)
        # The list's menu (Shift+F10), a popup the platform names after the program; its third
        # entry: Show Chart...
        key("shift+F10")
        self.app.window("Quorvel")
        key("Down", "Down", "Down", "Return")
        caption = "Balance Chart - Amortization Table"
        self.app.window(caption)
        chart = desktop.accessible_window(self.root, caption)
        self.assertEqual(chart.name, caption)
        # The interest of the whole table is what its payments add up to, less the loan.
        interest = payments - 100000 * 100
        self.assertEqual(chart.description,
                         "A loan of $100000.00 paid off in month 360 (30.00 years), with total "
                         f"interest of ${interest // 100}.{interest % 100:02d}.")
        desktop.screenshot("balance-chart")

    def test_font_labels_are_not_read(self):
        self.computePayment(30)
        key("alt+t")
        self.app.wait_active(FORM2)
        form1 = self.app.window(FORM1)
        click(form1, 4, 4)
        self.app.wait_active(FORM1)
        key("alt+b")
        self.app.wait_active("Bi-Weekly Payment Results")
        # The refinance window, opened last, covers the menu's corner.
        for accelerator, caption in [("alt+p", "Paying Off an Existing Mortgage"),
                                     ("alt+r", "Refinance an Existing Mortgage")]:
            click(self.menu, 4, 4)
            self.app.wait_active(MAIN_CAPTION)
            key(accelerator)
            self.app.wait_active(caption)
        for caption in [FORM1, FORM2, "Bi-Weekly Payment Results",
                        "Refinance an Existing Mortgage", "Paying Off an Existing Mortgage"]:
            with self.subTest(window=caption):
                window = desktop.accessible_window(self.root, caption)
                nodes = list(desktop.descendants(window))
                labels = [n.name for n in nodes if n.getRoleName() == "label"]
                self.assertNotIn("", labels)
                self.assertFalse([name for name in labels if name.endswith(" font")])
                self.assertTrue(labels)  # the window's own captions are still read
        # The aqua bars of the new-mortgage window stay as they were.
        window = desktop.accessible_window(self.root, FORM1)
        frames = [n for n in desktop.descendants(window) if n.getRoleName() == "frame"]
        self.assertEqual(len(frames), 3)


if __name__ == "__main__":
    unittest.main()
