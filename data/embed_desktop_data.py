#!/usr/bin/env python3
"""Writes app/desktop_data.cpp: the desktop entry, the MIME type description and the
icons of data/ as byte strings. Run it again after changing any of them; a test compares
the built-in copies with the files."""

import pathlib
import subprocess

DATA = pathlib.Path(__file__).resolve().parent
ROOT = DATA.parent
OUT = ROOT / "app" / "desktop_data.cpp"

files = ["net.feldane.Zonero.desktop", "net.feldane.Zonero.xml"]
files += sorted(str(p.relative_to(DATA)) for p in (DATA / "icons" / "hicolor").rglob("*")
                if p.suffix in (".png", ".svg"))


def literal_lines(data: bytes, width: int = 90):
    """C++ string literal pieces, a line of text per piece. Octal escapes have all three
    digits so that they never run into a following digit; '?' is escaped so that no
    trigraph warning can arise."""
    line = ""
    for b in data:
        if b == 10:
            piece = "\\n"
        elif chr(b) in '"\\?':
            piece = "\\" + chr(b)
        elif 32 <= b < 127:
            piece = chr(b)
        else:
            piece = "\\%03o" % b
        if len(line) + len(piece) > width:
            yield '"' + line + '"'
            line = ""
        line += piece
        if b == 10:
            yield '"' + line + '"'
            line = ""
    if line or not data:
        yield '"' + line + '"'


out = ["// Made by data/embed_desktop_data.py from the files of data/; do not edit.",
       '#include "app/desktop_data.h"', "", "#include <array>", "", "namespace {", ""]
for i, name in enumerate(files):
    data = (DATA / name).read_bytes()
    out.append(f"// {name}")
    out.append(f"constexpr char kFile{i}[] =")
    pieces = list(literal_lines(data))
    for j, piece in enumerate(pieces):
        out.append("    " + piece + (";" if j == len(pieces) - 1 else ""))
    out.append("")

out.append(f"constexpr std::array<EmbeddedFile, {len(files)}> kFiles = {{{{")
for i, name in enumerate(files):
    out.append(f'    {{"{name}", {{kFile{i}, sizeof(kFile{i}) - 1}}}},')
out += ["}};", "", "}  // namespace", "",
        "std::span<const EmbeddedFile> EmbeddedDesktopFiles() { return kFiles; }", "",
        "std::string_view EmbeddedDesktopFile(std::string_view path) {",
        "    for (const auto& file : kFiles) {",
        "        if (file.path == path) {",
        "            return file.contents;",
        "        }",
        "    }",
        "    return {};",
        "}", ""]
OUT.write_text("\n".join(out))
try:
    subprocess.run(["clang-format", "-i", str(OUT)], check=True)
except FileNotFoundError:
    pass
