#!/bin/bash
# Everything from a fresh machine: setup, the three builds (the cross builds with
# warnings as errors), the import check of both halvix.exe, the native unit tests, the
# Win32 tests under Wine (x64 and i686, in process) and the end-to-end checks of both
# builds. Stops at the first failing stage. The last line printed is always
# "N passed, N failed" (GoogleTest tests and end-to-end checks).
set -uo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT" || exit 1
. scripts/wine-env.sh
export GTEST_COLOR=no

passed=0
failed=0
LOGS=$(mktemp -d "${TMPDIR:-/tmp}/halvix-test.XXXXXX")

finish() {
    local rc=$?
    halvix_cleanup
    rm -rf "$LOGS"
    echo "$passed passed, $failed failed"
    exit $rc
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

stage() { echo; echo "==== $*"; }

# A stage that fails without having counted a failing test still counts as one failure.
stop() {
    local counted=$1
    shift
    echo "test: FAILED at: $*"
    [ "$counted" -eq 0 ] && failed=$((failed + 1))
    exit 1
}

# count_gtest <log>: adds the "[  PASSED  ] N tests" and "[  FAILED  ] N tests" figures
# of a GoogleTest run; prints how many failures it found.
count_gtest() {
    local p f
    p=$(tr -d '\r' <"$1" | sed -nE 's/.*\[  PASSED  \] ([0-9]+) tests?\..*/\1/p' | awk '{s+=$1} END {print s+0}')
    f=$(tr -d '\r' <"$1" | sed -nE 's/.*\[  FAILED  \] ([0-9]+) tests?, listed below.*/\1/p' | awk '{s+=$1} END {print s+0}')
    passed=$((passed + p))
    failed=$((failed + f))
    COUNTED_FAILURES=$f
    COUNTED_TOTAL=$((p + f))
}

# run_gtest <name> <command...>: runs a GoogleTest program with its output shown and counted.
run_gtest() {
    local name=$1 log="$LOGS/$1.log" rc
    shift
    stage "$name"
    "$@" 2>&1 | tee "$log"
    rc=${PIPESTATUS[0]}
    count_gtest "$log"
    if [ "$rc" -ne 0 ] || [ "$COUNTED_TOTAL" -eq 0 ]; then
        stop "$COUNTED_FAILURES" "$name (exit code $rc)"
    fi
}

# run_e2e <build> <wine>: the end-to-end checks, counted by their ok:/FAIL: lines.
run_e2e() {
    local name="e2e $1" log="$LOGS/e2e-$1.log" rc p f
    stage "$name"
    scripts/e2e.sh "build/$1" "$2" 2>&1 | tee "$log"
    rc=${PIPESTATUS[0]}
    p=$(grep -c '^ok: ' "$log")
    f=$(grep -c '^FAIL: ' "$log")
    passed=$((passed + p))
    failed=$((failed + f))
    [ "$rc" -eq 0 ] || stop "$f" "$name"
}

stage "setup"
scripts/setup.sh </dev/null || stop 0 "setup"

stage "build"
scripts/build.sh all || stop 0 "build"

# One check per executable, counted by its ok:/FAIL: line.
stage "import check"
scripts/check_imports.sh build/x64/halvix.exe build/i686/halvix.exe | tee "$LOGS/imports.log"
rc=${PIPESTATUS[0]}
passed=$((passed + $(grep -c '^ok: ' "$LOGS/imports.log")))
imports_failed=$(grep -c '^FAIL: ' "$LOGS/imports.log")
failed=$((failed + imports_failed))
[ "$rc" -eq 0 ] || stop "$imports_failed" "import check"

# Each halvix.exe holds only instructions its oldest processor has (the 486, the first
# x86-64); the check's own cases first. Counted by the ok:/FAIL: lines.
stage "instruction check"
{
    scripts/check_instructions_test.sh && scripts/check_instructions.sh build/x64/halvix.exe build/i686/halvix.exe
} 2>&1 | tee "$LOGS/instructions.log"
rc=${PIPESTATUS[0]}
passed=$((passed + $(grep -c '^ok: ' "$LOGS/instructions.log")))
instructions_failed=$(grep -c '^FAIL: ' "$LOGS/instructions.log")
failed=$((failed + instructions_failed))
[ "$rc" -eq 0 ] || stop "$instructions_failed" "instruction check"

run_gtest "unit tests (native)" ctest --test-dir build/native -V

stage "Wine prefix and display"
halvix_wine_up --no-trap || stop 0 "Wine prefix and display"
echo "prefix $WINEPREFIX, display $DISPLAY"

# Each test program gets a time-out so that a window that never closes fails the run.
run_gtest "Win32 tests (x64)" timeout -k 10 900 "$HALVIX_WINE64" build/x64/halvix_win32_tests.exe
run_gtest "Win32 tests (i686)" timeout -k 10 900 "$HALVIX_WINE32" build/i686/halvix_win32_tests.exe

run_e2e x64 wine64
run_e2e i686 wine
