# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
"""The windows opened from another follow it, on a real desktop: the balance chart, Extra
Payments and the break-even chart close with the window that opened them; after Exit (or
Escape in a chart) the keyboard goes back to the window that opened the one that went, also
with no window manager to hand it on; the charts open at the centre of the screen, not at its
corner over the main menu; and every one of them fits the screen, title bar and frame included
(run on 1366 x 768 at QT_SCALE_FACTOR=1.25 as well)."""

import os
import re
import subprocess
import sys
import unittest

import desktop
from desktop import MAIN_CAPTION, key, run, type_text

APP = sys.argv.pop(1)
SCALE = float(os.environ.get("QT_SCALE_FACTOR", "1"))

TABLE = "Amortization Table"
FORM1 = "Computing a New Mortgage"
CHART = "Balance Chart - Amortization Table"
EXTRA = "Extra Payments"
EXTRA_CHART = "Balance Chart - Extra Payments"
REFINANCE = "Refinance an Existing Mortgage"
BREAK_EVEN = "Refinance Break-Even"


def at(x, y):
    """A point of a window as designed, in the screen's pixels at the run's scale."""
    return round(x * SCALE), round(y * SCALE)


def right_click(window, x, y):
    x, y = at(x, y)
    run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "3")


def click(window, x, y):
    desktop.click(window, *at(x, y))


def give_keyboard(window):
    """Gives a window the keyboard as a user would who picks it from a task bar: it may lie
    under a chart, open at the centre over it."""
    if WM == "none":
        run("xdotool", "windowfocus", str(window))
    else:
        run("xdotool", "windowactivate", str(window))


def screen_size():
    width, height = run("xdotool", "getdisplaygeometry").split()
    return int(width), int(height)


def client_geometry(window):
    """The window's client area on the screen: x, y, width, height."""
    out = run("xdotool", "getwindowgeometry", str(window))
    x, y = re.search(r"Position: (-?\d+),(-?\d+)", out).groups()
    width, height = re.search(r"Geometry: (\d+)x(\d+)", out).groups()
    return int(x), int(y), int(width), int(height)


def frame_geometry(window):
    """The window with what a window manager puts round it (nothing without one)."""
    x, y, width, height = client_geometry(window)
    left, right, top, bottom = frame_extents(window) or (0, 0, 0, 0)
    return x - left, y - top, width + left + right, height + top + bottom


def frame_extents(window):
    """Left, right, top and bottom of the window manager's frame, None before it has one."""
    out = run("xprop", "-notype", "-id", str(window), "_NET_FRAME_EXTENTS")
    match = re.search(r"= (\d+), (\d+), (\d+), (\d+)", out)
    return tuple(map(int, match.groups())) if match else None


class FollowingWindows(unittest.TestCase):
    def setUp(self):
        self.app = desktop.Application(APP)
        self.addCleanup(self.app.stop)
        self.app.wait_active(MAIN_CAPTION)

    def assert_on_screen_centred(self, caption, window):
        """The window and its frame lie on the screen, at its centre when it is a chart."""
        width, height = screen_size()
        desktop.wait_until(lambda: WM == "none" or frame_extents(window),
                           f"the frame of {caption}")
        x, y, w, h = frame_geometry(window)
        self.assertGreaterEqual(x, 0, caption)
        self.assertGreaterEqual(y, 0, caption)
        self.assertLessEqual(x + w, width, f"{caption} beyond the screen's right edge")
        self.assertLessEqual(y + h, height, f"{caption} beyond the screen's foot")
        if caption != EXTRA:
            cx, cy, cw, ch = client_geometry(window)
            # The centre of the client or of the frame: a few pixels apart either way.
            self.assertLess(abs(cx + cw / 2 - width / 2), 24, f"{caption} off centre")
            self.assertLess(abs(cy + ch / 2 - height / 2), 40, f"{caption} off centre")
        desktop.screenshot(f"{caption.replace(' ', '-')}-{SCALE}")

    def open_table(self):
        key("alt+n")
        form1 = self.app.wait_active(FORM1)
        click(form1, 200, 55)  # the payment is the quantity to find
        click(form1, 370, 86)  # Edit2
        type_text("100000\t8.5\t30")
        key("Return")
        key("alt+t")
        return self.app.wait_active(TABLE)

    def menu_shown(self):
        """Whether one of the program's menus is open."""
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                              str(self.app.process.pid)], capture_output=True, text=True)
        # A menu is a window the window manager does not manage (override-redirect).
        return any("Override Redirect State: yes" in run("xwininfo", "-id", window)
                   for window in out.stdout.split())

    def choose(self, window, x, y, entry):
        """Opens a context menu by a right click and chooses its entry by its place."""
        # A press that reaches the window before it takes the pointer is lost: press again
        # until the menu is there.
        def opened():
            right_click(window, x, y)
            try:
                return desktop.wait_until(self.menu_shown, "the context menu", timeout=2)
            except desktop.Timeout:
                return False
        desktop.wait_until(opened, "the context menu")
        key(*(["Down"] * entry), "Return")
        desktop.wait_until(lambda: not self.menu_shown(), "the menu to close")

    def table_menu(self, entry):
        """Chooses an entry of the table list's menu, opened from the keyboard (Shift+F10 in
        the list, which has the focus): a chart may cover the table."""
        def opened():
            key("shift+F10")
            try:
                return desktop.wait_until(self.menu_shown, "the list's menu", timeout=2)
            except desktop.Timeout:
                return False
        desktop.wait_until(opened, "the list's menu")
        key(*(["Down"] * entry), "Return")
        desktop.wait_until(lambda: not self.menu_shown(), "the menu to close")

    def test_schedule_followers(self):
        table = self.open_table()
        self.table_menu(3)  # Show Chart...
        chart = self.app.wait_active(CHART)
        self.assert_on_screen_centred(CHART, chart)
        # Ctrl+E from the chart opens Extra Payments, whose Exit gives the keyboard back to it.
        key("ctrl+e")
        self.app.wait_active(EXTRA)
        key("alt+e")
        self.app.wait_gone(EXTRA)
        self.app.wait_active(CHART)
        key("Escape")
        self.app.wait_gone(CHART)
        self.app.wait_active(TABLE)

        self.table_menu(4)  # Extra Payments...
        extra = self.app.wait_active(EXTRA)
        self.assert_on_screen_centred(EXTRA, extra)
        # Exit gives the keyboard back to the table, which opened it.
        key("alt+e")
        self.app.wait_gone(EXTRA)
        self.app.wait_active(TABLE)

        # All of them open, then the table's Exit: they go with it, and the keyboard goes back
        # to the new-mortgage window, which opened the table.
        self.table_menu(3)
        self.app.wait_active(CHART)
        give_keyboard(table)
        self.app.wait_active(TABLE)
        self.table_menu(4)
        extra = self.app.wait_active(EXTRA)
        key("alt+c")  # Compute, with no extras
        self.choose(extra, 300, 450, 3)  # its list's menu: Show Chart...
        extra_chart = self.app.wait_active(EXTRA_CHART)
        self.assert_on_screen_centred(EXTRA_CHART, extra_chart)
        give_keyboard(table)
        self.app.wait_active(TABLE)
        key("alt+e")
        for caption in (TABLE, CHART, EXTRA, EXTRA_CHART):
            self.app.wait_gone(caption)
        self.app.wait_active(FORM1)
        # And Exit there gives it back to the main menu.
        key("alt+e")
        self.app.wait_gone(FORM1)
        self.app.wait_active(MAIN_CAPTION)

    def test_break_even_follows_the_refinance(self):
        key("alt+r")
        form4 = self.app.wait_active(REFINANCE)
        type_text("9\t7\t80000\t804.62\t80000\t2000\t30")
        key("Return")
        self.choose(form4, 470, 385, 1)  # the window's menu: Break-Even...
        chart = self.app.wait_active(BREAK_EVEN)
        self.assert_on_screen_centred(BREAK_EVEN, chart)
        key("Escape")
        self.app.wait_gone(BREAK_EVEN)
        self.app.wait_active(REFINANCE)
        self.choose(form4, 470, 385, 1)
        self.app.wait_active(BREAK_EVEN)
        give_keyboard(form4)
        self.app.wait_active(REFINANCE)
        key("alt+e")
        self.app.wait_gone(REFINANCE)
        self.app.wait_gone(BREAK_EVEN)
        self.app.wait_active(MAIN_CAPTION)


WM = desktop.WINDOW_MANAGER

if __name__ == "__main__":
    unittest.main()
