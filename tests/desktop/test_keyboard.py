# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
"""The keyboard as on every desktop: Enter presses the button that has the focus, and from a
box the window's default button; the About box closes by Enter and by Escape; the commands
that open windows from the context menus have their shortcuts, also from a box."""

import sys
import unittest

import desktop
from desktop import MAIN_CAPTION, click, key, type_text

APP = sys.argv.pop(1)

FORM1 = "Computing a New Mortgage"
FORM2 = "Amortization Table"
FORM4 = "Refinance an Existing Mortgage"


class Keyboard(unittest.TestCase):
    def setUp(self):
        self.app = desktop.Application(APP)
        self.addCleanup(self.app.stop)
        self.root = desktop.accessible_application(self.app.process.pid)
        self.menu = self.app.wait_active(MAIN_CAPTION)

    def open_table(self):
        """Computes 100 000 at 8.5 % for 30 years, types a new amount and presses Enter on
        Payment Table: the table opens, and nothing is computed."""
        form1 = self.app.type_new_mortgage()
        amount = desktop.accessible(desktop.accessible_window(self.root, FORM1),
                                    "Amount of Mortgage", "text").queryText()
        key("Return")  # from a box: Compute, the default button
        desktop.wait_until(lambda: amount.getText(0, -1).strip() == "100000.00", "the Compute")
        # A new amount, then Enter on Payment Table: the table opens, nothing is computed.
        click(form1, 370, 86)
        key("ctrl+a")
        type_text("80000")
        key("Tab", "Tab", "Tab", "Tab")  # Edit3, Edit4, Compute, Payment Table
        key("Return")
        self.app.wait_active(FORM2)
        self.assertEqual(amount.getText(0, -1), "80000")

    def test_enter_presses_the_focused_button(self):
        self.open_table()

    def test_the_about_box_closes_by_enter_and_escape(self):
        for closing in ["Return", "Escape"]:
            with self.subTest(about=closing):
                click(self.menu, 4, 4)
                self.app.wait_active(MAIN_CAPTION)
                key("alt+a")
                self.app.wait_active("About")
                key(closing)
                self.app.wait_gone("About")

    def test_shortcuts_open_the_windows_of_the_menus(self):
        # The table's Extra Payments...
        self.open_table()
        # The table's Loan Costs..., and Exit gives the keyboard back to the table.
        key("ctrl+l")
        self.app.wait_active("Loan Costs")
        key("alt+e")
        self.app.wait_active(FORM2)
        key("ctrl+e")
        self.app.wait_active("Extra Payments")
        # Break-Even..., with the keyboard in a box.
        click(self.menu, 4, 4)
        self.app.wait_active(MAIN_CAPTION)
        key("alt+r")
        form4 = self.app.wait_active(FORM4)
        click(form4, 250, 36)  # Edit1
        type_text("9\t7\t80000\t804.62\t80000\t2000\t30")
        key("Return")
        desktop.wait_until(lambda: desktop.pixel(form4, 350, 260) != "srgb(255,0,0)",
                           "the refinance's results")
        key("ctrl+b")
        desktop.wait_until(lambda: [c for c in self.app.windows().values() if "Break-Even" in c],
                           f"the break-even chart (shown: {self.app.windows()})")
        desktop.screenshot("break-even-by-shortcut")


if __name__ == "__main__":
    unittest.main()
