# shellcheck shell=bash
# Sourced by test.sh and by its own checks (scripts/runner_checks.py).
#
# counted_run <log> <totals> <command...>: runs a test runner with its output on
# the screen and in <log>, and sets COUNTED_RC (its exit code) and COUNTED_TOTALS
# ("passed failed skipped", as the runner wrote them into <totals>; empty when it
# wrote none). The numbers are read from the runner's own file, never from the
# log: `wait` waits for the runner, not for the tee that writes the log, which may
# still be copying when the runner has ended. The runner's process id is in
# CHILDREN while it runs, so that an interrupted run ends it.
counted_run() {
    local log=$1 totals=$2 pid
    shift 2
    rm -f "$totals"
    "$@" </dev/null > >(tee "$log") 2>&1 &
    pid=$!
    CHILDREN+=("$pid")
    wait "$pid"
    COUNTED_RC=$?
    CHILDREN=()
    COUNTED_TOTALS=$(cat "$totals" 2>/dev/null)
}
