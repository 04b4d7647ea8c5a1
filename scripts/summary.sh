#!/bin/bash
# Runs the unattended mode of the x64 build under Wine and prints the summary it wrote.
# Usage: scripts/summary.sh [build-dir] [wine-command]    (default build/x64 wine64)
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$ROOT/scripts/wine-env.sh"

BUILD=$(realpath -m "${1:-$ROOT/build/x64}")
WINE=$(halvix_wine_command "${2:-wine64}")
OUT="$ROOT/build/summary.txt"

halvix_wine_up
rm -f "$OUT"
rc=0
timeout -k 5 "${HALVIX_SUMMARY_TIMEOUT:-120}" "$WINE" "$BUILD/halvix.exe" /AUTO "$(halvix_windows_path "$OUT")" \
    </dev/null >"$ROOT/build/summary.log" 2>&1 || rc=$?
if [ ! -f "$OUT" ]; then
    echo "summary: halvix.exe wrote no summary (exit code $rc; see build/summary.log)" >&2
    exit 1
fi
python3 "$ROOT/scripts/check_summary.py" --print "$OUT"
if [ $rc -ne 0 ]; then
    echo "summary: halvix.exe ended with exit code $rc" >&2
    exit 1
fi
