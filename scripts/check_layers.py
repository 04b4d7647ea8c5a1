#!/usr/bin/env python3
"""Holds every #include "..." under src/ to the layers: a folder includes only
itself and the folders below it (the table below), and portable code includes
no window code. An include against the direction makes a cycle sooner or later,
and a window header in portable code breaks the native build of the unit tests.

Usage: scripts/check_layers.py [-v]
Prints "ok: <folder> ..." or "FAIL: <folder> ..." per folder, one line per
offending include before a failure (-v: every folder's includes too), and a
last "ok:"/"FAIL:" line for the window code. Exit code 1 when anything fails.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")

# Which folder may include which, bottom layer first. A folder always includes
# its own files; anything not named here is against the direction.
MAY_INCLUDE = {
    "common": [],
    "platform": ["common"],
    "platform/win32": ["platform", "common"],
    "readers": ["platform", "common"],
    "draw": ["common"],
    "hardware/cpuid": ["platform", "common"],
    "hardware/storage": ["platform", "common"],
    "summary": ["hardware/cpuid", "hardware/storage", "readers", "platform", "common"],
    "ui": ["draw", "platform/win32", "platform", "common"],
    "report": ["summary", "ui", "draw", "readers", "platform", "common"],
    "hardware": ["hardware/cpuid", "hardware/storage", "ui", "draw", "readers", "platform", "common"],
    "software": ["hardware/storage", "ui", "draw", "readers", "platform", "common"],
    # What identifies the machine is read from every source.
    "privacy": ["summary", "hardware", "hardware/cpuid", "hardware/storage", "software", "readers", "platform",
                "common"],
    # The system's answers recorded and replayed behind the platform seam.
    "capture": ["privacy", "hardware", "readers", "platform", "common"],
    "app": ["summary", "report", "hardware", "hardware/cpuid", "hardware/storage", "software", "privacy", "capture",
            "ui", "draw", "readers", "platform/win32", "platform", "common"],
}

# Folders whose every file is window code; the feature folders' window files are
# the ones CMakeLists.txt names in WINDOW_SOURCES.
WINDOW_FOLDERS = ("ui", "platform/win32")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def window_sources():
    text = open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8").read()
    block = re.search(r"set\(WINDOW_SOURCES\s+(.*?)\)", text, re.S)
    if not block:
        return None
    return {p[len("src/"):] for p in block.group(1).split() if p.startswith("src/")}


def main():
    verbose = "-v" in sys.argv[1:]
    listed = window_sources()
    if listed is None:
        print("FAIL: CMakeLists.txt: no set(WINDOW_SOURCES ...) list")
        return 1
    missing = sorted(p for p in listed if not os.path.isfile(os.path.join(SRC, p)))

    files = []
    for base, _, names in os.walk(SRC):
        for name in names:
            if name.endswith((".h", ".cpp")):
                files.append(os.path.relpath(os.path.join(base, name), SRC).replace(os.sep, "/"))
    files.sort()

    def folder_of(path):
        return os.path.dirname(path)

    def is_window(path):
        if folder_of(path) in WINDOW_FOLDERS:
            return True
        stem = os.path.splitext(path)[0]
        # A window file's header goes with it; main.cpp is the program's start.
        return path == "app/main.cpp" or any(os.path.splitext(w)[0] == stem for w in listed)

    by_folder = {}
    window_faults = []
    for path in files:
        folder = folder_of(path)
        faults = by_folder.setdefault(folder, [])
        lines = open(os.path.join(SRC, path), encoding="utf-8", errors="replace").read().splitlines()
        for number, line in enumerate(lines, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, target = m.groups()
            where = f"{path}:{number}"
            if kind == "<":
                if not is_window(path) and target.lower() in ("windows.h", "commctrl.h", "objbase.h"):
                    window_faults.append(f"  {where}: portable code includes <{target}>")
                continue
            to = folder_of(target)
            if folder not in MAY_INCLUDE:
                faults.append(f"  {where}: folder {folder or '.'} is not in the layer table")
                continue
            if to != folder and to not in MAY_INCLUDE[folder]:
                faults.append(f"  {where}: {folder} -> {to} ({target}) runs against the layers")
            elif not is_window(path) and is_window(target):
                window_faults.append(f"  {where}: portable code includes the window header {target}")
            elif verbose:
                faults.append(f"    {where}: {target}")

    failed = False
    for folder in sorted(by_folder):
        lines = by_folder[folder]
        bad = [l for l in lines if not l.startswith("    ")]
        status = "FAIL" if bad else "ok"
        failed = failed or bool(bad)
        allowed = ", ".join(MAY_INCLUDE.get(folder, [])) or "nothing"
        print(f"{status}: {folder or '.'} (may include {allowed})")
        for l in lines:
            print(l)
    for p in missing:
        window_faults.append(f"  CMakeLists.txt: WINDOW_SOURCES names src/{p}, which does not exist")
    status = "FAIL" if window_faults else "ok"
    failed = failed or bool(window_faults)
    print(f"{status}: window code ({len(listed)} window files listed in CMakeLists.txt, "
          f"{', '.join('src/' + f + '/' for f in WINDOW_FOLDERS)} whole)")
    for l in window_faults:
        print(l)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
