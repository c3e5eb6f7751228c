# SPDX-License-Identifier: MIT
"""What a browser leaves behind: the processes that still name its scratch
folder once its driver has quit."""
import contextlib
import os
import signal
import time


def end_processes_naming(folder, patience=5):
    """Waits for every process whose command line names `folder` (the browser
    and its helpers, which outlive the driver's quit for a moment) to end,
    and ends those still there after `patience` seconds."""
    def naming():
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as file:
                    if folder.encode() in file.read():
                        found.append(int(pid))
            except OSError:
                pass
        return found
    deadline = time.monotonic() + patience
    while (left := naming()) and time.monotonic() < deadline:
        time.sleep(0.1)
    for pid in left:
        with contextlib.suppress(OSError):
            os.kill(pid, signal.SIGKILL)
