#!/bin/bash
# Wall time of the unattended mode against a program that only creates and destroys a window,
# both under the same prefix with the wineserver kept alive. Prints figures; not a test.
# Usage: bench/bench.sh [build-dir] [wine-command] [runs]    (default build/x64 wine64 7)
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$ROOT/scripts/wine-env.sh"

BUILD=$(realpath -m "${1:-$ROOT/build/x64}")
WINE=$(halvix_wine_command "${2:-wine64}")
RUNS=${3:-7}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/halvix-bench.XXXXXX")
trap 'halvix_cleanup; rm -rf "$WORK"' EXIT

halvix_wine_up --no-trap
OUT=$(halvix_windows_path "$WORK/out.txt")

# time_runs <label> <command...>: runs the command RUNS times (after one warm-up run);
# prints each time and leaves the median in MEDIAN.
time_runs() {
    local label=$1 i start end times=()
    shift
    "$@" </dev/null >/dev/null 2>&1 || { echo "bench: $label failed" >&2; exit 1; }
    for ((i = 0; i < RUNS; i++)); do
        start=$(date +%s.%N)
        "$@" </dev/null >/dev/null 2>&1 || { echo "bench: $label failed" >&2; exit 1; }
        end=$(date +%s.%N)
        times+=("$(awk -v a="$start" -v b="$end" 'BEGIN {print b - a}')")
    done
    MEDIAN=$(printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}')
    printf '%-22s' "$label"
    printf ' %.3f' "${times[@]}"
    printf '   median %.3f s\n' "$MEDIAN"
}

echo "bench: $RUNS runs each, $(basename "$WINE"), prefix $WINEPREFIX"
time_runs "halvix.exe /AUTO" "$WINE" "$BUILD/halvix.exe" /AUTO "$OUT"
auto=$MEDIAN
time_runs "trivial_win32.exe" "$WINE" "$BUILD/trivial_win32.exe"
trivial=$MEDIAN
awk -v a="$auto" -v t="$trivial" 'BEGIN {printf "ratio /AUTO : trivial = %.1f, /AUTO costs %.3f s more\n", a / t, a - t}'
time_runs "halvix.exe /JSON" "$WINE" "$BUILD/halvix.exe" /JSON "$OUT.json"
awk -v j="$MEDIAN" -v a="$auto" 'BEGIN {printf "/JSON costs %.3f s more than /AUTO (at most 0.100)\n", j - a}'
time_runs "halvix.exe /CAPTURE" "$WINE" "$BUILD/halvix.exe" /CAPTURE "$(halvix_windows_path "$WORK/capture.json")"
awk -v c="$MEDIAN" -v a="$auto" 'BEGIN {printf "/CAPTURE costs %.3f s more than /AUTO (every window gathered and recorded)\n", c - a}'
# The native replay of a capture, the whole process (budget: 50 ms).
REPLAY="$ROOT/build/native/halvix-replay"
if [ -x "$REPLAY" ]; then
    time_runs "halvix-replay (native)" "$REPLAY" "$ROOT/tests/fixtures/captures/wine8_x64.json"
    awk -v r="$MEDIAN" 'BEGIN {printf "halvix-replay prints a full report in %.0f ms (budget 50 ms)\n", r * 1000}'
else
    echo "bench: $REPLAY is not built (scripts/build.sh native): no replay figure"
fi

# time_window <label> <class> <program...>: RUNS normal starts, each until the window of
# <class> is visible and painted (window_ready.exe); prints the times and leaves the median.
time_window() {
    local label=$1 class=$2 i ms times=()
    shift 2
    "$WINE" "$BUILD/window_ready.exe" "$class" "$@" </dev/null >/dev/null 2>&1 || { echo "bench: $label failed" >&2; exit 1; }
    for ((i = 0; i < RUNS; i++)); do
        ms=$("$WINE" "$BUILD/window_ready.exe" "$class" "$@" </dev/null 2>/dev/null | tr -d '\r') ||
            { echo "bench: $label failed" >&2; exit 1; }
        times+=("$(awk -v m="$ms" 'BEGIN {print m / 1000}')")
    done
    MEDIAN=$(printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}')
    printf '%-22s' "$label"
    printf ' %.3f' "${times[@]}"
    printf '   median %.3f s\n' "$MEDIAN"
}

time_window "halvix.exe painted" TForm1 "$(halvix_windows_path "$BUILD/halvix.exe")"
shown=$MEDIAN
time_window "trivial_win32 painted" HalvixTrivial "$(halvix_windows_path "$BUILD/trivial_win32.exe")" /show
trivialShown=$MEDIAN
awk -v a="$shown" -v t="$trivialShown" 'BEGIN {printf "normal start: the main window is painted %.3f s after the trivial one\n", a - t}'

# The live windows' ticks over the real system.
"$WINE" "$BUILD/live_windows_bench.exe" 5 1000 </dev/null | tr -d '\r'

# The disk window: its Refresh through the real system layer, and the SMART decoding natively.
"$WINE" "$BUILD/disk_refresh_bench.exe" </dev/null 2>/dev/null | tr -d '\r'
if [ -x "$ROOT/build/native/smart_decode_bench" ]; then
    "$ROOT/build/native/smart_decode_bench"
fi

# The print preview's page: filling the report and drawing it at 100 % (limit 100 ms).
"$WINE" "$BUILD/report_bench.exe" 20 </dev/null | tr -d '\r'
