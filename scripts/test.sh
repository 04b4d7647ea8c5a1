#!/bin/bash
# Everything from a fresh machine: setup, the three builds at once (the cross builds with
# warnings as errors), the import check of both halvix.exe, the layer check of
# the includes under src/ (scripts/check_layers.py), the test runners' own checks
# (scripts/runner_checks.py), the native unit tests, a short run of the capture fuzzer, the Win32 tests of both builds at
# once over parallel slots (scripts/win32_parallel.py) and the end-to-end checks of both
# builds at once. Stops at the first failing stage and
# names what failed and the log that holds its output. Every stage's log and GoogleTest's
# XML reports stay in build/test-logs/. The last line printed is always
# "N passed, N failed, N skipped" (GoogleTest tests and end-to-end checks).
# HALVIX_SLOTS: how many slots the Win32 tests run in (default: the number of cores).
set -uo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT" || exit 1
. scripts/wine-env.sh
. scripts/counted_run.sh
export GTEST_COLOR=no

passed=0
failed=0
skipped=0
LOGS="$ROOT/build/test-logs"
SLOTS_DIR="$ROOT/build/test-slots"
# Each test's time in the last run balances the next run's slots; the committed table
# serves a fresh clone.
LAST_TIMES="$ROOT/build/test-times.txt"
CHILDREN=()

finish() {
    local rc=$? pid
    for pid in "${CHILDREN[@]}"; do
        kill -TERM "$pid" 2>/dev/null
    done
    for pid in "${CHILDREN[@]}"; do
        wait "$pid" 2>/dev/null
    done
    halvix_cleanup
    rm -rf "$SLOTS_DIR"
    echo "$passed passed, $failed failed, $skipped skipped"
    exit $rc
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

STAGE_NAME=
STAGE_START=
stage() {
    stage_done
    STAGE_NAME=$*
    STAGE_START=$EPOCHREALTIME
    echo
    echo "==== $*"
}
stage_done() {
    [ -n "$STAGE_NAME" ] || return 0
    awk -v n="$STAGE_NAME" -v a="$STAGE_START" -v b="$EPOCHREALTIME" 'BEGIN {printf "---- %s: %.1f s\n", n, b - a}'
    STAGE_NAME=
}

# A stage that fails without having counted a failing test still counts as one failure.
stop() {
    local counted=$1
    shift
    stage_done
    echo "test: FAILED at: $*"
    [ "$counted" -eq 0 ] && failed=$((failed + 1))
    exit 1
}

# count_xml <report...>: adds the passed, failed and skipped tests of GoogleTest XML reports.
count_xml() {
    local p f s
    read -r p f s < <(python3 - "$@" <<'EOF'
import sys, xml.etree.ElementTree as ET
p = f = s = 0
for path in sys.argv[1:]:
    for case in ET.parse(path).getroot().iter("testcase"):
        if case.get("status") == "notrun":
            continue
        if case.find("failure") is not None or case.find("error") is not None:
            f += 1
        elif case.get("result") == "skipped" or case.find("skipped") is not None:
            s += 1
        else:
            p += 1
print(p, f, s)
EOF
    ) || { p=0; f=0; s=0; }
    passed=$((passed + p))
    failed=$((failed + f))
    skipped=$((skipped + s))
    COUNTED_FAILURES=$f
    COUNTED_TOTAL=$((p + f + s))
}

# count_lines <log>: adds the ok:/FAIL: lines of a check's log.
count_lines() {
    local p f
    p=$(grep -c '^ok: ' "$1")
    f=$(grep -c '^FAIL: ' "$1")
    passed=$((passed + p))
    failed=$((failed + f))
    COUNTED_FAILURES=$f
}

# in_parallel <name>:<log>:<command> ...: runs the commands at once, each with its output in
# its log; prints each one's result line. Fails when any fails, showing the end of its log.
in_parallel() {
    local job name log cmd pids=() names=() logs=() i rc bad=0
    for job in "$@"; do
        name=${job%%:*}
        job=${job#*:}
        log=${job%%:*}
        cmd=${job#*:}
        bash -c "$cmd" </dev/null >"$log" 2>&1 &
        pids+=($!)
        CHILDREN+=($!)
        names+=("$name")
        logs+=("$log")
    done
    for i in "${!pids[@]}"; do
        wait "${pids[$i]}"
        rc=$?
        if [ $rc -ne 0 ]; then
            echo "test: $(basename "${logs[$i]}"): ${names[$i]} failed (exit code $rc); its last lines:"
            tail -n 30 "${logs[$i]}" | sed 's/^/  | /'
            bad=1
        else
            echo "${names[$i]}: done (log ${logs[$i]#"$ROOT"/})"
        fi
    done
    CHILDREN=()
    return $bad
}

[ -f "$LOGS/win32-times.txt" ] && mkdir -p "$ROOT/build" && cp "$LOGS/win32-times.txt" "$LAST_TIMES"
rm -rf "$LOGS" "$SLOTS_DIR"
mkdir -p "$LOGS"
echo "test: logs in ${LOGS#"$ROOT"/}"

stage "setup"
scripts/setup.sh </dev/null 2>&1 | tee "$LOGS/setup.log"
[ "${PIPESTATUS[0]}" -eq 0 ] || stop 0 "setup"

# The three builds share the cores; each ninja holds back when the load is high already.
# The Wine prefix template (made once, by wineboot) needs none of them.
stage "build and Wine prefix template"
export HALVIX_NINJA_LOAD=${HALVIX_NINJA_LOAD:-$(nproc)}
in_parallel "build native:$LOGS/build-native.log:scripts/build.sh native" \
    "build x64:$LOGS/build-x64.log:scripts/build.sh x64" \
    "build i686:$LOGS/build-i686.log:scripts/build.sh i686" \
    "Wine prefix template:$LOGS/prefix-template.log:. scripts/wine-env.sh && halvix_template_ready" ||
    stop 0 "build and Wine prefix template"

# One check per executable, counted by its ok:/FAIL: line.
stage "import check"
scripts/check_imports.sh build/x64/halvix.exe build/i686/halvix.exe | tee "$LOGS/imports.log"
rc=${PIPESTATUS[0]}
count_lines "$LOGS/imports.log"
[ "$rc" -eq 0 ] || stop "$COUNTED_FAILURES" "import check"

# Each halvix.exe holds only instructions its oldest processor has (the 486, the first
# x86-64); the check's own cases first. Counted by the ok:/FAIL: lines.
stage "instruction check"
{
    scripts/check_instructions_test.sh && scripts/check_instructions.sh build/x64/halvix.exe build/i686/halvix.exe
} 2>&1 | tee "$LOGS/instructions.log"
rc=${PIPESTATUS[0]}
count_lines "$LOGS/instructions.log"
[ "$rc" -eq 0 ] || stop "$COUNTED_FAILURES" "instruction check"

stage "layer check"
scripts/check_layers.py | tee "$LOGS/layers.log"
rc=${PIPESTATUS[0]}
count_lines "$LOGS/layers.log"
[ "$rc" -eq 0 ] || stop "$COUNTED_FAILURES" "layer check"

# The runners' own checks: each way a failing run once passed, made to happen (a job that
# exits 1 after passing, a slow tee, a failed prefix copy, a Ghostscript that prints
# nothing), counted by the ok:/FAIL: lines.
stage "runner checks"
python3 scripts/runner_checks.py --exe build/x64/halvix_win32_tests.exe 2>&1 | tee "$LOGS/runner-checks.log"
rc=${PIPESTATUS[0]}
count_lines "$LOGS/runner-checks.log"
[ "$rc" -eq 0 ] || stop "$COUNTED_FAILURES" "runner checks"

stage "unit tests (native)"
build/native/halvix_unit_tests --gtest_brief=1 --gtest_output="xml:$LOGS/unit.xml" 2>&1 | tee "$LOGS/unit.log"
rc=${PIPESTATUS[0]}
COUNTED_TOTAL=0
[ -f "$LOGS/unit.xml" ] && count_xml "$LOGS/unit.xml"
if [ "$rc" -ne 0 ] || [ "$COUNTED_TOTAL" -eq 0 ]; then
    stop "${COUNTED_FAILURES:-0}" "unit tests (native) (exit code $rc, log build/test-logs/unit.log)"
fi

# A short run of the capture fuzzer (scripts/fuzz-capture.sh runs it for as long as asked);
# its build and corpus stay apart from a long run's.
stage "capture fuzzing (short run)"
HALVIX_FUZZ_OUT="$ROOT/build/fuzz-capture-short" scripts/fuzz-capture.sh 300 60 2>&1 | tee "$LOGS/fuzz-capture.log"
rc=${PIPESTATUS[0]}
if [ "$rc" -eq 0 ]; then
    passed=$((passed + 1))
else
    failed=$((failed + 1))
    stop 1 "capture fuzzing (log build/test-logs/fuzz-capture.log, inputs in build/fuzz-capture-short)"
fi

SLOTS=${HALVIX_SLOTS:-$(nproc)}
stage "Win32 tests (x64 and i686, $SLOTS slots)"
# The runner itself, not a pipe's last command: an interrupted run ends it, and it its slots.
counted_run "$LOGS/win32.log" "$LOGS/win32-totals.txt" \
    python3 scripts/win32_parallel.py --template "$HALVIX_PREFIX_TEMPLATE" --work "$SLOTS_DIR" --logs "$LOGS/win32" \
    --slots "$SLOTS" --times "$ROOT/tests/win32/test-times.txt" --times "$LAST_TIMES" --totals "$LOGS/win32-totals.txt" \
    "x64=$HALVIX_WINE64:build/x64/halvix_win32_tests.exe" "i686=$HALVIX_WINE32:build/i686/halvix_win32_tests.exe"
rc=$COUNTED_RC
# The runner's own count: a test that never reported (a crash, a hang) is a failure that no
# XML report holds.
p= f= s=
read -r p f s <<<"$COUNTED_TOTALS"
passed=$((passed + ${p:-0}))
failed=$((failed + ${f:-0}))
skipped=$((skipped + ${s:-0}))
if [ "$rc" -ne 0 ] || [ -z "${p:-}" ] || [ $((p + f + s)) -eq 0 ]; then
    stop "${f:-0}" "Win32 tests (the FAILED lines above name the tests and their slot logs)"
fi

stage "end-to-end checks (x64 and i686)"
in_parallel "e2e x64:$LOGS/e2e-x64.log:scripts/e2e.sh build/x64 wine64" \
    "e2e i686:$LOGS/e2e-i686.log:scripts/e2e.sh build/i686 wine"
rc=$?
e2e_failures=0
for b in x64 i686; do
    grep -E '^(ok|FAIL): ' "$LOGS/e2e-$b.log" | sed "s/^/$b /"
    count_lines "$LOGS/e2e-$b.log"
    e2e_failures=$((e2e_failures + COUNTED_FAILURES))
done
[ "$rc" -eq 0 ] || stop "$e2e_failures" "end-to-end checks"

# The release archive of these builds, as make dist packs it, tested as a user gets it.
stage "release archive"
rm -rf build/test-dist && mkdir -p build/test-dist
{
    python3 scripts/pack_release.py "build/test-dist/halvix-$(head -n 1 VERSION).zip" build/i686/halvix.exe \
        build/x64/halvix.exe docs/README.txt 315532800 &&
        scripts/check_release.sh "build/test-dist/halvix-$(head -n 1 VERSION).zip"
} 2>&1 | tee "$LOGS/release.log"
rc=${PIPESTATUS[0]}
count_lines "$LOGS/release.log"
[ "$rc" -eq 0 ] || stop "$COUNTED_FAILURES" "release archive"
stage_done
