#!/bin/bash
# End-to-end checks of halvix.exe under Wine: the unattended mode and the normal start.
# Usage: scripts/e2e.sh <build-dir> <wine-command>     e.g. scripts/e2e.sh build/x64 wine64
# Prints one "ok:" or "FAIL:" line per check; exits non-zero when any check fails.
# HALVIX_E2E_TIMEOUT (60 s): how long the unattended mode may take before it counts as hung.
# HALVIX_E2E_SETTLE (5 s): how long a normal start is watched before it counts as running.
set -uo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$ROOT/scripts/wine-env.sh"

if [ $# -ne 2 ]; then
    echo "usage: $0 <build-dir> <wine-command>" >&2
    exit 2
fi
EXE=$(realpath -m "$1/halvix.exe")
WINE=$(halvix_wine_command "$2")
TIMEOUT=${HALVIX_E2E_TIMEOUT:-60}
SETTLE=${HALVIX_E2E_SETTLE:-5}
CHECK="$ROOT/scripts/check_summary.py"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/halvix-e2e.XXXXXX")
LOG="$WORK/wine.log"
trap e2e_exit EXIT

passed=0
failed=0
CHECK_START=$EPOCHREALTIME
elapsed() { awk -v a="$CHECK_START" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.1f", b - a}'; }
ok() { echo "ok: $* ($(elapsed) s)"; passed=$((passed + 1)); }
fail() {
    echo "FAIL: $* ($(elapsed) s)"
    failed=$((failed + 1))
}

# run_to_end <dir> <args...>: runs the program in <dir> until it ends or the time-out
# passes. Returns the program's exit code, 124 on a time-out.
run_to_end() {
    local dir=$1
    shift
    (cd "$dir" && exec timeout -k 5 "$TIMEOUT" "$WINE" "$EXE" "$@") </dev/null >>"$LOG" 2>&1
}

# check_unattended <name> <dir> <file> <args...>: run in <dir> with <args>, the program
# ends by itself with exit code 0 and leaves a well-formed summary in <file>; the
# options in EXPECT (for check_summary.py) say what some rows must hold.
EXPECT=()
check_unattended() {
    local name=$1 dir=$2 file=$3 rc reason
    shift 3
    CHECK_START=$EPOCHREALTIME
    rm -f "$file"
    run_to_end "$dir" "$@"
    rc=$?
    if [ $rc -eq 124 ]; then
        fail "$name: still running after ${TIMEOUT} s"
    elif [ $rc -ne 0 ]; then
        fail "$name: ended with exit code $rc"
    elif [ ! -f "$file" ]; then
        fail "$name: ended without writing $(basename "$file")"
    elif ! reason=$(python3 "$CHECK" "${EXPECT[@]}" "$file"); then
        fail "$name: ${reason//$'\n'/; }"
    else
        ok "$name"
    fi
}

# check_stays_open <name> <dir> <file> <args...>: run in <dir> with <args>, the program
# is still running after a few seconds and has not written <file>; then it is ended.
check_stays_open() {
    local name=$1 dir=$2 file=$3 pid
    shift 3
    CHECK_START=$EPOCHREALTIME
    rm -f "$file"
    (cd "$dir" && exec "$WINE" "$EXE" "$@") </dev/null >>"$LOG" 2>&1 &
    pid=$!
    sleep "$SETTLE"
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        fail "$name: ended by itself (exit code $?) instead of staying open"
    elif [ -e "$file" ]; then
        fail "$name: wrote $(basename "$file")"
    else
        ok "$name"
    fi
    # The Unix process is the Windows process: ending it is reliable, taskkill is not.
    kill "$pid" 2>/dev/null
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if [ -e "$file" ]; then
        fail "$name: wrote $(basename "$file") after all"
    fi
}

# in_prefix_copy <label> <setup> <command...>: runs the command (a check) in a throw-away
# copy of the prefix with a wineserver of its own, after <setup> (run with WINEPREFIX set
# to the copy) changed what that check needs.
MAIN_PREFIX=$WINEPREFIX
MAIN_OWN=
in_prefix_copy() {
    local label=$1 setup=$2 copy rc=1 shared=${HALVIX_SERVER_PREFIX:-}
    shift 2
    copy="$WORK/prefix-$label"
    CHECK_START=$EPOCHREALTIME
    rm -rf "$copy"
    if cp -a "$MAIN_PREFIX" "$copy"; then
        export WINEPREFIX=$copy
        unset HALVIX_SERVER_PREFIX _HALVIX_OWN_SERVER
        halvix_server_up
        if "$setup"; then
            "$@"
            rc=$?
        else
            fail "could not prepare a copy of the prefix ($label)"
        fi
        halvix_server_down
    else
        fail "could not copy the prefix"
    fi
    export WINEPREFIX=$MAIN_PREFIX
    [ -n "$MAIN_OWN" ] && _HALVIX_OWN_SERVER=$MAIN_OWN
    [ -n "$shared" ] && export HALVIX_SERVER_PREFIX=$shared
    rm -rf "$copy"
    return $rc
}

quiet_reg() { "$HALVIX_WINE64" reg "$@" </dev/null >/dev/null 2>&1; }
# HKCU\Software\Wine Version: what the version query reports (win98, winxp, ...).
set_windows_version() { quiet_reg add 'HKCU\Software\Wine' /v Version /d "$VERSION" /f; }
# The browser version stored as a number, in both registry views.
set_browser_version_number() {
    quiet_reg add 'HKLM\Software\Microsoft\Internet Explorer' /v Version /t REG_DWORD /d 6 /f /reg:64 &&
        quiet_reg add 'HKLM\Software\Microsoft\Internet Explorer' /v Version /t REG_DWORD /d 6 /f /reg:32
}
no_setup() { true; }

# check_unattended_failure <name> <dir> <file> <writes: 0|1> <error text> <args...>: the
# program ends by itself with exit code 1, shows no box, writes <error text> to its error
# output, and leaves a well-formed summary in <file> when <writes> is 1 (none otherwise).
check_unattended_failure() {
    local name=$1 dir=$2 file=$3 writes=$4 text=$5 rc reason err="$WORK/stderr.txt"
    shift 5
    CHECK_START=$EPOCHREALTIME
    rm -f "$file"
    (cd "$dir" && exec timeout -k 5 "$TIMEOUT" "$WINE" "$EXE" "$@") </dev/null >>"$LOG" 2>"$err"
    rc=$?
    cat "$err" >>"$LOG"
    if [ $rc -eq 124 ]; then
        fail "$name: still running after ${TIMEOUT} s"
    elif [ $rc -ne 1 ]; then
        fail "$name: ended with exit code $rc, not 1"
    elif ! tr -d '\r' <"$err" | grep -qF -- "$text"; then
        fail "$name: the error output lacks \"$text\""
    elif [ "$writes" = 1 ] && [ ! -f "$file" ]; then
        fail "$name: ended without writing $(basename "$file")"
    elif [ "$writes" = 1 ] && ! reason=$(python3 "$CHECK" "${EXPECT[@]}" "$file"); then
        fail "$name: ${reason//$'\n'/; }"
    elif [ "$writes" = 0 ] && [ -e "$file" ]; then
        fail "$name: wrote $(basename "$file")"
    else
        ok "$name"
    fi
}

# Ends the servers of any prefix copy still in use, then what halvix_wine_up started.
e2e_exit() {
    local copy
    for copy in "$WORK"/prefix-*; do
        [ -d "$copy" ] && WINEPREFIX=$copy halvix_wineserver -k
    done
    export WINEPREFIX=$MAIN_PREFIX
    if [ -n "$MAIN_OWN" ]; then _HALVIX_OWN_SERVER=$MAIN_OWN; else unset _HALVIX_OWN_SERVER; fi
    halvix_cleanup
    rm -rf "$WORK"
}

if [ ! -f "$EXE" ]; then
    fail "$EXE does not exist"
    exit 1
fi
if ! halvix_wine_up --no-trap; then
    fail "Wine prefix and display could not be prepared"
    exit 1
fi

MAIN_OWN=${_HALVIX_OWN_SERVER:-}

OUT="$WORK/out.txt"
OUT_WIN=$(halvix_windows_path "$OUT")
echo "e2e: $EXE under $(basename "$WINE")"

# Rows that Wine always answers (or whose not-found text is not empty); the others
# depend on the machine (CD drives, printers, LPT ports, the BIOS on Windows 6.x).
EXPECT=(--filled 1,2,3,4,5,6,7,8,15,16,17,18,19,20,21,22,23,24,26,27,28,29)
check_unattended "/AUTO file writes the summary and ends" "$WORK" "$OUT" /AUTO "$OUT_WIN"
EXPECT=()
check_unattended "/auto in lower case works the same" "$WORK" "$OUT" /auto "$OUT_WIN"
mkdir -p "$WORK/cwd"
check_unattended "/AUTO with a relative name writes in the current directory" "$WORK/cwd" "$WORK/cwd/rel.txt" \
    /AUTO rel.txt
check_stays_open "/AUTO file extra is a normal start" "$WORK" "$OUT" /AUTO "$OUT_WIN" extra
check_stays_open "/AUTO alone is a normal start" "$WORK" "$OUT" /AUTO
check_unattended_failure "an unwritable target ends at once with the error on the error output" "$WORK" \
    "$WORK/missing/out.txt" 0 "Cannot create file" /AUTO "$(halvix_windows_path "$WORK/missing/out.txt")"
in_prefix_copy browser-number set_browser_version_number check_unattended_failure \
    "the browser version stored as a number leaves its row empty and the file written" "$WORK" "$OUT" 1 \
    "Invalid data type for 'Version'" /AUTO "$OUT_WIN"
# Without any X display: the rows are gathered and written all the same.
SAVED_DISPLAY=${DISPLAY:-}
unset DISPLAY
in_prefix_copy no-display no_setup check_unattended "/AUTO without a display writes the summary and ends" \
    "$WORK" "$OUT" /AUTO "$OUT_WIN"
export DISPLAY=$SAVED_DISPLAY
VERSION=win95 in_prefix_copy win95 set_windows_version check_unattended_failure \
    "/AUTO under Windows 95 ends with the refusal" "$WORK" "$OUT" 0 "Halvix will not run on Windows 95." \
    /AUTO "$OUT_WIN"
declare -A ROW1=(
    [win98]="Windows 98SE4.10 (Build 2222) "
    [winxp]="Windows XP5.1 (Build 2600) Service Pack 3"
)
for version in win98 winxp; do
    EXPECT=(--row "1=${ROW1[$version]}")
    VERSION=$version in_prefix_copy "$version" set_windows_version check_unattended \
        "/AUTO under Windows version $version" "$WORK" "$OUT" /AUTO "$OUT_WIN"
done
# Windows 10 tells its true version only to a program whose manifest names it;
# the NT branch then fills row 25 from the registry.
EXPECT=(--row "1=Windows NT10.0 (Build 18362) " --filled 25)
VERSION=win10 in_prefix_copy win10 set_windows_version check_unattended \
    "/AUTO under Windows version win10 reads NT10.0" "$WORK" "$OUT" /AUTO "$OUT_WIN"
EXPECT=()

if [ $failed -ne 0 ] && [ -s "$LOG" ]; then
    echo "e2e: last lines of the Wine output:"
    tail -n 15 "$LOG" | sed 's/^/  | /'
fi
echo "e2e: $passed passed, $failed failed"
[ $failed -eq 0 ]
