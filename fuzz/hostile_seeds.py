#!/usr/bin/env python3
"""Writes settings files of the shapes that once crashed or froze the settings reader,
1 MB each (the most the settings fuzzer tries), into the folder given, as seeds."""
import pathlib
import sys

SIZE = 1 << 20
SHAPES = {
    "nested_headers.conf": "[" + "a/" * 39999 + "a]\nWidth=1\n" + "[a/a]\nx=1\n" * SIZE,
    "crlf_lines.conf": "[Settings]\r\n" + "".join(f"Entry{i}=value\r\n" for i in range(SIZE // 16)),
    "crlf_sections.conf": "".join(f"[S{i}]\r\nE=1\r\n" for i in range(SIZE // 12)),
    "repeated_sections.conf": "[Settings]\nWidth=1\n" * (SIZE // 19 + 1),
    "long_line.conf": "[Settings]\nLastUser=" + "x" * SIZE,
    "many_entries.conf": "[Many]\n" + "".join(f"{i}={i}\n" for i in range(SIZE // 12)),
}

out = pathlib.Path(sys.argv[1])
out.mkdir(parents=True, exist_ok=True)
for name, text in SHAPES.items():
    (out / name).write_bytes(text.encode()[:SIZE])
