#!/usr/bin/env python3
"""F11 under a real window manager: the first press takes the game's window to desktop full screen
(the window manager's full-screen state, the whole root window, and the game drawing at that size with
its canvas refitted), the second brings back the window as it was.

usage: full_screen_with_window_manager.py ZARNO OUT_DIR
Starts openbox on the display when no window manager runs there. Exits 77 (skipped) without an X
display, xdotool and xprop, or a window manager to run; ./test and scripts/with-display provide them.
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import time

from game_console import GameConsole

SKIP = 77
WIDTH, HEIGHT = 540, 960


def window_manager_running():
    """A window manager that follows the desktop conventions names itself on the root window."""
    out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout
    return "window id" in out


def geometry(window):
    out = subprocess.run(["xdotool", "getwindowgeometry", window], capture_output=True, text=True,
                         check=True).stdout
    size = re.search(r"Geometry: (\d+)x(\d+)", out)
    return int(size.group(1)), int(size.group(2))


def full_screen_state(window):
    out = subprocess.run(["xprop", "-id", window, "_NET_WM_STATE"], capture_output=True, text=True).stdout
    return "_NET_WM_STATE_FULLSCREEN" in out


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    return struct.unpack(">II", header[16:24])


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    if not os.environ.get("DISPLAY") or not shutil.which("xdotool") or not shutil.which("xprop"):
        print("no X display, xdotool or xprop: skipped")
        return SKIP
    zarno, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    manager = None
    if not window_manager_running():
        if shutil.which("openbox") is None:
            print("no window manager on the display and no openbox to start: skipped")
            return SKIP
        manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            if window_manager_running():
                break
            time.sleep(0.1)
        else:
            manager.kill()
            print("openbox did not come up: skipped")
            return SKIP
    root = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True,
                          check=True).stdout.split()
    screen = (int(root[0]), int(root[1]))

    game = GameConsole(zarno, ["--cloud", "fake", "--ads", "none", "--notifications", "fake",
                               "--size", f"{WIDTH}x{HEIGHT}"])
    send, answer, ask = game.send, game.answer, game.ask

    def press_f11(window):
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True, timeout=10)
        subprocess.run(["xdotool", "key", "--window", window, "F11"], check=True, timeout=10)
        ask("wait 1")  # the game reads the key and the window manager answers

    def drawn_size(name):
        path = os.path.join(out_dir, name)
        ask("screenshot " + path)
        ask("frames 2")
        return png_size(path)

    failures = []
    try:
        game.until_scene("Start")
        windows = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid)],
                                 capture_output=True, text=True, timeout=10).stdout.split()
        if not windows:
            raise RuntimeError("the game's window was not found")
        window = windows[-1]
        if geometry(window) != (WIDTH, HEIGHT) or full_screen_state(window):
            failures.append("the window did not open at %dx%d, windowed" % (WIDTH, HEIGHT))

        press_f11(window)
        if not full_screen_state(window):
            failures.append("after F11 the window manager does not hold the window full screen")
        if geometry(window) != screen:
            failures.append("after F11 the window is %s, not the screen's %s" % (geometry(window), screen))
        if drawn_size("full-screen.png") != screen:
            failures.append("full screen, the game draws at %s, not %s" % (drawn_size("full-screen.png"), screen))
        # The menu's canvas follows the new shape: a 1280 x 1024 screen is wider than tall, so it keeps
        # the 1920 reference rows.
        scale = ask("get Canvas/bottom ScreenHelper.scaler")["value"]
        if abs(scale - screen[1] / 1920) > 1e-3:
            failures.append("full screen, the menu's canvas scale is %s, not %.4f" % (scale, screen[1] / 1920))

        press_f11(window)
        if full_screen_state(window):
            failures.append("after the second F11 the window is still full screen")
        if geometry(window) != (WIDTH, HEIGHT):
            failures.append("after the second F11 the window is %s, not back at %dx%d" %
                            ((geometry(window),) + (WIDTH, HEIGHT)))
        if drawn_size("windowed-again.png") != (WIDTH, HEIGHT):
            failures.append("back in the window, the game does not draw at %dx%d" % (WIDTH, HEIGHT))
    finally:
        game.close()
        if manager is not None:
            manager.terminate()
            manager.wait(timeout=10)
    for f in failures:
        print("FAILED:", f)
    if not failures:
        print("F11 took the window to the screen's %dx%d and back to %dx%d" % (screen + (WIDTH, HEIGHT)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
