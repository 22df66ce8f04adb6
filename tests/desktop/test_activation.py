# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
"""A window the program shows becomes the active window by itself, also with no window manager
to focus it: the main menu at start, the window a button opens, the window a message box was
opened over once the box is answered. The schedule windows build their tables on that
activation, with no click into them. Enter presses only a default button: in the tables,
which have none, it does nothing."""

import sys
import unittest

import desktop
from desktop import MAIN_CAPTION, click, key, type_text

APP = sys.argv.pop(1)

# The list of both schedule windows: left, width and height; its top differs.
LIST = (19, 414, 211)


def first_line_brightness(window, list_top):
    left, width, _ = LIST
    return desktop.brightness(window, left + 4, list_top + 3, width - 30, 14)


class Activation(unittest.TestCase):
    def setUp(self):
        self.app = desktop.Application(APP)
        self.addCleanup(self.app.stop)

    def test_shown_windows_take_the_keyboard_and_tables_build(self):
        # Nothing is clicked until the loan is typed.
        self.app.wait_active(MAIN_CAPTION)
        key("alt+n")
        form1 = self.app.wait_active("Computing a New Mortgage")
        click(form1, 200, 55)  # the payment is the quantity to find
        click(form1, 370, 86)  # Edit2
        type_text("100000\t8.5\t30")
        key("Return")
        for accelerator, caption, list_top in [("alt+t", "Amortization Table", 54),
                                               ("alt+b", "Bi-Weekly Payment Results", 150)]:
            with self.subTest(window=caption):
                key(accelerator)
                window = self.app.wait_active(caption)
                # The table is there without a click into the window: its first line darkens
                # the list's first row, white when empty.
                desktop.wait_until(lambda: first_line_brightness(window, list_top) < 0.9,
                                   f"the first line of {caption}")
                desktop.screenshot(caption.replace(" ", "-"))
                # Enter in the list presses nothing: the window stays. Giving Form1 the
                # keyboard by a click afterwards proves the Enter was handled first.
                key("Return")
                click(form1, 4, 4)
                self.app.wait_active("Computing a New Mortgage")
                self.assertIn(caption, self.app.windows().values())
                self.assertLess(first_line_brightness(window, list_top), 0.9)


if __name__ == "__main__":
    unittest.main()
