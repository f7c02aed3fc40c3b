#!/usr/bin/env python3
"""Runs one console script twice, once on an idle machine and once with every core kept busy, and checks
that zarno answers both runs alike, line for line: a headless run depends only on its inputs.

usage: same_answers_under_load.py ZARNO SCRIPT
"""
import multiprocessing
import os
import subprocess
import sys
import tempfile


def spin():
    while True:
        pass


def run(zarno, script):
    with tempfile.TemporaryDirectory(prefix="zarno-exact-") as data:
        done = subprocess.run([zarno, "--headless", "--data-dir", data, "--cloud", "fake", "--ads", "fake",
                               "--script", script], capture_output=True, text=True, timeout=300)
        if done.returncode != 0:
            raise RuntimeError("zarno exited with %d:\n%s" % (done.returncode, done.stderr[-2000:]))
        return done.stdout.splitlines()


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    zarno, script = sys.argv[1], sys.argv[2]
    idle = run(zarno, script)
    spinners = [multiprocessing.Process(target=spin, daemon=True) for _ in range(2 * (os.cpu_count() or 2))]
    for p in spinners:
        p.start()
    try:
        busy = run(zarno, script)
    finally:
        for p in spinners:
            p.terminate()
    if len(idle) != len(busy):
        print("FAILED: %d answers idle, %d busy" % (len(idle), len(busy)))
        return 1
    differing = [(i, a, b) for i, (a, b) in enumerate(zip(idle, busy)) if a != b]
    for i, a, b in differing[:5]:
        print("FAILED: answer %d differs\n  idle: %s\n  busy: %s" % (i + 1, a[:400], b[:400]))
    if differing:
        return 1
    print("%d answers, the same idle and busy" % len(idle))
    return 0


if __name__ == "__main__":
    sys.exit(main())
