# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
"""A window the program shows becomes the active window by itself, also with no window manager
to focus it: the main menu at start, the window a button opens, the window a message box was
opened over once the box is answered. The schedule windows build their tables on that
activation, with no click into them; a table whose building faults shows the fault box once,
not again when the keyboard comes back from it. Enter presses only a default button: in the
tables, which have none, it does nothing."""

import sys
import unittest

import desktop
from desktop import MAIN_CAPTION, click, key, type_text

APP = sys.argv.pop(1)

# The list of both schedule windows: left, width and height; its top differs.
LIST = (19, 414, 211)

FORM1 = "Computing a New Mortgage"
FORM4 = "Refinance an Existing Mortgage"
RED = "srgb(255,0,0)"
SCHEDULES = [("alt+t", "Amortization Table", 54), ("alt+b", "Bi-Weekly Payment Results", 150)]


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
        form1 = self.computeNewMortgage()
        for accelerator, caption, list_top in SCHEDULES:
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

    def computeNewMortgage(self):
        form1 = self.app.type_new_mortgage()
        key("Return")
        return form1

    def test_a_fault_of_the_activation_is_shown_once(self):
        menu = self.app.wait_active(MAIN_CAPTION)
        form1 = self.computeNewMortgage()
        first = True
        for accelerator, caption, list_top in SCHEDULES:
            with self.subTest(window=caption):
                # The table of the good loan, open.
                self.activate(form1, FORM1)
                key("alt+c")
                key(accelerator)
                window = self.app.wait_active(caption)
                # A refinance whose current loan runs 32768 months (2730.60 years): more
                # months than a table counts.
                click(menu, 4, 4)
                self.app.wait_active(MAIN_CAPTION)
                key("alt+r")
                form4 = self.app.wait_active(FORM4)
                if first:
                    click(form4, 250, 36)  # Edit1
                    type_text("0.01\t1\t100000000\t3487.45\t1000\t0\t1")
                    click(form4, 376, 180)  # Edit13, the discount rate
                    key("ctrl+a")
                    type_text("0")
                    first = False
                key("Return")
                # Computed: the net present value's box is no longer red.
                desktop.wait_until(lambda: desktop.pixel(form4, 350, 260) != RED,
                                   "the refinance's results")
                key("alt+e")
                self.app.wait_gone(FORM4)
                # Activated, the open table faults: one box.
                click(window, 440, 5)
                box = self.app.window("Quorvel")
                desktop.screenshot("fault-box-" + caption.replace(" ", "-"))
                key("Return")
                # The keyboard comes back to the table, and the box does not: the new-mortgage
                # window takes the keyboard at a click, computes the good loan again, and the
                # table, activated anew, shows it.
                desktop.wait_until(lambda: box not in self.app.windows(), "the box to go")
                self.app.wait_active(caption)
                self.activate(form1, FORM1)
                # The accelerator puts the focus on Compute and presses it a moment later;
                # Enter presses it at once, before the click below.
                key("alt+c", "Return")
                self.activate(window, caption, 440, 5)
                desktop.wait_until(lambda: first_line_brightness(window, list_top) < 0.9,
                                   f"the first line of {caption}")
                self.assertNotIn("Quorvel", self.app.windows().values())
                key("alt+e")
                self.app.wait_gone(caption)

    def activate(self, window, caption, x=500, y=10):
        """A click into a window (where a window manager raises the window it clicks, the
        window's entry in a task bar), which must then have the keyboard: no box holds it."""
        if desktop.WINDOW_MANAGER == "none":
            click(window, x, y)
        else:
            desktop.run("xdotool", "windowactivate", str(window))
        desktop.wait_until(lambda: desktop.focused_window() == window,
                           f'"{caption}" to take the keyboard (shown: {self.app.windows()})',
                           timeout=10)


if __name__ == "__main__":
    unittest.main()
