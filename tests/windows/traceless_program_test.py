#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The published program carries nothing of the machine that built it: no
absolute path of its folders (temporary, home, toolchain cache, build or
source folder), and no time in its embedded gzip data but the source's own.
  traceless_program_test.py PROGRAM SOURCE_DATE_EPOCH FOLDER...
"""
import os
import re
import struct
import sys
import zlib

program, source_time, folders = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
data = open(program, "rb").read()
failures = []

# Paths as narrow strings and as Qt's UTF-16 ones.
forbidden = ["/tmp/", "/home/", "/root/", os.path.expanduser("~")]
forbidden += [os.path.realpath(folder) for folder in folders] + [folder.rstrip("/") for folder in folders]
for path in sorted(set(p for p in forbidden if len(p) > 2)):
    for encoding in ("utf-8", "utf-16-le"):
        at = data.find(path.encode(encoding))
        if at >= 0:
            context = data[max(0, at - 40):at + 120].decode(encoding, "replace")
            failures.append(f"{path} ({encoding}) at {at:#x}: …{context!r}…")

# Every gzip stream: a header that zlib then reads to its end. Its time is
# zero ("none") or the source's.
streams = 0
for match in re.finditer(rb"\x1f\x8b\x08", data):
    at = match.start()
    flags, mtime = struct.unpack_from("<BI", data, at + 3)
    if flags & 0xE0:
        continue
    try:
        inflater = zlib.decompressobj(wbits=31)
        inflater.decompress(data[at:at + (1 << 24)])
        if not inflater.eof:
            continue
    except zlib.error:
        continue
    streams += 1
    if mtime not in (0, source_time):
        failures.append(f"gzip data at {at:#x} holds the time {mtime}, not the source's {source_time}")

print(f"{len(data)} bytes, {streams} gzip streams read, {len(set(forbidden))} folders looked for")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
