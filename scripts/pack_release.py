#!/usr/bin/env python3
"""Writes the release archive: halvix.exe (32-bit), halvix-x64.exe, README.txt and
SHA256SUMS.txt (the sums of the other three, as `sha256sum -c` reads them, in CR LF for Notepad) in
halvix-VERSION.zip. The same inputs give the same bytes: entries sorted by name,
deflated, each with the same time (the last commit's, given) and attributes.

Usage: pack_release.py <zip> <i686 halvix.exe> <x64 halvix.exe> <README.txt> <unix time>
Prints the archive's path, size and SHA-256."""
import hashlib
import sys
import time
import zipfile


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__.split("\n\n")[1])
    out, exe32, exe64, readme, when = sys.argv[1:]
    files = {}
    for name, path in (("halvix.exe", exe32), ("halvix-x64.exe", exe64), ("README.txt", readme)):
        with open(path, "rb") as f:
            files[name] = f.read()
    sums = "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\r\n" for name, data in sorted(files.items()))
    files["SHA256SUMS.txt"] = sums.encode("ascii")
    # ZIP keeps local time in two-second steps from 1980 on; the UTC fields of the time given.
    stamp = time.gmtime(max(int(when), 315532800))[:6]
    with zipfile.ZipFile(out, "w") as z:
        for name in sorted(files):
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3
            info.external_attr = 0o100644 << 16
            z.writestr(info, files[name], compresslevel=9)
    with open(out, "rb") as f:
        data = f.read()
    print(f"archive: {out}")
    print(f"size: {len(data)} bytes")
    print(f"sha256: {hashlib.sha256(data).hexdigest()}")


if __name__ == "__main__":
    main()
