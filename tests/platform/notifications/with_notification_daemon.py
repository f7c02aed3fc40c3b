"""Runs a program with python3-dbusmock's notification daemon on the session bus (started by
dbus-run-session), logging every call the daemon gets to the file in ZARNO_NOTIFY_LOG.

usage: with_notification_daemon.py [--expect-log TEXT]... PROGRAM ARGS...
With --expect-log, the run fails unless the daemon's log holds each TEXT once the program has ended."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import dbus


def main():
    log = tempfile.NamedTemporaryFile(prefix="zarno-notify-", suffix=".log", delete=False).name
    # A runtime directory of its own: no user timer of the machine's is ever handed a test's reminder.
    runtime = tempfile.mkdtemp(prefix="zarno-runtime-")
    # A server that reads markup in bodies and reports clicks on actions, as desktop servers do.
    daemon = subprocess.Popen([sys.executable, "-m", "dbusmock", "--template", "notification_daemon", "-l", log,
                               "--parameters", '{"capabilities": "body body-markup actions"}'],
                              stdout=subprocess.DEVNULL)
    try:
        bus = dbus.SessionBus()
        for _ in range(100):
            if bus.name_has_owner("org.freedesktop.Notifications"):
                break
            time.sleep(0.05)
        else:
            print("the notification daemon double did not start", file=sys.stderr)
            return 1
        args, expected = sys.argv[1:], []
        while len(args) >= 2 and args[0] == "--expect-log":
            expected.append(args[1])
            args = args[2:]
        env = dict(os.environ, ZARNO_NOTIFY_LOG=log, XDG_RUNTIME_DIR=runtime)
        status = subprocess.call(args, env=env)
        with open(log, encoding="utf-8", errors="replace") as f:
            calls = f.read()
        for text in expected:
            if text not in calls:
                print(f"the notification daemon was not asked: {text}\n--- its log:\n{calls}", file=sys.stderr)
                status = status or 1
        return status
    finally:
        daemon.terminate()
        daemon.wait()
        os.unlink(log)
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
