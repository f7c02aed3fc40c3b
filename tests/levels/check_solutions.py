#!/usr/bin/env python3
"""Every shipped level (assets/scenes/Level_*.json) has its stored win beside it (tests/levels/<scene>.zs)
that expects the win, and a level with stars is won with at least one of them: a star no win can reach
is a fault of the level.

usage: check_solutions.py SOURCE_DIR
"""
import json
import os
import re
import sys


def expected_after(lines, command):
    """The value the script expects from `command`, or None."""
    for i, line in enumerate(lines):
        if line.strip() == command and i + 1 < len(lines) and lines[i + 1].startswith("#>"):
            return json.loads(lines[i + 1][2:].strip()).get("value")
    return None


def stars_in(scene_file):
    with open(scene_file, encoding="utf-8") as f:
        return f.read().count('"type": "ZarnoStar"')


def main():
    root = sys.argv[1]
    scenes = sorted(f[:-5] for f in os.listdir(os.path.join(root, "assets", "scenes"))
                    if re.fullmatch(r"Level_[a-z]+_[0-9]{3,}(_bonus)?\.json", f))
    problems = []
    for scene in scenes:
        script = os.path.join(root, "tests", "levels", scene + ".zs")
        if not os.path.exists(script):
            problems.append("%s: no stored win (make one with: zarno --solve %s > tests/levels/%s.zs)"
                            % (scene, scene, scene))
            continue
        with open(script, encoding="utf-8") as f:
            lines = f.read().splitlines()
        if not lines or ("--level " + scene + " ") not in lines[0] + " ":
            problems.append("%s: its script does not start the level with --level %s" % (script, scene))
        if expected_after(lines, "get LevelScene LevelScene.levelWon") is not True:
            problems.append("%s: does not expect the win" % script)
        stars = expected_after(lines, "get LevelScene LevelScene.currentStars") or 0
        offered = stars_in(os.path.join(root, "assets", "scenes", scene + ".json"))
        if offered > 0 and stars < 1:
            problems.append("%s: wins with no star of the %d the level offers" % (script, offered))
    for p in problems:
        print(p)
    print("%d levels, %d problems" % (len(scenes), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
