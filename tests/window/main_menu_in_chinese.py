#!/usr/bin/env python3
"""Draws the main menu in the game's window in English and in Simplified Chinese (--lang) and checks the
pictures: the Play button carries a drawn label in both, and the Chinese one is another text (the
font's Chinese letters, not the English word and not an empty button).

usage: main_menu_in_chinese.py ZARNO [OUT_DIR]
The screenshots stay in OUT_DIR (default: a temporary folder) for a person to look at.
Exits 77 (skipped) without an X display; run it through ./test, which provides one.
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

SKIP = 77
WIDTH, HEIGHT = 540, 960
SCALE = HEIGHT / 1920  # window pixels per canvas unit
# The Play button: 640 x 200 units, centred 110 units below the screen's middle.
PLAY = (WIDTH / 2 - 320 * SCALE, HEIGHT / 2 + 10 * SCALE, WIDTH / 2 + 320 * SCALE, HEIGHT / 2 + 210 * SCALE)


def read_png(path):
    """(width, height, rows of (r, g, b) tuples) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG file")
    at, idat, width, height, channels = 8, b"", 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(path + ": only 8-bit RGB(A) is read here")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def label_pixels(path):
    """The set of near-white pixels (the label's letters) inside the Play button."""
    _, _, rows = read_png(path)
    x0, y0, x1, y1 = (int(v) for v in PLAY)
    return {(x, y) for y in range(y0, y1) for x in range(x0, x1) if min(rows[y][x]) > 230}


def shoot(zarno, out, lang, data):
    script = os.path.join(data, "script.zs")
    with open(script, "w") as f:
        f.write("prefs set local_difficulty int 1\n")  # no first-run popup over the menu
    command = [zarno, "--data-dir", data, "--cloud", "fake", "--ads", "fake", "--size", f"{WIDTH}x{HEIGHT}",
               "--script", script, "--screenshot", out, "--frames", "240"]
    if lang:
        command += ["--lang", lang]
    # In a sanitizer build the window's libraries (GL driver, fontconfig) keep memory to the end on
    # purpose; the leak report at exit is theirs, not the game's.
    env = dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120, env=env)


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__)
        return 2
    if not os.environ.get("DISPLAY"):
        print("no X display: skipped")
        return SKIP
    out_dir = sys.argv[2] if len(sys.argv) == 3 else tempfile.mkdtemp(prefix="zarno-menu-")
    os.makedirs(out_dir, exist_ok=True)
    shots = {}
    for name, lang in (("english", None), ("chinese", "ChineseSimplified")):
        path = os.path.join(out_dir, f"main_menu_{name}.png")
        shoot(sys.argv[1], path, lang, tempfile.mkdtemp(prefix="zarno-data-"))
        shots[name] = label_pixels(path)
        print(f"{path}: {len(shots[name])} label pixels")
    failures = []
    for name, pixels in shots.items():
        if len(pixels) < 300:
            failures.append(f"the {name} Play button shows no label ({len(pixels)} light pixels)")
    differ = len(shots["english"] ^ shots["chinese"])
    if differ < 0.5 * min(len(p) for p in shots.values()):
        failures.append(f"the Chinese label looks like the English one ({differ} pixels differ)")
    for f in failures:
        print("FAILED: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
