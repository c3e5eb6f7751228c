#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A program that loads but cannot take the window over says so in German,
as every other failure to load does: here a page whose window lacks the list
the program looks for (a page of one version beside a program of another).
  start_failure_test.py PAGE_FOLDER
"""
import os
import re
import shutil
import sys
import tempfile

import page_session as web

web.skip_unless_browser()
checks = web.Checks()
scratch = tempfile.mkdtemp(prefix="ovinta-web-test-")
try:
    folder = shutil.copytree(sys.argv[1], f"{scratch}/page")
    with open(f"{folder}/index.html", encoding="utf-8") as file:
        html = file.read()
    list_element = re.compile(r'(<select[^>]*\bid=")cbAudioBR"')
    checks.expect(len(list_element.findall(html)) == 1, "the page has its list")
    with open(f"{folder}/index.html", "w", encoding="utf-8") as file:
        file.write(list_element.sub(r'\1another-list"', html))
    for name in os.listdir(folder):
        if name.startswith("index.html."):
            os.remove(f"{folder}/{name}")  # the compressed forms of the page as it was

    with web.served(folder) as (driver, server, _):
        driver.get(server.origin + "/")
        web.wait_for(driver, "return !document.getElementById('failure').hidden",
                     "the page to say that the program could not start", timeout=30)
        said, status, loaded = driver.execute_script(
            "return [document.getElementById('failure').textContent,"
            " document.getElementById('page-status').textContent, typeof Ovinta];")
        checks.expect(said == "Ovinta konnte nicht geladen werden." and status == said and loaded == "function",
                      f"the program loaded ({loaded}) but could not start: the page says so in German ({said!r}, "
                      f"{status!r})")
finally:
    shutil.rmtree(scratch, ignore_errors=True)
checks.exit()
