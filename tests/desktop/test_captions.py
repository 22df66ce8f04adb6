# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
"""Every window and message box carries exactly its own caption in the title bar, in both
the modern (_NET_WM_NAME) and the old (WM_NAME) property, with nothing appended; the desktop
still finds the program by its desktop-file name."""

import sys
import unittest

import desktop
from desktop import key, type_text, click

APP = sys.argv.pop(1)


class Captions(unittest.TestCase):
    def setUp(self):
        self.app = desktop.Application(APP)
        self.addCleanup(self.app.stop)

    def assertCaption(self, caption):
        window = self.app.window(caption)
        with self.subTest(caption=caption):
            self.assertEqual(desktop.text_property(window, "_NET_WM_NAME"), caption)
            self.assertEqual(desktop.text_property(window, "WM_NAME"), caption)
        return window

    def openFromMainMenu(self, menu, accelerator, caption):
        # A click on the menu's background makes it the active window again.
        click(menu, 4, 4)
        desktop.wait_until(lambda: desktop.focused_window() == menu, "the main menu's focus")
        key(accelerator)
        window = self.assertCaption(caption)
        desktop.send_delete_window(window)
        self.app.wait_gone(caption)

    def test_every_window_and_box(self):
        menu = self.assertCaption(desktop.MAIN_CAPTION)
        # The desktop's entry names the program by its window class.
        self.assertEqual(desktop.run("xprop", "-notype", "-id", str(menu), "WM_CLASS").strip(),
                         'WM_CLASS = "quorvel", "Quorvel"')
        for accelerator, caption in [("alt+r", "Refinance an Existing Mortgage"),
                                     ("alt+p", "Paying Off an Existing Mortgage"),
                                     ("alt+a", "About")]:
            self.openFromMainMenu(menu, accelerator, caption)

        # The new-mortgage window, its schedules, its error box and the fault box.
        click(menu, 4, 4)
        desktop.wait_until(lambda: desktop.focused_window() == menu, "the main menu's focus")
        key("alt+n")
        form1 = self.assertCaption("Computing a New Mortgage")
        self.app.wait_active("Computing a New Mortgage")
        click(form1, 200, 55)  # the payment is the quantity to find
        key("Return")  # Compute with nothing typed
        error = self.assertCaption("Error")
        key("Return")
        self.app.wait_gone("Error")
        self.app.wait_active("Computing a New Mortgage")
        click(form1, 370, 86)  # Edit2
        type_text("100000\t0\t30")
        key("Return")  # an interest rate of 0: the fault box
        self.assertCaption("Quorvel")
        key("Return")
        self.app.wait_gone("Quorvel")
        self.app.wait_active("Computing a New Mortgage")
        click(form1, 370, 123)  # Edit3
        key("ctrl+a")
        type_text("8.5")
        key("Return")
        key("alt+t")
        self.assertCaption("Amortization Table")
        click(form1, 4, 4)
        desktop.wait_until(lambda: desktop.focused_window() == form1, "the window's focus")
        key("alt+b")
        self.assertCaption("Bi-Weekly Payment Results")
        desktop.screenshot("captions")

        # The question before quitting.
        click(menu, 4, 4)
        desktop.wait_until(lambda: desktop.focused_window() == menu, "the main menu's focus")
        key("alt+q")
        self.assertCaption("Confirm")
        del error


if __name__ == "__main__":
    unittest.main()
