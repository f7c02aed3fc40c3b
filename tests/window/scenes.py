"""Waiting for the game's scenes in the window tests, which talk to the game over its console."""
import time


def until_scene(ask, name, seconds=30):
    """Lets the game run until `name` is the active scene; `ask` sends one console line and returns the
    parsed answer. A loaded machine (a sanitizer build, other runs, the software renderer) can hold the
    splash much longer than usual, so this polls instead of waiting a fixed time."""
    deadline = time.monotonic() + seconds
    while ask("scene")["value"]["active"] != name:
        if time.monotonic() > deadline:
            raise RuntimeError(f"no {name} scene after {seconds} s")
        ask("wait 0.25")
