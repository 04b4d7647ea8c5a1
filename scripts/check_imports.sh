#!/bin/bash
# Holds the import tables of halvix.exe builds to scripts/imports_allowed.txt: an
# executable that imports a function the system lacks does not load there at all.
# The 32-bit build must load on Windows 98 SE (and NT4), the 64-bit one on XP x64 and
# Server 2003.
# Usage: scripts/check_imports.sh [-v] [exe...]   (default: build/x64/halvix.exe build/i686/halvix.exe)
# Prints "ok: <exe> ..." or "FAIL: <exe> ..." per executable, one line per offending
# import before a failure; -v also lists every import with its system. Exit code 1
# when any executable fails.
set -uo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ALLOWED="$ROOT/scripts/imports_allowed.txt"
OBJDUMP=${OBJDUMP:-x86_64-w64-mingw32-objdump}  # reads both PE32 and PE32+
. "$ROOT/scripts/exe-bits.sh"

verbose=0
if [ "${1:-}" = "-v" ]; then
    verbose=1
    shift
fi
[ $# -gt 0 ] || set -- "$ROOT/build/x64/halvix.exe" "$ROOT/build/i686/halvix.exe"

# imports <exe>: "DLL function" per line, the DLL in capitals; an import by ordinal as "#N".
imports() {
    "$OBJDUMP" -p "$1" | awk '
        /^\tDLL Name: / { dll = toupper($3); next }
        /^\tvma: / { next }
        dll != "" && /^\t[0-9a-fA-F]+\t/ {
            name = $NF
            if (name == "<none>") name = "#" $(NF - 1)
            print dll, name
            next
        }
        /^$/ { next }
        /^[^\t]/ { dll = "" }'
}

failed=0
for exe in "$@"; do
    if ! exe_bits "$exe"; then
        failed=1
        continue
    fi
    list=$(imports "$exe")
    if [ -z "$list" ]; then
        echo "FAIL: $exe: no imports found (objdump output not understood)"
        failed=1
        continue
    fi
    report=$(awk -v bits="$bits" -v exe="$exe" -v verbose="$verbose" -v allowed="${ALLOWED#"$ROOT"/}" '
        FNR == NR {
            if ($0 ~ /^[ \t]*(#|$)/) next
            key = toupper($1) " " $2
            since[key] = $3
            stub[key] = ($4 == "9x-stub")
            next
        }
        {
            key = $1 " " $2
            n++
            if (!(key in since)) {
                print "  " key ": not in " allowed " (newer than Server 2003, or not reviewed yet)"
                bad++
                next
            }
            s = since[key]
            if (verbose) print "  " key " " s (stub[key] ? " (9x stub)" : "")
            if (bits == 32 && s != "98" && s != "98SE" && !stub[key]) {
                print "  " key ": needs Windows " s "; the 32-bit build must load on Windows 98 SE and NT4:" \
                      " look it up at run time (src/platform/win32/exports.h)"
                bad++
            }
        }
        END {
            target = bits == 32 ? "Windows 98 SE and NT4" : "XP x64 and Server 2003"
            if (bad) print "FAIL: " exe ": " bad " of " n " imports are not on " target
            else print "ok: " exe ": all " n " imports are on " target
        }' "$ALLOWED" - <<<"$list")
    echo "$report"
    case "$report" in *"FAIL: "*) failed=1 ;; esac
done
exit $failed
