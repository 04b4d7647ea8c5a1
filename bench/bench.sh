#!/bin/bash
# Wall time of the unattended mode against a program that only creates and destroys a window,
# both under the same prefix with the wineserver kept alive. Prints figures; not a test.
# Usage: bench/bench.sh [build-dir] [wine-command] [runs]    (default build/x64 wine64 5)
# Each pair (halvix and the trivial program) runs side by side: one of each in turn, so
# that a load on the machine falls on both alike; the fastest run of each is compared.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$ROOT/scripts/wine-env.sh"

BUILD=$(realpath -m "${1:-$ROOT/build/x64}")
WINE=$(halvix_wine_command "${2:-wine64}")
RUNS=${3:-5}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/halvix-bench.XXXXXX")
trap 'halvix_cleanup; rm -rf "$WORK"' EXIT

halvix_wine_up --no-trap
OUT=$(halvix_windows_path "$WORK/out.txt")

# run_wall <label> <command...>: the command's wall time in seconds, on stdout.
run_wall() {
    local label=$1 start end
    shift
    start=$(date +%s.%N)
    "$@" </dev/null >/dev/null 2>&1 || { echo "bench: $label failed" >&2; exit 1; }
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN {print b - a}'
}

# run_shown <label> <class> <program...>: seconds until the program's window of <class>
# is visible and painted (window_ready.exe), on stdout.
run_shown() {
    local label=$1 class=$2 ms
    shift 2
    ms=$("$WINE" "$BUILD/window_ready.exe" "$class" "$@" </dev/null 2>/dev/null | tr -d '\r') ||
        { echo "bench: $label failed" >&2; exit 1; }
    awk -v m="$ms" 'BEGIN {print m / 1000}'
}

# report <label> <times...>: prints the times and leaves the fastest in FASTEST.
report() {
    local label=$1
    shift
    FASTEST=$(printf '%s\n' "$@" | sort -g | head -n 1)
    printf '%-22s' "$label"
    printf ' %.3f' "$@"
    printf '   fastest %.3f s\n' "$FASTEST"
}

# time_runs <label> <command...>: one warm-up run, then RUNS runs; prints them and
# leaves the fastest in FASTEST.
time_runs() {
    local label=$1 i times=()
    shift
    run_wall "$label" "$@" >/dev/null
    for ((i = 0; i < RUNS; i++)); do
        times+=("$(run_wall "$label" "$@")")
    done
    report "$label" "${times[@]}"
}

# side_by_side <measure> <label A> <label B>: the commands in the arrays A and B (the
# arguments of run_wall or run_shown after the label), one warm-up run of each, then RUNS
# of each in turn; prints both and leaves their fastest in FASTEST_A and FASTEST_B.
side_by_side() {
    local measure=$1 labelA=$2 labelB=$3 i timesA=() timesB=()
    "$measure" "$labelA" "${A[@]}" >/dev/null
    "$measure" "$labelB" "${B[@]}" >/dev/null
    for ((i = 0; i < RUNS; i++)); do
        timesA+=("$("$measure" "$labelA" "${A[@]}")")
        timesB+=("$("$measure" "$labelB" "${B[@]}")")
    done
    report "$labelA" "${timesA[@]}"
    FASTEST_A=$FASTEST
    report "$labelB" "${timesB[@]}"
    FASTEST_B=$FASTEST
}

echo "bench: $RUNS runs of each, side by side, $(basename "$WINE"), prefix $WINEPREFIX"
A=("$WINE" "$BUILD/halvix.exe" /AUTO "$OUT") B=("$WINE" "$BUILD/trivial_win32.exe")
side_by_side run_wall "halvix.exe /AUTO" "trivial_win32.exe"
auto=$FASTEST_A trivial=$FASTEST_B
awk -v a="$auto" -v t="$trivial" 'BEGIN {printf "ratio /AUTO : trivial = %.1f, /AUTO costs %.3f s more\n", a / t, a - t}'
time_runs "halvix.exe /JSON" "$WINE" "$BUILD/halvix.exe" /JSON "$OUT.json"
awk -v j="$FASTEST" -v a="$auto" 'BEGIN {printf "/JSON costs %.3f s more than /AUTO (at most 0.100)\n", j - a}'
time_runs "halvix.exe /CAPTURE" "$WINE" "$BUILD/halvix.exe" /CAPTURE "$(halvix_windows_path "$WORK/capture.json")"
awk -v c="$FASTEST" -v a="$auto" 'BEGIN {printf "/CAPTURE costs %.3f s more than /AUTO (every window gathered and recorded)\n", c - a}'
# /REPLAY of the committed capture before /AUTO, side by side with the trivial program
# (budget: 0.1 s more; the clock's readings are the capture's, so nothing waits).
CAPTURE_WIN=$(halvix_windows_path "$ROOT/tests/fixtures/captures/wine8_x64.json")
A=("$WINE" "$BUILD/halvix.exe" /REPLAY "$CAPTURE_WIN" /AUTO "$OUT") B=("$WINE" "$BUILD/trivial_win32.exe")
side_by_side run_wall "halvix.exe /REPLAY cap /AUTO" "trivial_win32.exe"
awk -v a="$FASTEST_A" -v t="$FASTEST_B" 'BEGIN {printf "/REPLAY cap /AUTO costs %.3f s more than the trivial program (at most 0.100)\n", a - t}'
# The native replay of a capture, the whole process (budget: 50 ms), Release.
NATIVE="$ROOT/build/native-release"
REPLAY="$NATIVE/halvix-replay"
if [ -x "$REPLAY" ]; then
    time_runs "halvix-replay (native)" "$REPLAY" "$ROOT/tests/fixtures/captures/wine8_x64.json"
    awk -v r="$FASTEST" 'BEGIN {printf "halvix-replay prints a full report in %.0f ms (budget 50 ms)\n", r * 1000}'
else
    echo "bench: $REPLAY is not built (scripts/build.sh native-release): no replay figure"
fi

# A machine with 5,000 installed programs: their uninstall entries imported into a prefix
# of its own, then its capture's size and /CAPTURE's time, /REPLAY of it before /AUTO, and
# the native replay of it (budget 0.3 s).
BIG=$WORK/prefix-5000
trap '{ WINEPREFIX=$BIG halvix_wineserver -k || true; }; halvix_cleanup; rm -rf "$WORK"' EXIT
python3 "$ROOT/bench/uninstall_entries.py" 5000 >"$WORK/programs.reg"
halvix_prefix_copy "$BIG"
BIG_CAPTURE=$WORK/capture-5000.json
(
    export WINEPREFIX=$BIG
    halvix_server_up
    "$WINE" regedit /S "$(halvix_windows_path "$WORK/programs.reg")" </dev/null >/dev/null 2>&1
    time_runs "/CAPTURE, 5,000 programs" "$WINE" "$BUILD/halvix.exe" /CAPTURE "$(halvix_windows_path "$BIG_CAPTURE")"
    halvix_server_down
)
awk -v b="$(stat -c %s "$BIG_CAPTURE")" 'BEGIN {printf "the capture of 5,000 programs holds %d bytes (%.1f MB)\n", b, b / 1048576}'
A=("$WINE" "$BUILD/halvix.exe" /REPLAY "$(halvix_windows_path "$BIG_CAPTURE")" /AUTO "$OUT") B=("$WINE" "$BUILD/trivial_win32.exe")
side_by_side run_wall "/REPLAY 5,000 /AUTO" "trivial_win32.exe"
awk -v a="$FASTEST_A" -v t="$FASTEST_B" 'BEGIN {printf "/REPLAY of 5,000 programs /AUTO costs %.3f s more than the trivial program\n", a - t}'
if [ -x "$REPLAY" ]; then
    time_runs "halvix-replay, 5,000" "$REPLAY" "$BIG_CAPTURE"
    awk -v r="$FASTEST" 'BEGIN {printf "halvix-replay of 5,000 programs: %.3f s (budget 0.300)\n", r}'
    time_runs "halvix-replay json, 5,000" "$REPLAY" "$BIG_CAPTURE" --format json
    awk -v r="$FASTEST" 'BEGIN {printf "halvix-replay --format json of 5,000 programs: %.3f s (budget 0.300)\n", r}'
fi

HALVIX=$(halvix_windows_path "$BUILD/halvix.exe")
TRIVIAL=$(halvix_windows_path "$BUILD/trivial_win32.exe")
A=(TForm1 "$HALVIX") B=(HalvixTrivial "$TRIVIAL" /show)
side_by_side run_shown "halvix.exe painted" "trivial_win32 painted"
shown=$FASTEST_A trivialShown=$FASTEST_B
awk -v a="$shown" -v t="$trivialShown" 'BEGIN {printf "normal start: the main window is painted %.3f s after the trivial one\n", a - t}'
A=(TForm1 "$HALVIX" /REPLAY "$CAPTURE_WIN") B=(HalvixTrivial "$TRIVIAL" /show)
side_by_side run_shown "halvix.exe /REPLAY painted" "trivial_win32 painted"
awk -v a="$FASTEST_A" -v t="$FASTEST_B" 'BEGIN {printf "a capture: the main window is painted %.3f s after the trivial one (at most 0.200)\n", a - t}'

# The live windows' ticks over the real system.
"$WINE" "$BUILD/live_windows_bench.exe" 5 1000 </dev/null | tr -d '\r'

# The disk window: its Refresh through the real system layer, and the SMART decoding natively.
"$WINE" "$BUILD/disk_refresh_bench.exe" </dev/null 2>/dev/null | tr -d '\r'
if [ -x "$NATIVE/smart_decode_bench" ]; then
    "$NATIVE/smart_decode_bench"
fi

# The print preview's page: filling the report and drawing it at 100 % (limit 100 ms).
"$WINE" "$BUILD/report_bench.exe" 20 </dev/null | tr -d '\r'
