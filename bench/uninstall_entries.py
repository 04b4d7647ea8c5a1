#!/usr/bin/env python3
"""A REGEDIT4 file of N installed programs' uninstall entries, on stdout (CR LF).
Usage: bench/uninstall_entries.py N"""
import sys

KEY = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
lines = ["REGEDIT4", ""]
for i in range(int(sys.argv[1])):
    lines += [f"[{KEY}\\Program{i:04d}]",
              f'"DisplayName"="Program {i}"',
              f'"DisplayVersion"="1.{i}"',
              f'"Publisher"="Maker {i % 97}"',
              f'"UninstallString"="C:\\\\Programs\\\\P{i}\\\\uninstall.exe"',
              ""]
sys.stdout.buffer.write(("\r\n".join(lines) + "\r\n").encode("ascii"))
