#!/usr/bin/env python3
"""Clicks Play on a level's "Ready?" card with a real pointer (xdotool) in the game's window and checks
that the press started play without moving the ball.

usage: click_play_with_pointer.py ZARNO
Exits 77 (skipped) without an X display or xdotool; run it through ./test, which provides both.
"""
import os
import shutil
import subprocess
import sys
import time

from game_console import GameConsole

SKIP = 77
WIDTH, HEIGHT = 540, 960
CANVAS_HEIGHT = 1920  # the UI's reference height: canvas units per window pixel = 1920 / 960


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if not os.environ.get("DISPLAY") or shutil.which("xdotool") is None:
        print("no X display or no xdotool: skipped")
        return SKIP
    zarno = sys.argv[1]
    # The fake notifications: the desktop's would hand this run's reminders to the machine's user timers.
    game = GameConsole(zarno, ["--cloud", "fake", "--ads", "fake", "--notifications", "fake",
                               "--size", f"{WIDTH}x{HEIGHT}"])
    send, answer, ask = game.send, game.answer, game.ask

    def until_shown(name):
        game.until_scene(name)
        ask("wait 0.5")  # its opening animation

    failures = []

    try:
        until_shown("Start")
        if not ask("click Canvas/windows/difficulty/frame/ok")["ok"]:
            raise RuntimeError("no first-run difficulty popup on the main menu")
        if not ask("click Canvas/safe/play")["ok"]:
            raise RuntimeError("no Play on the main menu")
        until_shown("LevelSelect")
        if not ask("click Canvas/safe/strip/content/meadow")["ok"]:
            raise RuntimeError("no meadow card on the level select")
        if not ask("click Canvas/levelPanel/levels/grid/level1")["ok"]:
            raise RuntimeError("no level 1 button on the meadow's level list")
        until_shown("Level_meadow_001")
        spawn = ask("get BallHolder/Ball")["value"]["position"]
        button = ask("get Canvas/startMenu/panel/play")["value"]["position"]
        scale = HEIGHT / CANVAS_HEIGHT
        x, y = round(button[0] * scale), round(HEIGHT - 1 - button[1] * scale)

        # The click lands while the game runs frames for a wall-clock second.
        send("wait 1.5")
        windows = subprocess.run(["xdotool", "search", "--sync", "--pid", str(game.pid)],
                                 capture_output=True, text=True, timeout=10).stdout.split()
        if not windows:
            raise RuntimeError("the game's window was not found")
        # On top of any other test's window, then onto the button.
        subprocess.run(["xdotool", "windowraise", windows[-1]], check=True)
        subprocess.run(["xdotool", "mousemove", "--window", windows[-1], str(x), str(y)], check=True)
        time.sleep(0.1)
        subprocess.run(["xdotool", "click", "1"], check=True)
        answer()

        if ask("get LevelScene LevelScene.gamePlaying")["value"] is not True:
            failures.append("the pointer's click at (%d, %d) did not press Play" % (x, y))
        ask("wait 1")
        after = ask("get BallHolder/Ball")["value"]["position"]
        moved = max(abs(a - b) for a, b in zip(after, spawn))
        if moved > 0.001:
            failures.append("the ball moved %.3f m from its spawn %s to %s" % (moved, spawn, after))
    finally:
        game.close()
    for f in failures:
        print("FAILED:", f)
    if not failures:
        print("Play clicked with the pointer; the ball stayed at", spawn)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
