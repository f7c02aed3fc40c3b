"""Runs a program with python3-dbusmock's notification daemon on the session bus (started by
dbus-run-session), logging every call the daemon gets to the file in ZARNO_NOTIFY_LOG."""
import os
import subprocess
import sys
import tempfile
import time

import dbus


def main():
    log = tempfile.NamedTemporaryFile(prefix="zarno-notify-", suffix=".log", delete=False).name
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
        env = dict(os.environ, ZARNO_NOTIFY_LOG=log)
        return subprocess.call(sys.argv[1:], env=env)
    finally:
        daemon.terminate()
        daemon.wait()
        os.unlink(log)


if __name__ == "__main__":
    sys.exit(main())
