#!/bin/bash
# End-to-end checks of halvix.exe under Wine: the unattended mode and the normal start.
# Usage: scripts/e2e.sh <build-dir> <wine-command>     e.g. scripts/e2e.sh build/x64 wine64
# Prints one "ok:" or "FAIL:" line per check; exits non-zero when any check fails.
# Every check runs at the same time as the others, in a prefix of its own made from the
# template (with its own wineserver), so one check's registry changes never reach another.
# HALVIX_E2E_TIMEOUT (60 s): how long the unattended mode may take before it counts as hung.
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
CHECK="$ROOT/scripts/check_summary.py"
# Starts the program, waits until its main window is visible and waiting for input.
READY=$(realpath -m "$1/window_ready.exe")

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
# shows its main window and waits for input without having written <file> (the unattended
# mode writes before the window would wait); then it is ended.
check_stays_open() {
    local name=$1 dir=$2 file=$3 rc
    shift 3
    CHECK_START=$EPOCHREALTIME
    rm -f "$file"
    (cd "$dir" && exec timeout -k 5 "$TIMEOUT" "$WINE" "$READY" TForm1 "$(halvix_windows_path "$EXE")" "$@") \
        </dev/null >>"$LOG" 2>&1
    rc=$?
    if [ $rc -eq 124 ]; then
        fail "$name: no main window after ${TIMEOUT} s"
    elif [ $rc -ne 0 ]; then
        fail "$name: ended by itself instead of staying open"
    elif [ -e "$file" ]; then
        fail "$name: wrote $(basename "$file")"
    else
        ok "$name"
    fi
}

# check_json <name> <dir>: /AUTO, /JSON and /PRIVATE /JSON in <dir> each end with exit
# code 0; the document validates against the schema, its 29 rows are the text file's, and
# the /PRIVATE one holds none of the identifiers that the normal outputs show.
check_json() {
    local name=$1 dir=$2 rc reason args
    CHECK_START=$EPOCHREALTIME
    for args in "/AUTO rows.txt" "/JSON report.json" "/PRIVATE /JSON private.json"; do
        # shellcheck disable=SC2086
        run_to_end "$dir" $args
        rc=$?
        if [ $rc -ne 0 ]; then
            fail "$name: $args ended with exit code $rc"
            return
        fi
    done
    if ! reason=$(python3 "$ROOT/scripts/check_json_report.py" "$dir/report.json" "$dir/rows.txt" \
        --private "$dir/private.json"); then
        fail "$name: ${reason//$'\n'/; }"
    else
        ok "$name"
    fi
}

# spawn <label> <setup> <check> <args...>: runs the check in the background in a prefix of
# its own, after <setup> (run with WINEPREFIX set to it) changed what the check needs; its
# output goes to $WORK/<label>.out, shown in order by show_results.
LABELS=()
PIDS=()
spawn() {
    local label=$1 setup=$2
    shift 2
    LABELS+=("$label")
    (
        export WINEPREFIX="$WORK/prefix-$label"
        LOG="$WORK/$label.wine.log"
        unset HALVIX_SERVER_PREFIX _HALVIX_OWN_SERVER
        CHECK_START=$EPOCHREALTIME
        if ! halvix_prefix_copy "$WINEPREFIX" >>"$LOG" 2>&1; then
            fail "could not make a prefix for $label"
        elif ! halvix_server_up; then
            fail "could not start a wineserver for $label"
        elif ! "$setup"; then
            fail "could not prepare the prefix for $label"
        else
            "$@"
        fi
        halvix_server_down
        rm -rf "$WINEPREFIX"
        if [ $failed -ne 0 ] && [ -s "$LOG" ]; then
            echo "e2e: last lines of the Wine output ($label):"
            tail -n 15 "$LOG" | sed 's/^/  | /'
        fi
    ) >"$WORK/$label.out" 2>&1 &
    PIDS+=($!)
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
    local name=$1 dir=$2 file=$3 writes=$4 text=$5 rc reason err="$LOG.stderr"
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

# check_capture_replay <name> <dir>: /CAPTURE, /AUTO and /JSON in the same prefix, then the
# native replay of the capture prints the /AUTO file's text and the /JSON document (what each
# run measures anew compared by its kind only, scripts/same_json_report.py); with the browser's key removed from
# the capture, it prints what /AUTO writes once the key is deleted from the registry. Rows 5
# (the clock measured) and 17 (free space, while other programs write) each run measures
# anew: they are compared by their form only (the Win32 tests compare every row byte for
# byte against the run that was recorded).
REPLAY="$ROOT/build/native/halvix-replay"
same_but_measured() {
    python3 - "$1" "$2" <<'PY'
import re, sys
a, b = (open(p, 'rb').read().split(b'\r\n') for p in sys.argv[1:3])
measured = {4: re.compile(rb'^CPU Speed: [0-9]+\.[0-9] MHz$'),
            16: re.compile(rb'^Hard Disks - Free: [A-Z]:  [0-9.]+[KMG]B( \| [A-Z]:  [0-9.]+[KMG]B)*$')}
if len(a) != len(b):
    sys.exit('%d lines against %d' % (len(a) - 1, len(b) - 1))
for i, (x, y) in enumerate(zip(a, b)):
    if x != y and not (i in measured and measured[i].match(x) and measured[i].match(y)):
        sys.exit('row %d: %r against %r' % (i + 1, x.decode('cp1252'), y.decode('cp1252')))
PY
}
check_capture_replay() {
    local name=$1 dir=$2 auto="$2/cap-auto.txt" cap="$2/capture.json" rc reason
    CHECK_START=$EPOCHREALTIME
    if [ ! -x "$REPLAY" ]; then
        fail "$name: $REPLAY is not built (scripts/build.sh native)"
        return
    fi
    run_to_end "$dir" /CAPTURE "$(halvix_windows_path "$cap")"
    rc=$?
    [ $rc -eq 0 ] || { fail "$name: /CAPTURE ended with exit code $rc"; return; }
    run_to_end "$dir" /AUTO "$(halvix_windows_path "$auto")" || { fail "$name: /AUTO failed"; return; }
    run_to_end "$dir" /JSON "$(halvix_windows_path "$dir/live.json")" || { fail "$name: /JSON failed"; return; }
    "$REPLAY" "$cap" >"$dir/replayed.txt" 2>>"$LOG" || { fail "$name: the replay failed"; return; }
    reason=$(same_but_measured "$auto" "$dir/replayed.txt" 2>&1) || { fail "$name: the replay differs from /AUTO: $reason"; return; }
    "$REPLAY" "$cap" --format json >"$dir/replayed.json" 2>>"$LOG" || { fail "$name: the JSON replay failed"; return; }
    reason=$(python3 "$ROOT/scripts/same_json_report.py" "$dir/live.json" "$dir/replayed.json" 2>&1) ||
        { fail "$name: the JSON replay differs from /JSON: $reason"; return; }
    python3 - "$cap" "$dir/capture-nokey.json" <<'PY' || { fail "$name: could not edit the capture"; return; }
import json, sys
doc = json.load(open(sys.argv[1], encoding='utf-8'))
key = 'software\\microsoft\\internet explorer'
doc['records'] = [r for r in doc['records']
                  if not (r['call'] == 'open' and str(r.get('args', {}).get('path', '')).lower() == key)]
json.dump(doc, open(sys.argv[2], 'w', encoding='utf-8'))
PY
    quiet_reg delete 'HKLM\Software\Microsoft\Internet Explorer' /f /reg:64
    quiet_reg delete 'HKLM\Software\Microsoft\Internet Explorer' /f /reg:32
    run_to_end "$dir" /AUTO "$(halvix_windows_path "$dir/nokey.txt")" || { fail "$name: /AUTO without the key failed"; return; }
    "$REPLAY" "$dir/capture-nokey.json" >"$dir/replayed-nokey.txt" 2>>"$LOG" || { fail "$name: the replay without the key failed"; return; }
    if cmp -s "$auto" "$dir/nokey.txt"; then
        fail "$name: deleting the browser's key changed nothing in /AUTO"
    elif ! reason=$(same_but_measured "$dir/nokey.txt" "$dir/replayed-nokey.txt" 2>&1); then
        fail "$name: the replay without the key differs from /AUTO without it: $reason"
    else
        ok "$name"
    fi
}

# check_replay_window <name> <dir> <arguments before the capture>: the program started on
# the committed capture shows its main window titled as a capture's and waits.
check_replay_window() {
    local name=$1 dir=$2 cap="$2/window-cap.json" rc
    shift 2
    CHECK_START=$EPOCHREALTIME
    cp "$ROOT/tests/fixtures/captures/wine8_x64.json" "$cap"
    (cd "$dir" && HALVIX_READY_TITLE="Halvix - capture of " exec timeout -k 5 "$TIMEOUT" "$WINE" "$READY" TForm1 \
        "$(halvix_windows_path "$EXE")" "$@" "$(halvix_windows_path "$cap")") </dev/null >>"$LOG" 2>&1
    rc=$?
    if [ $rc -eq 124 ]; then
        fail "$name: no window titled as a capture's after ${TIMEOUT} s"
    elif [ $rc -ne 0 ]; then
        fail "$name: ended by itself instead of showing the capture"
    else
        ok "$name"
    fi
}

# <file> with the build its JSON generator names (x64, x86 or native) left out: the one
# thing a replay on Windows and the native replay may write differently.
without_build() {
    sed -E 's/("generator": "Halvix [^"(]*)\([a-z0-9]+\)"/\1(build)"/' "$1"
}

# check_replay_unattended <name> <dir>: /REPLAY of the committed capture before /AUTO, /JSON
# and /PRIVATE /JSON writes byte for byte what the native replay prints for it.
check_replay_unattended() {
    local name=$1 dir=$2 cap="$2/replay-cap.json" args mode format rc
    CHECK_START=$EPOCHREALTIME
    [ -x "$REPLAY" ] || { fail "$name: $REPLAY is not built (scripts/build.sh native)"; return; }
    cp "$ROOT/tests/fixtures/captures/wine8_x64.json" "$cap"
    for mode in AUTO:txt JSON:json PRIVATE:json; do
        format=${mode#*:}
        args=(/"${mode%%:*}")
        [ "${mode%%:*}" = PRIVATE ] && args=(/PRIVATE /JSON)
        rm -f "$dir/replay-out"
        run_to_end "$dir" /REPLAY "$(halvix_windows_path "$cap")" "${args[@]}" "$(halvix_windows_path "$dir/replay-out")"
        rc=$?
        [ $rc -eq 0 ] || { fail "$name: /REPLAY ${args[*]} ended with exit code $rc"; return; }
        if [ "${mode%%:*}" = PRIVATE ]; then
            "$REPLAY" "$cap" --format "$format" --private >"$dir/replay-expected" 2>>"$LOG"
        else
            "$REPLAY" "$cap" --format "$format" >"$dir/replay-expected" 2>>"$LOG"
        fi
        cmp -s <(without_build "$dir/replay-out") <(without_build "$dir/replay-expected") ||
            { fail "$name: /REPLAY ${args[*]} differs from halvix-replay --format $format"; return; }
    done
    ok "$name"
}

# Ends the servers of any prefix still in use (an interrupted run), then the display.
e2e_exit() {
    local copy
    for copy in "$WORK"/prefix-*; do
        [ -d "$copy" ] && WINEPREFIX=$copy halvix_wineserver -k
    done
    halvix_cleanup
    rm -rf "$WORK"
}
trap 'exit 130' INT
trap 'exit 143' TERM

if [ ! -f "$EXE" ]; then
    fail "$EXE does not exist"
    exit 1
fi
if ! halvix_display || ! halvix_template_ready; then
    fail "Wine prefix and display could not be prepared"
    exit 1
fi

echo "e2e: $EXE under $(basename "$WINE")"
out() { echo "$WORK/$1.txt"; }
out_win() { halvix_windows_path "$WORK/$1.txt"; }

# Rows that Wine always answers (or whose not-found text is not empty); the others
# depend on the machine (CD drives, printers, LPT ports, the BIOS on Windows 6.x).
EXPECT=(--filled 1,2,3,4,5,6,7,8,15,16,17,18,19,20,21,22,23,24,26,27,28,29)
spawn auto no_setup check_unattended "/AUTO file writes the summary and ends" "$WORK" "$(out auto)" \
    /AUTO "$(out_win auto)"
EXPECT=()
spawn json no_setup check_json "/JSON writes a document the schema validates, with the text file's rows" \
    "$(mkdir -p "$WORK/json" && echo "$WORK/json")"
spawn lower no_setup check_unattended "/auto in lower case works the same" "$WORK" "$(out lower)" \
    /auto "$(out_win lower)"
mkdir -p "$WORK/cwd"
spawn relative no_setup check_unattended "/AUTO with a relative name writes in the current directory" \
    "$WORK/cwd" "$WORK/cwd/rel.txt" /AUTO rel.txt
spawn extra no_setup check_stays_open "/AUTO file extra is a normal start" "$WORK" "$(out extra)" \
    /AUTO "$(out_win extra)" extra
spawn alone no_setup check_stays_open "/AUTO alone is a normal start" "$WORK" "$(out alone)" /AUTO
spawn unwritable no_setup check_unattended_failure \
    "an unwritable target ends at once with the error on the error output" "$WORK" \
    "$WORK/missing/out.txt" 0 "Cannot create file" /AUTO "$(halvix_windows_path "$WORK/missing/out.txt")"
spawn browser-number set_browser_version_number check_unattended_failure \
    "the browser version stored as a number leaves its row empty and the file written" "$WORK" \
    "$(out browser-number)" 1 "Invalid data type for 'Version'" /AUTO "$(out_win browser-number)"
# Without any X display: the rows are gathered and written all the same.
SAVED_DISPLAY=${DISPLAY:-}
unset DISPLAY
spawn no-display no_setup check_unattended "/AUTO without a display writes the summary and ends" \
    "$WORK" "$(out no-display)" /AUTO "$(out_win no-display)"
export DISPLAY=$SAVED_DISPLAY
VERSION=win95 spawn win95 set_windows_version check_unattended_failure \
    "/AUTO under Windows 95 ends with the refusal" "$WORK" "$(out win95)" 0 \
    "Halvix will not run on Windows 95." /AUTO "$(out_win win95)"
mkdir -p "$WORK/capture"
spawn capture no_setup check_capture_replay \
    "/CAPTURE replays natively to the /AUTO text and the /JSON document, and without a key as /AUTO without it" "$WORK/capture"
spawn capture-unwritable no_setup check_unattended_failure \
    "/CAPTURE to an unwritable target ends with the error on the error output" "$WORK" \
    "$WORK/missing/capture.json" 0 "Cannot create file" /CAPTURE \
    "$(halvix_windows_path "$WORK/missing/capture.json")"
mkdir -p "$WORK/replay"
spawn replay no_setup check_replay_unattended \
    "/REPLAY capture before /AUTO, /JSON and /PRIVATE /JSON writes what halvix-replay prints" "$WORK/replay"
mkdir -p "$WORK/replay-window" "$WORK/sole-capture"
spawn replay-window no_setup check_replay_window \
    "/REPLAY capture opens the main window on the captured machine" "$WORK/replay-window" /REPLAY
spawn sole-capture no_setup check_replay_window \
    "a capture as the only argument opens as /REPLAY does" "$WORK/sole-capture"
printf '{"format": "halvix-capture", "version": 9}' >"$WORK/newer-capture.json"
spawn replay-refused no_setup check_unattended_failure \
    "/REPLAY of a capture of a newer version ends with one error line naming it" "$WORK" \
    "$WORK/replay-refused.txt" 0 "newer-capture.json cannot be opened: The capture's version 9" \
    /REPLAY "$(halvix_windows_path "$WORK/newer-capture.json")" /AUTO "$(halvix_windows_path "$WORK/replay-refused.txt")"
declare -A ROW1=(
    [win98]="Windows 98SE4.10 (Build 2222) "
    [winxp]="Windows XP5.1 (Build 2600) Service Pack 3"
)
for version in win98 winxp; do
    EXPECT=(--row "1=${ROW1[$version]}")
    VERSION=$version spawn "$version" set_windows_version check_unattended \
        "/AUTO under Windows version $version" "$WORK" "$(out "$version")" /AUTO "$(out_win "$version")"
done
# Windows 10 tells its true version only to a program whose manifest names it;
# the NT branch then fills row 25 from the registry.
EXPECT=(--row "1=Windows NT10.0 (Build 18362) " --filled 25)
VERSION=win10 spawn win10 set_windows_version check_unattended \
    "/AUTO under Windows version win10 reads NT10.0" "$WORK" "$(out win10)" /AUTO "$(out_win win10)"
EXPECT=()

wait "${PIDS[@]}"
for label in "${LABELS[@]}"; do
    cat "$WORK/$label.out"
    passed=$((passed + $(grep -c '^ok: ' "$WORK/$label.out")))
    failed=$((failed + $(grep -c '^FAIL: ' "$WORK/$label.out")))
done
echo "e2e: $passed passed, $failed failed"
[ $failed -eq 0 ]
