#!/usr/bin/env python3
"""Compares files in pairs byte for byte: "ok: <name> is the same" per pair, or
"FAIL:" with the first offset where they differ and, in a PE file, the section
that holds it (.text, .rdata, the header's time stamp, ...). Exit code 1 on a difference.
Usage: first_difference.py <a1> <b1> [<a2> <b2> ...]"""
import struct
import sys


def pe_place(data, offset):
    """Where an offset lies in a PE file, in words; None when the file is no PE."""
    if data[:2] != b"MZ" or len(data) < 0x40:
        return None
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        return None
    sections, = struct.unpack_from("<H", data, pe + 6)
    optional_size, = struct.unpack_from("<H", data, pe + 20)
    if pe + 8 <= offset < pe + 12:
        return "the header's time stamp"
    if pe + 24 + 64 <= offset < pe + 24 + 68:
        return "the header's checksum"
    table = pe + 24 + optional_size
    for i in range(sections):
        name, _, _, raw_size, raw_start = struct.unpack_from("<8sIIII", data, table + 40 * i)
        if raw_start <= offset < raw_start + raw_size:
            return "section %s at +0x%x" % (name.rstrip(b"\0").decode("ascii", "replace"), offset - raw_start)
    return "the headers"


def main():
    args = sys.argv[1:]
    if not args or len(args) % 2:
        sys.exit(__doc__)
    bad = 0
    for a, b in zip(args[::2], args[1::2]):
        x, y = open(a, "rb").read(), open(b, "rb").read()
        if x == y:
            print("ok: %s is the same in both builds (%d bytes)" % (a, len(x)))
            continue
        bad += 1
        at = next((i for i, (p, q) in enumerate(zip(x, y)) if p != q), min(len(x), len(y)))
        where = pe_place(x, at)
        print("FAIL: %s and %s differ first at byte %d (0x%x)%s%s" % (
            a, b, at, at, ", " + where if where else "",
            "; sizes %d and %d" % (len(x), len(y)) if len(x) != len(y) else ""))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
