#!/bin/bash
# Builds the capture replay's libFuzzer target (fuzz/capture_fuzz.cpp: a capture
# opened, gathered and written in every output) with clang-14 under the address and
# undefined-behaviour sanitizers and runs it, seeded with the committed captures.
# Usage: scripts/fuzz-capture.sh [runs] [seconds] [workers]
#   (default 1000000 runs in all, no time limit, one worker; with several workers each
#   runs its share of the runs in a process of its own, libFuzzer's -jobs)
# Build and corpus go to build/fuzz-capture (HALVIX_FUZZ_OUT: elsewhere); a crash leaves its
# input there (crash-*). The inputs of faults found before (fuzz/regressions/capture, each
# named after its fault) run first, every time.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
RUNS=${1:-1000000}
SECONDS_LIMIT=${2:-0}
WORKERS=${3:-1}
OUT=${HALVIX_FUZZ_OUT:-$ROOT/build/fuzz-capture}
mkdir -p "$OUT/obj" "$OUT/corpus"
FLAGS=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=all -I "$ROOT/src" -DHALVIX_VERSION="\"$(head -1 "$ROOT/VERSION")\"")
# clang-14 has no -fexec-charset=CP1252: the texts of the sources stay UTF-8 here, which
# changes the bytes of a few captions but nothing that the sanitizers look at.

# The portable sources: everything under src/ but the window code (src/ui,
# src/platform/win32 and every feature's window/ folder).
mapfile -t SOURCES < <(cd "$ROOT" && python3 - <<'PY'
import glob
for path in sorted(glob.glob('src/**/*.cpp', recursive=True)):
    if path.startswith(('src/ui/', 'src/platform/win32/')) or '/window/' in path:
        continue
    print(path)
PY
)
SOURCES+=(fuzz/capture_fuzz.cpp)
echo "fuzz: building $OUT/capture_fuzz (${#SOURCES[@]} files)"
printf '%s\n' "${SOURCES[@]}" | (cd "$ROOT" && xargs -P "${HALVIX_JOBS:-$(nproc)}" -I{} sh -c '
    obj="$0/obj/$(echo "{}" | tr / _).o"
    if [ ! -f "$obj" ] || [ "{}" -nt "$obj" ] || [ -n "$(find src fuzz -name "*.h" -newer "$obj" | head -1)" ]; then
        clang++-14 "$@" -c "{}" -o "$obj"
    fi' "$OUT" "${FLAGS[@]}")
clang++-14 -fsanitize=fuzzer,address,undefined "$OUT"/obj/*.o -o "$OUT/capture_fuzz"

cp "$ROOT/tests/fixtures/captures/"*.json "$OUT/" 2>/dev/null || true
for cap in "$ROOT"/tests/fixtures/captures/*.json; do
    name=$(basename "$cap" .json)
    for output in 0 1 2 3 4 5 6 7 8; do
        { printf "\\001\\00$output"; cat "$cap"; } >"$OUT/corpus/seed-file-$name-$output"
        printf "\\000\\00$output\\002\\001\\000\\003\\007" >"$OUT/corpus/seed-edits-$name-$output"
    done
done

cd "$OUT"
# The capture the edits apply to, and the sanitizers' settings, for every run below.
export HALVIX_FUZZ_CAPTURE="$ROOT/tests/fixtures/captures/wine8_x64.json"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1
# The inputs of faults found before, each once, before any fuzzing.
echo "fuzz: the inputs of earlier faults (fuzz/regressions/capture)"
./capture_fuzz "$ROOT"/fuzz/regressions/capture/* >"$OUT/regressions.log" 2>&1 ||
    { grep -E 'ERROR|SUMMARY|runtime error|Running:' "$OUT/regressions.log"; echo "fuzz: FAILED on an earlier fault's input"; exit 1; }

echo "fuzz: $RUNS runs${SECONDS_LIMIT:+ or $SECONDS_LIMIT s}"
status=0
./capture_fuzz -runs=$(((RUNS + WORKERS - 1) / WORKERS)) -max_total_time="$SECONDS_LIMIT" -timeout=20 \
    -rss_limit_mb=2048 -max_len=400000 -print_final_stats=1 \
    $([ "$WORKERS" -gt 1 ] && echo "-jobs=$WORKERS -workers=$WORKERS") corpus >"$OUT/last-run.log" 2>&1 || status=$?
# With workers each writes its own log (fuzz-N.log) beside the corpus.
[ "$WORKERS" -gt 1 ] && cat fuzz-*.log >>"$OUT/last-run.log" 2>/dev/null
grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^Done|stat::|ERROR|SUMMARY|crash-|timeout-|oom-' "$OUT/last-run.log" || true
[ $status -eq 0 ] && echo "fuzz: clean" || echo "fuzz: FAILED (status $status), see $OUT/last-run.log"
exit "$status"
