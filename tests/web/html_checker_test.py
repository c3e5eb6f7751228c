#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page's markup as the Nu Html Checker (vnu, the W3C's validator) reads
it, run with the machine's Java: no error in index.html as built, nor in
the document as Chromium holds it once the program has taken the window
over, at the start and with the disc's bar at its end (the ceiling).
  html_checker_test.py PAGE_FOLDER VNU_JAR
"""
import json
import os
import shutil
import subprocess
import sys

import ceiling
import page_session as web

page_folder, vnu_jar = sys.argv[1], sys.argv[2]
if not shutil.which("java") or not os.path.isfile(vnu_jar):
    print(f"Java or the Nu Html Checker ({vnu_jar}) is not installed")
    sys.exit(77)


def errors_in(paths):
    """The checker's errors in each file: {path: [message, ...]}."""
    # The checker passes over a file that is not there without a word.
    missing = [path for path in paths if not os.path.isfile(path)]
    if missing:
        raise AssertionError(f"nothing to check at {missing}")
    run = subprocess.run(["java", "-jar", vnu_jar, "--errors-only", "--format", "json", *paths],
                         capture_output=True, text=True, timeout=300)
    messages = json.loads(run.stderr or run.stdout)["messages"]
    found = {path: [] for path in paths}
    for message in messages:
        # A file it could not read is named too, as a failure of its own.
        path = message.get("url", "").removeprefix("file:")
        if path not in found:
            raise AssertionError(f"the checker could not check: {message}")
        found[path].append(f"{message.get('lastLine', '?')}: {message['message']}"
                           f" ({message.get('extract', '').strip()})")
    if run.returncode not in (0, 1) or (run.returncode == 1 and not messages):
        raise AssertionError(f"the checker failed: {run.returncode} {run.stderr[:2000]}")
    return found


SERIALISED = "return '<!DOCTYPE html>\\n' + document.documentElement.outerHTML;"

checks = web.Checks()
with web.served(page_folder) as (driver, server, scratch):
    page = web.Page(driver, server.origin)
    documents = {"index.html as built": os.path.abspath(os.path.join(page_folder, "index.html"))}

    def keep(what):
        path = os.path.join(scratch, f"{len(documents)}.html")
        with open(path, "w", encoding="utf-8") as file:
            file.write(page.execute(SERIALISED))
        documents[what] = path

    keep("the document once the program has taken over")
    ceiling.move_disc_bar_to_its_end(page)
    keep("the document at the ceiling")

    found = errors_in(list(documents.values()))
    for what, path in documents.items():
        checks.expect(not found[path], f"{what}: no error" + "".join(f"\n      {e}" for e in found[path]))
checks.exit()
