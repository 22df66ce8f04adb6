# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
"""The new-mortgage window's radio buttons choose the quantity to find however they are
selected: a click, the arrow keys, the accelerator, or the action a screen reader, voice
control or switch access calls over the accessibility bus. Each selection turns the chosen
box red and disabled and the three others white and enabled, and enables Compute."""

import sys
import unittest

import pyatspi

import desktop
from desktop import MAIN_CAPTION, click, key

APP = sys.argv.pop(1)

CAPTION = "Computing a New Mortgage"
QUANTITIES = ["Payment per Period", "Amount of Mortgage", "Interest Rate per Year",
              "Life of Mortgage (years)"]
# A point inside each box, clear of its text, in the window's client area.
BOX_POINTS = [(420, 41), (420, 78), (420, 115), (420, 153)]
RED = "srgb(255,0,0)"


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


class RadioButtons(unittest.TestCase):
    def setUp(self):
        self.app = desktop.Application(APP)
        self.addCleanup(self.app.stop)
        root = desktop.accessible_application(self.app.process.pid)
        self.app.wait_active(MAIN_CAPTION)
        key("alt+n")
        self.form = self.app.wait_active(CAPTION)
        window = desktop.accessible_window(root, CAPTION)
        self.radios = [desktop.accessible(window, q, "radio button") for q in QUANTITIES]
        self.boxes = [desktop.accessible(window, q, "text") for q in QUANTITIES]
        self.compute = desktop.accessible(window, "Compute", "push button")

    def state(self):
        """What the user sees: per box R (red) or W and + (enabled) or -, then Compute."""
        parts = []
        for box, (x, y) in zip(self.boxes, BOX_POINTS):
            colour = "R" if desktop.pixel(self.form, x, y) == RED else "W"
            parts.append(colour + ("+" if enabled(box) else "-"))
        return " ".join(parts) + " | C" + ("+" if enabled(self.compute) else "-")

    def assertChosen(self, n, how):
        expected = " ".join("R-" if i == n else "W+" for i in range(4)) + " | C+"
        with self.subTest(selected_by=how, quantity=QUANTITIES[n]):
            desktop.wait_until(lambda: self.radios[n].getState().contains(pyatspi.STATE_CHECKED),
                               f"{QUANTITIES[n]} to be selected by {how}")
            desktop.wait_until(lambda: self.state() == expected,
                               f"the boxes of {QUANTITIES[n]} after {how} "
                               f"(shown: {self.state()})", timeout=10)

    def action(self, n, name):
        actions = self.radios[n].queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        self.assertIn(name, names)
        actions.doAction(names.index(name))

    def test_every_way_of_selecting(self):
        self.assertEqual(self.state(), "R- R- R- R- | C-")
        # The one action the bus offers for a radio button, as a screen reader, voice control or
        # switch access calls it.
        self.action(1, "Toggle")
        self.assertChosen(1, "the accessibility action")
        self.action(2, "Toggle")
        self.assertChosen(2, "the accessibility action again")
        key("alt+l")
        self.assertChosen(3, "the accelerator")
        key("Up")  # the focus is on the radio button the accelerator selected
        self.assertChosen(2, "the arrow key")
        click(self.form, 200, 55)
        self.assertChosen(0, "a click")

        desktop.screenshot("radio-payment-chosen")


if __name__ == "__main__":
    unittest.main()
