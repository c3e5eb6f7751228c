#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The markup writer allows the page's style and start script by their SHA-256
digests: a start script of "abc" gets the digest that FIPS 180-2 gives as
its example, in Base64, and a style (the window's rules added to it, a German
word among them), the digest that Python's hashlib gives the bytes written.
  csp_digest_test.py WRITE_WINDOW_MARKUP_JS"""
import base64
import hashlib
import pathlib
import re
import subprocess
import sys
import tempfile

from page_session import Checks

# FIPS 180-2's first example of SHA-256, as a security policy's source.
EXAMPLE_SCRIPT = "abc"
EXAMPLE_SOURCE = "'sha256-" + base64.b64encode(bytes.fromhex(
    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad")).decode() + "'"

with tempfile.TemporaryDirectory() as scratch:
    folder = pathlib.Path(scratch)
    (folder / "template.html").write_text(
        "style-src 'style-digest'; script-src 'script-digest'\n"
        "<!-- title --><!-- style --><!-- start --><!-- failure --><!-- spoken regions --><!-- window -->\n",
        encoding="utf-8")
    (folder / "style.css").write_text("/* Schrift für das Fenster */ p { color: red }\n", encoding="utf-8")
    (folder / "start.js").write_text(EXAMPLE_SCRIPT, encoding="utf-8")
    subprocess.run(["node", sys.argv[1], *(str(folder / name) for name in
                                          ("template.html", "style.css", "start.js", "page.html"))], check=True)
    page = (folder / "page.html").read_text(encoding="utf-8")

checks = Checks()
policy = page.splitlines()[0]
style = re.search(r"<style>(.*?)</style>", page, re.S)
script = re.search(r"<script[^>]*>(.*?)</script>", page, re.S)
checks.expect(script and script.group(1) == EXAMPLE_SCRIPT and policy.endswith(f"script-src {EXAMPLE_SOURCE}"),
              f"the example script is allowed by the example's digest, {EXAMPLE_SOURCE} ({policy})")
style_source = ("'sha256-" + base64.b64encode(hashlib.sha256(style.group(1).encode()).digest()).decode() + "'"
                if style else None)
checks.expect(style and "für" in style.group(1) and policy.startswith(f"style-src {style_source};"),
              f"the style as written is allowed by its digest ({policy}, {style_source})")
checks.exit()
