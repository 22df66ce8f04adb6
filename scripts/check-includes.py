#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
"""Fails when a source file includes a file of a layer above its own.

The layers, lowest first, each free to include itself and the layers below it:

    core <- reports <- feature logic <- files <- page device <- toolkit <- windows <- shell

The files saved whole stand above the logic, which does no I/O. quorvel-cli stands beside the
windows: it may include the logic, the saved files and the page device (PDF reports over Qt
Gui), never the toolkit's widgets nor a window, and nothing includes it.
Tests, benchmarks, fuzzers and packaging sit above everything and are not checked.

A file's layer is that of the library or program its folder's CMakeLists.txt compiles it
into; a header takes the layer of the source of the same name, and a header without one the
lowest layer built in its folder. An include is read as a path from the project root
("reports/report_writer.h") or, without a folder, as a file beside the including one.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
ORDER = ["core", "reports", "feature logic", "files", "page device", "toolkit", "windows", "shell"]
CLI_MAY_INCLUDE = ["core", "reports", "feature logic", "files", "page device", "cli"]
UNCHECKED = {"tests", "bench", "fuzz", "packaging", "build", "cmake", "scripts", "docs"}

# The layer of each library and program; a `*_logic` target is feature logic and a
# `*_window` or `*_windows` target a window, wherever it is.
TARGET_LAYER = {
    "core": "core",
    "reports": "reports",
    "files": "files",
    "qt_page_device": "page device",
    "toolkit": "toolkit",
    "shell_windows": "shell",
    "quorvel": "shell",
    "cli_commands": "cli",
    "quorvel-cli": "cli",
    "quorvel-cli-pdf": "cli",
    "quorvel-cli-help-files": "cli",
}

TARGET_RE = re.compile(r"add_(?:library|executable)\(\s*([\w-]+)([^)]*)\)", re.S)
INCLUDE_RE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of_target(name):
    if name in TARGET_LAYER:
        return TARGET_LAYER[name]
    if name.endswith("_logic"):
        return "feature logic"
    if name.endswith(("_window", "_windows")):
        return "windows"
    sys.exit(f"check-includes: no layer for the target {name}; add it to TARGET_LAYER")


def rank(layer):
    return len(ORDER) if layer == "cli" else ORDER.index(layer)


def may_include(own, other):
    if own == "cli":
        return other in CLI_MAY_INCLUDE
    return other in ORDER and ORDER.index(other) <= ORDER.index(own)


def folder_layers(folder):
    """Each source of the folder with its layer, and the folder's lowest layer."""
    text = (folder / "CMakeLists.txt").read_text()
    layers = {}
    for name, body in TARGET_RE.findall(text):
        layer = layer_of_target(name)
        for word in body.split():
            if word.endswith(".cpp"):
                layers[word] = layer
    if not layers:
        sys.exit(f"check-includes: {folder.name}/CMakeLists.txt builds no source")
    return layers, min(layers.values(), key=rank)


def main():
    layer_of = {}
    for cmake in sorted(ROOT.glob("*/CMakeLists.txt")):
        folder = cmake.parent
        if folder.name in UNCHECKED:
            continue
        sources, lowest = folder_layers(folder)
        for path in sorted(folder.glob("*.cpp")) + sorted(folder.glob("*.h")):
            stem_source = path.with_suffix(".cpp").name
            layer_of[path] = sources.get(path.name, sources.get(stem_source, lowest))

    faults = []
    for path, layer in layer_of.items():
        text = path.read_text()
        for match in INCLUDE_RE.finditer(text):
            name = match.group(1)
            target = ROOT / name if "/" in name else path.parent / name
            if "/" in name and name.split("/")[0] in UNCHECKED:
                other = name.split("/")[0]
            elif target in layer_of:
                other = layer_of[target]
            else:
                continue  # a generated file or a system header in quotes
            if not may_include(layer, other):
                line = text.count("\n", 0, match.start()) + 1
                where = path.relative_to(ROOT)
                faults.append(f"{where}:{line}: {layer} includes {name} ({other})")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check-includes: {len(faults)} upward include(s); the layers are "
              + " <- ".join(ORDER) + ", with quorvel-cli above the logic and below no window",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
