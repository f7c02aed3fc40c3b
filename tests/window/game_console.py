"""The window tests' line to the game: a windowed run started with `--script -`, its console driven
over standard input and answered as one JSON line per command."""
import json
import shutil
import subprocess
import tempfile
import time


class GameConsole:
    def __init__(self, zarno, flags):
        """Starts `zarno` with a fresh data folder, the given flags and its console on standard input."""
        self.data = tempfile.mkdtemp(prefix="zarno-window-")
        self.process = subprocess.Popen([zarno, "--data-dir", self.data] + list(flags) + ["--script", "-"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)

    @property
    def pid(self):
        return self.process.pid

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def answer(self):
        text = self.process.stdout.readline()
        if not text:
            raise RuntimeError("the game ended early")
        return json.loads(text)

    def ask(self, line):
        self.send(line)
        return self.answer()

    def until_scene(self, name, seconds=30):
        """Lets the game run until `name` is the active scene. A loaded machine (a sanitizer build, other
        runs, the software renderer) can hold the splash much longer than usual, so this polls instead
        of waiting a fixed time."""
        deadline = time.monotonic() + seconds
        while self.ask("scene")["value"]["active"] != name:
            if time.monotonic() > deadline:
                raise RuntimeError(f"no {name} scene after {seconds} s")
            self.ask("wait 0.25")

    def close(self):
        """Asks the game to quit, makes sure it has ended and removes its data folder."""
        try:
            self.send("quit")
            self.process.wait(timeout=10)
        except (OSError, subprocess.TimeoutExpired):
            pass
        finally:
            if self.process.poll() is None:
                self.process.kill()
            shutil.rmtree(self.data, ignore_errors=True)
