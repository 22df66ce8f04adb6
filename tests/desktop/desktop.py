# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
"""What the desktop tests share: the application run as a user runs it, on the X server of
scripts/with-xvfb.sh, seen and driven only from outside (X properties, the keyboard and mouse
through XTEST, client messages, screenshots and, with --atspi, the accessibility bus).

Every wait is for a condition, polled, with a deadline; nothing waits a fixed time."""

import ctypes
import ctypes.util
import os
import re
import subprocess
import sys
import time
from pathlib import Path

TIMEOUT = float(os.environ.get("QUORVEL_DESKTOP_TIMEOUT", "30"))
WINDOW_MANAGER = os.environ.get("QUORVEL_WM", "none")
SCREENSHOTS = os.environ.get("QUORVEL_SCREENSHOTS")  # a folder, or unset for none


class Timeout(AssertionError):
    pass


def wait_until(condition, what, timeout=TIMEOUT):
    """Polls `condition` until it gives a true value, which it returns; fails after `timeout`."""
    deadline = time.monotonic() + timeout
    while True:
        pump_accessibility_events()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"timed out waiting for {what}")
        time.sleep(0.02)


def pump_accessibility_events():
    """Lets the accessibility client take in what the bus sent (new applications, events):
    it does so only while its main loop runs."""
    glib = sys.modules.get("gi.repository.GLib")
    if glib:
        context = glib.MainContext.default()
        while context.pending():
            context.iteration(False)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


# --- X windows ------------------------------------------------------------------------------

def text_property(window, name):
    """A text property of a window (None when unset), as the desktop reads it."""
    out = subprocess.run(["xprop", "-notype", "-id", str(window), name],
                         capture_output=True, text=True).stdout.strip()
    match = re.fullmatch(re.escape(name) + r' = "(.*)"', out)
    if not match:
        return None
    # xprop writes a quote or backslash with a backslash before it, bytes beyond ASCII in octal.
    raw = match.group(1)
    data = re.sub(rb"\\([0-7]{3})", lambda m: bytes([int(m.group(1), 8)]),
                  raw.encode("latin-1", "backslashreplace"))
    return re.sub(r'\\(["\\])', r"\1", data.decode("utf-8", "replace"))


def focused_window():
    """The window that has the keyboard (XGetInputFocus), 0 when none."""
    out = subprocess.run(["xdotool", "getwindowfocus", "-f"], capture_output=True, text=True)
    return int(out.stdout) if out.returncode == 0 and out.stdout.strip().isdigit() else 0


def key(*keys):
    run("xdotool", "key", "--clearmodifiers", *keys)


def type_text(text):
    run("xdotool", "type", "--delay", "5", text)


def click(window, x, y):
    """A left click at (x, y) of a window's client area."""
    run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")


def brightness(window, x, y, width, height):
    """The mean brightness, 0 (black) to 1 (white), of a rectangle of a window as shown."""
    return float(run("import", "-window", str(window), "-crop", f"{width}x{height}+{x}+{y}",
                     "-colorspace", "gray", "-format", "%[fx:mean]", "info:"))


def pixel(window, x, y):
    """The colour of one pixel of a window as shown, as "srgb(R,G,B)"."""
    return run("import", "-window", str(window), "-crop", f"1x1+{x}+{y}", "-depth", "8",
               "-format", "srgb(%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)])",
               "info:")


def screenshot(name):
    """The whole screen to SCREENSHOTS/name.png, when a folder is set."""
    if SCREENSHOTS:
        os.makedirs(SCREENSHOTS, exist_ok=True)
        run("import", "-window", "root", os.path.join(SCREENSHOTS, f"{name}-{WINDOW_MANAGER}.png"))


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class _Event(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def send_delete_window(window):
    """The close request a window manager sends for the title bar's close box: a
    WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, sent to the window itself."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_Event)]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    errors = []
    handler = _ERROR_HANDLER(lambda display, error: errors.append(error) or 0)
    x11.XSetErrorHandler(handler)
    display = x11.XOpenDisplay(None)
    assert display, "cannot open the display"
    try:
        event = _Event()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        x11.XSync(display, 0)
    finally:
        x11.XCloseDisplay(display)
        x11.XSetErrorHandler(None)
    if errors:
        raise AssertionError(f"the close request did not reach window {window}: it is gone")


# --- the application ------------------------------------------------------------------------

def project_version():
    """The major and minor version of the one project() line, as the main menu shows it."""
    cmake = (Path(__file__).resolve().parents[2] / "CMakeLists.txt").read_text()
    major, minor = re.search(r"project\(quorvel VERSION (\d+)\.(\d+)", cmake).groups()
    return f"{major}.{minor}"


MAIN_CAPTION = "Quorvel   v" + project_version()


class Application:
    """One run of the program."""

    def __init__(self, path):
        env = dict(os.environ)
        env.pop("QT_ACCESSIBILITY", None)
        self.process = subprocess.Popen([path], env=env)

    def windows(self):
        """The program's visible top-level windows, as {window: caption}."""
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                              str(self.process.pid), "--name", ""],
                             capture_output=True, text=True).stdout.split()
        shown = {}
        for window in map(int, out):
            # xdotool also lists windows of others without the property (the root, the window
            # manager's own).
            pid = subprocess.run(["xprop", "-notype", "-id", str(window), "_NET_WM_PID"],
                                 capture_output=True, text=True).stdout.strip()
            if pid != f"_NET_WM_PID = {self.process.pid}":
                continue
            caption = text_property(window, "_NET_WM_NAME")
            if caption is not None:
                shown[window] = caption
        return shown

    def window(self, caption):
        """Waits for the visible window of that exact caption and gives its id."""
        def find():
            found = [w for w, c in self.windows().items() if c == caption]
            return found[0] if found else None
        return wait_until(find, f'a window "{caption}" (shown: {list(self.windows().values())})')

    def wait_gone(self, caption):
        wait_until(lambda: caption not in self.windows().values(), f'"{caption}" to go')

    def wait_active(self, caption):
        """Waits until the window of that caption has the keyboard; gives its id."""
        window = self.window(caption)
        wait_until(lambda: focused_window() == window,
                   f'"{caption}" to become the active window')
        return window

    def type_new_mortgage(self):
        """Opens the new-mortgage window from the main menu, chooses the payment as the
        quantity to find and types 100 000 at 8.5 % for 30 years, leaving the keyboard in the
        life's box; gives the window's id."""
        key("alt+n")
        form1 = self.wait_active("Computing a New Mortgage")
        click(form1, 200, 55)  # the payment is the quantity to find
        click(form1, 370, 86)  # Edit2
        type_text("100000\t8.5\t30")
        return form1

    def exit_status(self):
        return self.process.wait(timeout=TIMEOUT)

    def running(self):
        return self.process.poll() is None

    def stop(self):
        if self.running():
            self.process.kill()
        self.process.wait()


# --- the accessibility bus ------------------------------------------------------------------

def accessible_application(pid):
    """The program's root on the accessibility bus, once it shows a window there."""
    import pyatspi

    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        # The client keeps the desktop's children from its first look and follows them by
        # events; one that came before it listened would be lost: look again each time.
        desktop.clear_cache()
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:  # an application that left the bus meanwhile
                continue
        return None
    return wait_until(find, "the program on the accessibility bus")


def accessible_window(app, caption):
    def find():
        app.clear_cache()  # as for the desktop: the windows as they are now
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and window.name == caption:
                return window
        return None
    return wait_until(find, f'"{caption}" on the accessibility bus')


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def accessible(window, name, role=None):
    """The control of that accessible name (and role name) in a window."""
    for node in descendants(window):
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
    raise AssertionError(f'no "{name}" {role or ""} in "{window.name}"')
