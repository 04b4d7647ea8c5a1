#!/usr/bin/env python3
"""The test runners' own checks: each fault that once let a failing run pass,
made to happen on purpose, and the runner seen to count it as a failure.

- win32_parallel.py: a job of several tests whose program exits 1 after every
  test wrote "passed", a job without an XML report and one with a broken report.
- counted_run.sh (test.sh's Win32 stage): a runner whose output reaches the log
  through a slow tee; the totals come from the runner's own file.
- prefix_copy.py in the runner's threads: a copy that fails is a slot's error
  with its message, not a thread that ends without a word.
- The print tests under Wine: a Ghostscript that prints nothing and hangs
  fails the test; only a system without Ghostscript skips it.

Usage: scripts/runner_checks.py [--exe build/x64/halvix_win32_tests.exe]
Prints one "ok: ..." or "FAIL: ..." line per check; exit code 0 when all passed.
The Ghostscript check needs the x64 Win32 test program and the Wine prefix
template (scripts/wine-env.sh); without the program it is a failure.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import types
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import win32_parallel  # noqa: E402
from prefix_copy import copy_prefix  # noqa: E402

RESULTS = []


def check(name, ok, detail=""):
    RESULTS.append(ok)
    print(f"{'ok' if ok else 'FAIL'}: {name}" + ("" if ok or not detail else f": {detail}"))
    sys.stdout.flush()


def write_script(path, text):
    with open(path, "w") as f:
        f.write(textwrap.dedent(text).lstrip())
    os.chmod(path, 0o755)


# A stand-in for Wine and the test program: writes the report that
# FAKE_REPORT asks for (every test of GTEST_FILTER passed, "none" or "broken"),
# then exits with FAKE_EXIT.
FAKE_WINE = """
    #!/usr/bin/env python3
    import os, sys
    print("[==========] fake test program")
    report = next(a for a in sys.argv if a.startswith("--gtest_output=xml:"))[len("--gtest_output=xml:"):]
    path = report[2:].replace("\\\\", "/") if report.startswith("Z:") else report
    kind = os.environ.get("FAKE_REPORT", "passed")
    if kind == "broken":
        open(path, "w").write("<testsuites><testsuite name='Half'><testcase")
    elif kind == "passed":
        cases = "".join(
            f'<testcase name="{t.split(".")[1]}" classname="{t.split(".")[0]}" status="run" result="completed" time="0.1"/>'
            for t in os.environ["GTEST_FILTER"].split(":"))
        open(path, "w").write(f'<?xml version="1.0"?><testsuites><testsuite name="S">{cases}</testsuite></testsuites>')
    sys.exit(int(os.environ.get("FAKE_EXIT", "0")))
"""


class FakeSlot:
    def __init__(self, tmp, extra):
        self.index, self.tmp, self.extra = 0, tmp, extra
        self.busy_seconds, self.jobs = 0.0, 0

    def env(self):
        return dict(os.environ, **self.extra)


def check_job_results(work):
    wine = os.path.join(work, "fake-wine")
    write_script(wine, FAKE_WINE)
    names = ["Suite.First", "Suite.Second", "Suite.Third"]
    cases = [
        # (name, report, exit code, expected status of every test)
        ("a job of three tests that exits 1 after all passed fails, with each of its tests", "passed", 1, "failed"),
        ("a job that leaves no XML report fails, with each of its tests", "none", 0, "failed"),
        ("a job whose XML report is broken fails, with each of its tests", "broken", 0, "failed"),
        ("a job that exits 0 with its report passes (the check can pass)", "passed", 0, "passed"),
    ]
    for i, (name, report, code, expected) in enumerate(cases):
        logs = os.path.join(work, f"logs-{i}")
        os.makedirs(logs)
        args = types.SimpleNamespace(suites=[f"x64={wine}:fake.exe"], logs=logs, job_timeout=60, totals=None)
        runner = win32_parallel.Runner(args)
        runner.run_job(FakeSlot(work, {"FAKE_REPORT": report, "FAKE_EXIT": str(code)}), 7, "x64", names)
        statuses = {runner.results[("x64", t)][0] for t in names}
        named = [n for (job, _, _, n) in runner.failed_jobs if job == 7]
        ok = statuses == {expected} and (named == [names] if expected == "failed" else not named)
        check(name, ok, f"statuses {sorted(statuses)}, failed jobs {runner.failed_jobs}")


def check_slow_tee(work):
    slow = os.path.join(work, "slow-bin")
    os.makedirs(slow)
    # Copies like tee, only a second late: as a busy machine's tee may be.
    write_script(os.path.join(slow, "tee"), f"""
        #!/bin/sh
        sleep 1
        exec {shutil.which("tee")} "$@"
    """)
    log, totals = os.path.join(work, "win32.log"), os.path.join(work, "win32-totals.txt")
    runner = f"echo 'win32: 3 passed, 1 failed, 2 skipped'; echo '3 1 2' > '{totals}'; exit 1"
    script = f"""
        . '{HERE}/counted_run.sh'
        CHILDREN=()
        PATH='{slow}':$PATH
        counted_run '{log}' '{totals}' sh -c "{runner}"
        echo "$COUNTED_RC|$COUNTED_TOTALS|$(grep -c '^win32: 3 passed' '{log}' 2>/dev/null)"
        sleep 2
        echo "$(grep -c '^win32: 3 passed' '{log}')"
    """
    # The tee's own copy to the screen is among the lines; the two results are the first and the last.
    out = subprocess.run(["bash", "-c", script], capture_output=True, text=True, timeout=60).stdout.splitlines()
    first = out[0].split("|") if out else ["", "", ""]
    # The log is still empty when the runner has ended (what reading it then would find),
    # and holds the line a moment later: the tee is really slow, and really copies.
    check("the runner's totals are read from its own file while a slow tee has not written the log",
          first[:2] == ["1", "3 1 2"] and first[2] in ("", "0") and out[-1:] == ["1"], repr(out))


def check_failed_copy(work):
    template = os.path.join(work, "template")
    os.makedirs(os.path.join(template, "drive_c"))
    taken = os.path.join(work, "taken")
    os.makedirs(taken)
    errors = win32_parallel.in_threads([(lambda: copy_prefix(template, taken), "slot 3")])
    check("a copy onto an existing prefix fails its slot with the copy's message",
          len(errors) == 1 and errors[0].startswith("slot 3: ") and "already exists" in errors[0], repr(errors))
    slot = win32_parallel.Slot(4, work, os.path.join(work, "no-template"), "wineserver")
    errors = win32_parallel.in_threads([(lambda: slot.up(win32_parallel.Displays()), "slot 4")])
    check("a slot whose template is missing fails with the copy's message",
          len(errors) == 1 and "no template prefix" in errors[0] and slot.xvfb is None, repr(errors))
    errors = win32_parallel.in_threads([(lambda: sys.exit("a thread's SystemExit"), "slot 5")])
    check("a SystemExit inside a slot's thread is reported, not lost", errors == ["slot 5: a thread's SystemExit"],
          repr(errors))


def print_test_status(exe, work, name, path_dirs, extra_env):
    """Runs one print test under Wine in a prefix of its own; its status from the XML report."""
    report = os.path.join(work, f"{name}.xml")
    env = dict(os.environ, HALVIX_WINEPREFIX=os.path.join(work, "prefix"), **extra_env)
    script = f"""
        . '{HERE}/wine-env.sh' || exit 1
        halvix_wine_up >/dev/null || exit 1
        PATH='{path_dirs}' HALVIX_TEST_TMP='{work}' "$HALVIX_WINE64" '{exe}' \\
            --gtest_filter=PrinterSurface.PrintsTwoPagesToAPostScriptFilePrinter \\
            --gtest_output="xml:$(halvix_windows_path '{report}')" >'{work}/{name}.log' 2>&1
        exit 0
    """
    subprocess.run(["bash", "-c", script], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=300)
    try:
        found = win32_parallel.parse_report(report)
    except (OSError, ET.ParseError):
        return "no report"
    return next(iter(found.values()))[0] if found else "not run"


def check_ghostscript(exe, work):
    if not os.path.exists(exe):
        check("a print test with a Ghostscript that prints nothing", False, f"no {exe} (build x64 first)")
        return
    hanging = os.path.join(work, "hanging-gs")
    os.makedirs(hanging)
    # Prints nothing and hangs until this check is over (the reading calls it twice).
    release = os.path.join(work, "hanging-gs.release")
    write_script(os.path.join(hanging, "gs"),
                 f"#!/bin/sh\nwhile [ ! -e '{release}' ] && [ -d '{work}' ]; do sleep 0.2; done\n")
    try:
        status = print_test_status(exe, work, "hanging-gs", f"{hanging}:{os.environ.get('PATH', '')}",
                                   {"HALVIX_GHOSTSCRIPT_TIMEOUT_MS": "2000"})
    finally:
        open(release, "w").close()
    check("a print test whose Ghostscript prints nothing and times out fails, not skips", status == "failed", status)
    bare = os.path.join(work, "no-gs")
    os.makedirs(bare)
    for tool in ("touch",):  # what the reading's script needs besides Ghostscript
        os.symlink(shutil.which(tool), os.path.join(bare, tool))
    status = print_test_status(exe, work, "no-gs", bare, {})
    check("a print test where Ghostscript is not installed skips", status == "skipped", status)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", default=os.path.join(ROOT, "build", "x64", "halvix_win32_tests.exe"))
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="runner-checks-", dir=os.path.join(ROOT, "build"))
    try:
        check_job_results(work)
        check_slow_tee(work)
        check_failed_copy(work)
        check_ghostscript(os.path.abspath(args.exe), work)
    finally:
        subprocess.run(["bash", "-c", f". '{HERE}/wine-env.sh'; halvix_server_down"],
                       env=dict(os.environ, HALVIX_WINEPREFIX=os.path.join(work, "prefix")),
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # HALVIX_KEEP_RUNNER_CHECKS: the folder stays, with the print tests' logs.
        if not os.environ.get("HALVIX_KEEP_RUNNER_CHECKS"):
            shutil.rmtree(work, ignore_errors=True)
    return 0 if all(RESULTS) else 1


if __name__ == "__main__":
    sys.exit(main())
