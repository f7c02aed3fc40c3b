#!/usr/bin/env python3
"""Collects the first daily reward and claims the first achievement from the main menu with a real
pointer (xdotool) in the game's window, and checks what each click paid.

usage: collect_rewards_with_pointer.py ZARNO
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
STAR = '{\\"theme\\":\\"meadow\\",\\"levelNo\\":0,\\"eatStars\\":1,\\"eatCoins\\":0,\\"eatCoinsSet\\":[],\\"status\\":2}'


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if not os.environ.get("DISPLAY") or shutil.which("xdotool") is None:
        print("no X display or no xdotool: skipped")
        return SKIP
    game = GameConsole(sys.argv[1], ["--cloud", "fake", "--ads", "fake", "--notifications", "fake",
                                     "--size", f"{WIDTH}x{HEIGHT}"])
    send, answer, ask = game.send, game.answer, game.ask

    window = []

    def pointer_click(path):
        """Clicks the centre of the UI object at `path` with the pointer while the game runs frames."""
        at = ask(f"get {path}")
        if not at["ok"]:
            raise RuntimeError(f"no {path}")
        scale = HEIGHT / CANVAS_HEIGHT
        x, y = round(at["value"]["position"][0] * scale), round(HEIGHT - 1 - at["value"]["position"][1] * scale)
        send("wait 1")
        if not window:
            found = subprocess.run(["xdotool", "search", "--sync", "--pid", str(game.pid)],
                                   capture_output=True, text=True, timeout=10).stdout.split()
            if not found:
                raise RuntimeError("the game's window was not found")
            window.append(found[-1])
        subprocess.run(["xdotool", "windowraise", window[0]], check=True)
        subprocess.run(["xdotool", "mousemove", "--window", window[0], str(x), str(y)], check=True)
        time.sleep(0.1)
        subprocess.run(["xdotool", "click", "1"], check=True)
        answer()

    failures = []

    def expect(what, got, wanted):
        if got != wanted:
            failures.append(f"{what}: {got!r}, expected {wanted!r}")

    try:
        ask("prefs set local_difficulty int 1")
        game.until_scene("Start")
        ask(f"prefs set level_data_meadow0 str \"{STAR}\"")
        ask("call DataManager ZarnoDataManager.CreateLevelDatas")
        ask("load Start")
        ask("wait 0.5")
        ask("click Canvas/popups/popup-message/frame/close")
        pointer_click("Canvas/safe/daily")
        ask("wait 1.5")
        expect("screen after Daily Reward", ask("scene")["value"]["active"], "dailyReward")
        pointer_click("Canvas/safe/calendar/Day1")
        expect("first cell", ask("get Canvas/safe/calendar/Day1 DailyReward.status")["value"], 0)
        expect("coins after the first day", ask("prefs get coins")["value"], 150)
        pointer_click("Canvas/safe/back")
        ask("wait 1.5")
        pointer_click("Canvas/safe/achievements")
        ask("wait 1.5")
        expect("screen after Achievements", ask("scene")["value"]["active"], "achievement")
        pointer_click("Canvas/safe/list/viewport/content/firstvisit/claim")
        expect("First Visit claimed", ask("prefs get achievement_claimed_firstvisit")["value"], 1)
        expect("coins after the claim", ask("prefs get coins")["value"], 200)
    finally:
        game.close()
    for f in failures:
        print("FAILED:", f)
    if not failures:
        print("a daily reward collected and an achievement claimed with the pointer")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
