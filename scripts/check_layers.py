#!/usr/bin/env python3
"""Holds every #include "..." under src/ to the layers: a folder includes only
itself and the folders below it (the table below), and portable code includes
no window code (the window/ folders, ui/ and platform/win32/). An include against the direction makes a cycle sooner or later,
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
    "cpuid": ["platform", "common"],
    "storage": ["platform", "common"],
    "summary": ["cpuid", "storage", "readers", "platform", "common"],
    "ui": ["draw", "platform/win32", "platform", "common"],
    "report": ["summary", "draw", "readers", "platform", "common"],
    "hardware": ["cpuid", "storage", "draw", "readers", "platform", "common"],
    "software": ["storage", "draw", "readers", "platform", "common"],
    # What identifies the machine is read from every source.
    "privacy": ["summary", "hardware", "cpuid", "storage", "software", "readers", "platform",
                "common"],
    # The system's answers recorded and replayed behind the platform seam.
    "capture": ["privacy", "hardware", "readers", "platform", "common"],
    "app": ["summary", "report", "hardware", "cpuid", "storage", "software", "privacy", "capture",
            "draw", "readers", "platform", "common"],
}

# Folders whose every file is window code. A feature's window files sit in its
# window/ folder, which includes what the feature does and the window layer;
# app/window, which makes every window, includes the other window folders.
WINDOW_FOLDERS = ("ui", "platform/win32")
WINDOW_LAYER = ["ui", "platform/win32"]


def is_window_folder(folder):
    return folder in WINDOW_FOLDERS or folder.endswith("/window")


def may_include(folder, window_folders):
    if folder.endswith("/window"):
        feature = folder[: -len("/window")]
        if feature not in MAY_INCLUDE:
            return None
        others = [w for w in window_folders if w != folder] if feature == "app" else []
        return [feature] + MAY_INCLUDE[feature] + WINDOW_LAYER + others
    return MAY_INCLUDE.get(folder)

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')



def main():
    verbose = "-v" in sys.argv[1:]
    files = []
    for base, _, names in os.walk(SRC):
        for name in names:
            if name.endswith((".h", ".cpp")):
                files.append(os.path.relpath(os.path.join(base, name), SRC).replace(os.sep, "/"))
    files.sort()

    def folder_of(path):
        return os.path.dirname(path)

    def is_window(path):
        return is_window_folder(folder_of(path))

    window_folders = sorted({folder_of(p) for p in files if folder_of(p).endswith("/window")})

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
            allowed = may_include(folder, window_folders)
            if allowed is None:
                faults.append(f"  {where}: folder {folder or '.'} is not in the layer table")
                continue
            if to != folder and to not in allowed:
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
        allowed = ", ".join(may_include(folder, window_folders) or []) or "nothing"
        print(f"{status}: {folder or '.'} (may include {allowed})")
        for l in lines:
            print(l)
    status = "FAIL" if window_faults else "ok"
    failed = failed or bool(window_faults)
    print(f"{status}: window code ({len(window_folders)} window/ folders, "
          f"{', '.join('src/' + f + '/' for f in WINDOW_FOLDERS)} whole)")
    for l in window_faults:
        print(l)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
