#!/usr/bin/env python3
"""Compares two /JSON documents of the same machine, say the live one and the native replay
of a capture taken just before it: they must be equal but for what each run measures again
(the clock, free space and memory, the uptime, the processor's APIC ID), which is compared
by its kind only (a number against a number, a text against a text). Prints the first difference."""
import json
import re
import sys

# Paths (members and indices joined by "/") of what each run measures anew.
MEASURED = [re.compile(p) for p in (
    r"summary/4/value",                   # row 5, CPU speed: the clock measured
    r"summary/16/value",                  # row 17, free space
    r"processor/clock/(text|value)",
    r"memory/(physicalFree|pageFileFree|virtualFree)/(text|value)",
    r"memory/memoryLoadPercent",
    r"drives/\d+/(freeSpace|freeClusters)/(text|value)",
    r"drives/\d+/used/(text|percent)",
    r"personal/rows/7/value",             # System Uptime
    r"personal/uptimeMilliseconds",
    r"generator",                         # the Windows program's build against the native replay's
)]
# CPUID leaf 1's EBX holds in its top byte the APIC ID of the processor the
# program ran on, which the system picks anew each run.
APIC_ID = re.compile(r"processor/leaves/(\d+)/ebx")


def measured(path, a, b, doc):
    if any(m.fullmatch(path) for m in MEASURED):
        return type(a) is type(b)
    leaf = APIC_ID.fullmatch(path)
    if leaf and doc["processor"]["leaves"][int(leaf.group(1))]["leaf"] == 1:
        return isinstance(a, int) and isinstance(b, int) and (a & 0xFFFFFF) == (b & 0xFFFFFF)
    return False


def differences(a, b, path=""):
    """Each difference as (path, a's node, b's node, what differs)."""
    if isinstance(a, dict) and isinstance(b, dict):
        if list(a) != list(b):
            yield path, a, b, f"members {list(a)} against {list(b)}"
            return
        for k in a:
            yield from differences(a[k], b[k], f"{path}/{k}" if path else k)
    elif isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            yield path, a, b, f"{len(a)} items against {len(b)}"
            return
        for i, (x, y) in enumerate(zip(a, b)):
            yield from differences(x, y, f"{path}/{i}" if path else str(i))
    elif a != b:
        yield path, a, b, f"{a!r} against {b!r}"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: same_json_report.py live.json replayed.json")
    docs = []
    for name in sys.argv[1:]:
        with open(name, "rb") as f:
            docs.append(json.loads(f.read().decode("utf-8")))
    for path, a, b, what in differences(*docs):
        if measured(path, a, b, docs[0]):
            continue
        sys.exit(f"{path}: {what}")
    print("ok")


if __name__ == "__main__":
    main()
