# SPDX-License-Identifier: MIT
"""A test's checks, collected: one run shows every failure."""
import sys


class Checks:
    """Collects failures, so that one run shows every one of them."""

    def __init__(self):
        self.failures = []

    def expect(self, condition, what):
        print(("ok:   " if condition else "FAIL: ") + what)
        if not condition:
            self.failures.append(what)

    def exit(self):
        sys.exit(1 if self.failures else 0)
