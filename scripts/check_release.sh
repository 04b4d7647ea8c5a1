#!/bin/bash
# The release archive tested as a user gets it: unpacked into an empty folder, its sums
# checked with `sha256sum -c`, its size and the 32-bit exe's held to a 1.44 MB floppy
# (1,457,664 bytes), README.txt in CR LF and code page 1252, and both exes run from there
# under Wine: /AUTO writes the summary, a normal start shows the main window; the 32-bit
# one also under Wine's Windows 98 setting. One "ok:" or "FAIL:" line per check.
# Usage: scripts/check_release.sh <zip> [<x64 build> <i686 build>]   (their window_ready.exe
# starts a program and waits for its main window; default build/x64 and build/i686)
set -uo pipefail
export LC_ALL=C

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$ROOT/scripts/wine-env.sh"
[ $# -eq 1 ] || [ $# -eq 3 ] || { echo "usage: $0 <zip> [<x64 build> <i686 build>]" >&2; exit 2; }
ZIP=$(realpath -m "$1")
READY64=$(realpath -m "${2:-$ROOT/build/x64}/window_ready.exe")
READY32=$(realpath -m "${3:-$ROOT/build/i686}/window_ready.exe")
FLOPPY=1457664
TIMEOUT=${HALVIX_E2E_TIMEOUT:-60}

WORK=$(mktemp -d "${TMPDIR:-/tmp}/halvix-release.XXXXXX")
trap 'for p in "$WORK"/prefix-*; do [ -d "$p" ] && WINEPREFIX=$p halvix_wineserver -k; done; halvix_cleanup; rm -rf "$WORK"' EXIT
failed=0
ok() { echo "ok: $*"; }
fail() { echo "FAIL: $*"; failed=1; }

UNPACKED="$WORK/unpacked"
mkdir "$UNPACKED"
if ! unzip -q "$ZIP" -d "$UNPACKED"; then
    fail "$ZIP does not unpack"
    exit 1
fi
names=$(unzip -Z1 "$ZIP" | tr '\n' ' ')
want="README.txt SHA256SUMS.txt halvix-x64.exe halvix.exe "
[ "$names" = "$want" ] && ok "the archive holds $want(in this order)" || fail "the archive holds $names, not $want"
size=$(stat -c %s "$ZIP")
[ "$size" -le $FLOPPY ] && ok "the archive fits a floppy ($size of $FLOPPY bytes)" ||
    fail "the archive has $size bytes, more than a floppy's $FLOPPY"
size=$(stat -c %s "$UNPACKED/halvix.exe" 2>/dev/null || echo 0)
[ "$size" -gt 0 ] && [ "$size" -le $FLOPPY ] && ok "halvix.exe fits a floppy by itself ($size of $FLOPPY bytes)" ||
    fail "halvix.exe has $size bytes, more than a floppy's $FLOPPY"
if out=$(cd "$UNPACKED" && sha256sum -c SHA256SUMS.txt 2>&1) && [ "$(grep -c ': OK$' <<<"$out")" -eq 3 ]; then
    ok "sha256sum -c verifies the three files"
else
    fail "sha256sum -c: ${out//$'\n'/; }"
fi
if reason=$(python3 - "$UNPACKED/README.txt" 2>&1 <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
if not data.endswith(b"\r\n") or data.count(b"\n") != data.count(b"\r\n"):
    sys.exit("a line does not end in CR LF")
try:
    data.decode("cp1252")
except UnicodeDecodeError as e:
    sys.exit("byte %d is not code page 1252" % e.start)
PY
); then ok "README.txt is CR LF and code page 1252"; else fail "README.txt: $reason"; fi

if ! halvix_display || ! halvix_template_ready; then
    fail "Wine prefix and display could not be prepared"
    exit 1
fi
# run_exe <id> <label> <exe> <wine> <window_ready> <Windows version or ""> in a prefix of
# its own: /AUTO writes a well-formed summary and ends; a normal start shows the main window.
run_exe() {
    local id=$1 label=$2 exe="$UNPACKED/$3" wine ready=$5 version=$6 rc reason expect=()
    # Row 1 as Windows 98 SE reports itself (the unattended checks of scripts/e2e.sh).
    [ "$version" = win98 ] && expect=(--row "1=Windows 98SE4.10 (Build 2222) ")
    wine=$(halvix_wine_command "$4")
    export WINEPREFIX="$WORK/prefix-$id"
    unset HALVIX_SERVER_PREFIX _HALVIX_OWN_SERVER
    halvix_prefix_copy "$WINEPREFIX" >/dev/null 2>&1 && halvix_server_up || { fail "$label: no prefix"; return; }
    [ -z "$version" ] || "$HALVIX_WINE64" reg add 'HKCU\Software\Wine' /v Version /d "$version" /f </dev/null >/dev/null 2>&1
    (cd "$UNPACKED" && timeout -k 5 "$TIMEOUT" "$wine" "$exe" /AUTO "$(halvix_windows_path "$WORK/$id.txt")") \
        </dev/null >>"$WORK/$id.log" 2>&1
    rc=$?
    if [ $rc -ne 0 ]; then
        fail "$label: /AUTO ended with exit code $rc"
    elif ! reason=$(python3 "$ROOT/scripts/check_summary.py" "${expect[@]}" "$WORK/$id.txt"); then
        fail "$label: /AUTO: ${reason//$'\n'/; }"
    else
        ok "$label: /AUTO writes the summary and ends"
    fi
    (cd "$UNPACKED" && timeout -k 5 "$TIMEOUT" "$wine" "$ready" TForm1 "$(halvix_windows_path "$exe")") \
        </dev/null >>"$WORK/$id.log" 2>&1
    rc=$?
    [ $rc -eq 0 ] && ok "$label: the main window comes up and waits" || fail "$label: no main window (exit code $rc)"
    halvix_server_down
}
pids=()
run_exe x64 "halvix-x64.exe" halvix-x64.exe wine64 "$READY64" "" >"$WORK/x64.out" &
pids+=($!)
run_exe x86 "halvix.exe" halvix.exe wine "$READY32" "" >"$WORK/x86.out" &
pids+=($!)
run_exe win98 "halvix.exe under Windows 98" halvix.exe wine "$READY32" win98 >"$WORK/win98.out" &
pids+=($!)
# Not a bare wait: the display's Xvfb is a child of this shell too.
wait "${pids[@]}"
cat "$WORK/x64.out" "$WORK/x86.out" "$WORK/win98.out"
grep -q '^FAIL: ' "$WORK"/*.out && failed=1
exit $failed
