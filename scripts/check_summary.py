#!/usr/bin/env python3
"""Checks a summary text file written by the unattended mode: 29 lines in row order,
each "label: value" and each ending in CR LF, the last one included.

Usage: check_summary.py [--filled N,N,...] [--row N=TEXT ...] FILE
                                  exit 0 when it holds, else 1 with the reason
       check_summary.py --print FILE   print the lines (code page 1252) as UTF-8
--filled: those rows must have a value; --row: row N's value must be TEXT exactly.
"""
import sys

LABELS = [
    "Windows", "Internet Explorer", "Memory (RAM)", "CPU Info", "CPU Speed", "Sound card",
    "Display Adapters", "Screen Resolution", "Network", "Network Adapters", "CD / DVD Drives",
    "Default Printer", "COM Ports", "LPT Ports", "Mouse", "Hard Disks", "Hard Disks - Free",
    "USB Controllers", "Firewire (1394)", "PCMCIA (Laptops)", "Manufacturer", "Product Make",
    "Serial Number", "AC Power Status", "BIOS Info", "Time Zone", "Battery", "Motherboard",
    "Modems",
]


def problems(data: bytes, filled=(), rows=None):
    if not data:
        yield "the file is empty"
        return
    if not data.endswith(b"\r\n"):
        yield "the last line does not end with CR LF"
    lines = data.split(b"\r\n")
    if lines[-1] == b"":
        lines.pop()
    if len(lines) != len(LABELS):
        yield f"{len(lines)} lines instead of {len(LABELS)}"
    for n, (line, label) in enumerate(zip(lines, LABELS), start=1):
        if b"\r" in line or b"\n" in line:
            yield f"line {n} holds a bare CR or LF"
        got, sep, _ = line.partition(b": ")
        if not sep:
            yield f"line {n} has no ': ': {line[:60]!r}"
        elif got != label.encode("cp1252"):
            yield f"line {n} is labelled {got.decode('cp1252', 'replace')!r}, expected {label!r}"
    values = {n: line.partition(b": ")[2].decode("cp1252", "replace") for n, line in enumerate(lines, start=1)}
    for n in filled:
        if not values.get(n):
            yield f"row {n} ({LABELS[n - 1]}) is empty"
    for n, text in (rows or {}).items():
        if values.get(n) != text:
            yield f"row {n} is {values.get(n)!r}, expected {text!r}"


def main(argv):
    if len(argv) == 3 and argv[1] == "--print":
        with open(argv[2], "rb") as f:
            sys.stdout.write(f.read().decode("cp1252", "replace").replace("\r\n", "\n"))
        return 0
    args = argv[1:]
    filled, rows = [], {}
    while len(args) > 1 and args[0] in ("--filled", "--row"):
        option, value = args[0], args[1]
        args = args[2:]
        if option == "--filled":
            filled += [int(n) for n in value.split(",")]
        else:
            n, _, text = value.partition("=")
            rows[int(n)] = text
    if len(args) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        with open(args[0], "rb") as f:
            data = f.read()
    except OSError as e:
        print(f"cannot read {args[0]}: {e.strerror}")
        return 1
    found = list(problems(data, filled, rows))
    for p in found[:5]:
        print(p)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
