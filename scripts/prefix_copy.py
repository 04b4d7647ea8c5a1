#!/usr/bin/env python3
"""Makes a Wine prefix from a ready template in about a second.

Usage: scripts/prefix_copy.py <template> <new prefix>

The template is 1.3 GB, nearly all of it the DLLs and programs of system32,
syswow64 and winsxs, which Wine only reads: those are hard-linked (the copy
lies on the same file system, under build/). Everything else (the registry
files, the user folders, fonts, spool folders) is copied, so what a test
changes stays in its own prefix. Wine rewrites a registry file by writing a
new one and renaming it, so even a linked .reg file would be safe; they are
copied all the same.
"""
import os
import shutil
import sys

LINKED_DIRS = ("system32", "syswow64", "winsxs")
LINKED_SUFFIXES = (".dll", ".exe", ".drv", ".sys", ".ocx", ".cpl", ".acm", ".tlb", ".ax", ".ds", ".mui",
                   ".manifest", ".nls")


def linkable(rel):
    parts = rel.lower().split(os.sep)
    return (len(parts) > 3 and parts[0] == "drive_c" and parts[1] == "windows" and parts[2] in LINKED_DIRS
            and parts[-1].endswith(LINKED_SUFFIXES))


class PrefixCopyError(RuntimeError):
    """A copy that cannot be made; an ordinary exception, so that a thread running
    the copy reports it instead of ending without a word (as SystemExit would)."""


def copy_prefix(template, dest):
    if os.path.exists(dest):
        raise PrefixCopyError(f"prefix_copy: {dest} already exists")
    if not os.path.isdir(template):
        raise PrefixCopyError(f"prefix_copy: no template prefix at {template}")
    tmp = dest + ".partial"
    shutil.rmtree(tmp, ignore_errors=True)
    for root, dirs, files in os.walk(template):
        rel_root = os.path.relpath(root, template)
        out_root = os.path.normpath(os.path.join(tmp, rel_root))
        os.makedirs(out_root, exist_ok=True)
        for d in dirs:
            src = os.path.join(root, d)
            if os.path.islink(src):
                os.symlink(os.readlink(src), os.path.join(out_root, d))
        dirs[:] = [d for d in dirs if not os.path.islink(os.path.join(root, d))]
        for f in files:
            src = os.path.join(root, f)
            dst = os.path.join(out_root, f)
            if os.path.islink(src):
                os.symlink(os.readlink(src), dst)
            elif linkable(os.path.join(rel_root, f)):
                os.link(src, dst)
            else:
                shutil.copy2(src, dst)
        shutil.copystat(root, out_root)
    os.rename(tmp, dest)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__.strip().splitlines()[2])
    try:
        copy_prefix(sys.argv[1], sys.argv[2])
    except PrefixCopyError as e:
        raise SystemExit(str(e)) from None
