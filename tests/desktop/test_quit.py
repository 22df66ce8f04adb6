# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
"""Quitting asks "Are you sure?" first, however the user asks to close the main window (Quit,
or the desktop's close request for the title bar's close box); a further close request while
the question is open changes nothing; No leaves the main menu shown and usable; Yes ends the
run with status 0."""

import sys
import unittest

import desktop
from desktop import MAIN_CAPTION, click, key

APP = sys.argv.pop(1)


class Quitting(unittest.TestCase):
    def setUp(self):
        self.app = desktop.Application(APP)
        self.addCleanup(self.app.stop)
        self.menu = self.app.wait_active(MAIN_CAPTION)

    def captions(self):
        return sorted(self.app.windows().values())

    def ask(self, how):
        """Asks to close the main window by `how` and waits for the one question."""
        if how == "Quit":
            key("alt+q")
        else:
            desktop.send_delete_window(self.menu)
        self.app.wait_active("Confirm")

    def closeRequestsWhileAsking(self):
        # Two more close requests, then an answer: the answer is read after both requests, so
        # once the question has gone they have had whatever effect they have.
        desktop.send_delete_window(self.menu)
        desktop.send_delete_window(self.menu)

    def test_no_keeps_the_main_menu_usable(self):
        for how in ("Quit", "close request"):
            with self.subTest(asked_by=how):
                self.ask(how)
                self.closeRequestsWhileAsking()
                self.assertEqual(self.captions(), sorted([MAIN_CAPTION, "Confirm"]))
                key("n")
                self.app.wait_gone("Confirm")
                self.assertTrue(self.app.running())
                self.assertEqual(self.captions(), [MAIN_CAPTION])
                desktop.screenshot(f"after-no-{how.replace(' ', '-')}")
                # The menu still answers: its keyboard is back, New Mortgage opens a window.
                self.app.wait_active(MAIN_CAPTION)
                key("alt+n")
                form1 = self.app.window("Computing a New Mortgage")
                desktop.send_delete_window(form1)
                self.app.wait_gone("Computing a New Mortgage")
                click(self.menu, 4, 4)
                self.app.wait_active(MAIN_CAPTION)

    def test_yes_ends_the_run_with_status_0(self):
        for how in ("Quit", "close request"):
            with self.subTest(asked_by=how):
                if not self.app.running():
                    self.app = desktop.Application(APP)
                    self.addCleanup(self.app.stop)
                    self.menu = self.app.wait_active(MAIN_CAPTION)
                key("alt+n")  # a secondary window open beside the menu goes with it
                self.app.window("Computing a New Mortgage")
                click(self.menu, 4, 4)
                self.app.wait_active(MAIN_CAPTION)
                self.ask(how)
                self.closeRequestsWhileAsking()
                key("y")
                self.assertEqual(self.app.exit_status(), 0)


if __name__ == "__main__":
    unittest.main()
