#!/usr/bin/env python3
"""Runs the Win32 test programs of several builds at once, over slots.

A slot is one Xvfb display, one Wine prefix made from the template, one
persistent wineserver and one temporary folder; nothing of one slot is
visible to another. The tests of every suite are cut into jobs (a heavy
test alone, lighter ones packed together, from measured times), the longest
first, and each slot takes the next job when it is free.

Usage:
  win32_parallel.py --template DIR --work DIR --logs DIR --slots N
                    [--times FILE]... [--job-timeout S] [--totals FILE]
                    NAME=WINE:EXE [NAME=WINE:EXE...]

Writes DIR/slot-K.log (every job's output), DIR/<suite>-<job>.xml
(GoogleTest's report), DIR/win32-times.txt (each test's measured time, for
the next run) and prints one line per slot, the failing tests with the log
that holds their output, and "win32: N passed, N failed, N skipped"; with
--totals, the same three numbers ("N N N") into FILE, written last, so that
a caller need not read them back from a pipe that may still be writing.
A job whose program exits non-zero, or leaves no readable XML report, fails
with every one of its tests, whatever the report says of them.
Exit code 0 when every test passed.

The environment of wine-env.sh (WINEDEBUG, WINEARCH, WINEDLLOVERRIDES) is
inherited; HALVIX_WINESERVER names the wineserver.
"""
import argparse
import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from prefix_copy import copy_prefix  # noqa: E402

DEFAULT_TEST_SECONDS = 1.0
# A job of light tests is packed up to this share of one slot's expected time,
# so the tail (the last jobs to end) stays short.
PACK_SHARE = 0.25
MIN_PACK_SECONDS = 4.0


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def unmanaged_windows(prefix):
    """Wine places and stacks the windows itself, as Windows does, instead of
    leaving it to a window manager. Xvfb has none: a managed window's
    destruction waits two seconds for one to withdraw it, which made up most of
    the window tests' time. Written before the slot's wineserver reads the file."""
    with open(os.path.join(prefix, "user.reg"), "a", encoding="ascii") as reg:
        reg.write('\n[Software\\\\Wine\\\\X11 Driver]\n"Managed"="N"\n')


class Slot:
    def __init__(self, index, work, template, wineserver):
        self.index = index
        self.dir = os.path.join(os.path.abspath(work), f"slot-{index}")
        self.prefix = os.path.join(self.dir, "prefix")
        self.tmp = os.path.join(self.dir, "tmp")
        self.template = os.path.abspath(template)
        self.wineserver = wineserver
        self.xvfb = None
        self.display = None
        self.server_started = False
        self.busy_seconds = 0.0
        self.jobs = 0

    def env(self):
        env = dict(os.environ)
        env.update(WINEPREFIX=self.prefix, DISPLAY=self.display, TMPDIR=self.tmp, HALVIX_TEST_TMP=self.tmp,
                   HALVIX_SERVER_PREFIX=self.prefix)
        return env

    def up(self, displays):
        shutil.rmtree(self.dir, ignore_errors=True)
        os.makedirs(self.tmp)
        copy_prefix(self.template, self.prefix)
        unmanaged_windows(self.prefix)
        self.display, self.xvfb = displays.start(os.path.join(self.dir, "xvfb.log"))
        rc = subprocess.call([self.wineserver, "-p"], env=self.env(), stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if rc != 0:
            raise RuntimeError(f"slot {self.index}: wineserver -p failed ({rc})")
        self.server_started = True

    def down(self):
        if self.server_started:
            subprocess.call([self.wineserver, "-k"], env=self.env(), stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
            self.server_started = False
        if self.xvfb:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(10)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
            self.xvfb = None
        shutil.rmtree(self.dir, ignore_errors=True)


class Displays:
    """Hands out free X display numbers; Xvfb refuses a number already taken."""

    def __init__(self, first=100):
        self.next = first
        self.lock = threading.Lock()

    def start(self, log):
        for _ in range(200):
            with self.lock:
                n = self.next
                self.next += 1
            if os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
                continue
            out = open(log, "w")
            proc = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                    stdin=subprocess.DEVNULL, stdout=out, stderr=out, start_new_session=True)
            for _ in range(100):
                if proc.poll() is not None:
                    break
                if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                    return f":{n}", proc
                time.sleep(0.05)
            proc.kill()
            proc.wait()
        raise RuntimeError("no free X display for a slot")


def in_threads(calls, daemon=True):
    """Runs each (function, label) in a thread of its own and waits for all; returns the
    errors raised, each with its label."""
    errors = []

    def run(fn, label):
        # BaseException: a SystemExit raised in a thread would end only that thread, unreported.
        try:
            fn()
        except BaseException as e:  # noqa: BLE001 - the caller reports them
            errors.append(f"{label}: {e}")

    threads = [threading.Thread(target=run, args=c, daemon=daemon) for c in calls]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return errors


def write_totals(path, counts):
    """"passed failed skipped" into `path`, whole or not at all."""
    tmp = path + ".partial"
    with open(tmp, "w") as f:
        f.write(f"{counts['passed']} {counts['failed']} {counts['skipped']}\n")
    os.replace(tmp, path)


def read_times(paths):
    times = {}
    for path in paths:
        if not path or not os.path.exists(path):
            continue
        with open(path) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 2 and not line.startswith("#"):
                    try:
                        times[parts[0]] = float(parts[1])
                    except ValueError:
                        pass
    return times


def list_tests(slot, wine, exe):
    # Into a file, not a pipe: the system processes that the first program of a prefix
    # starts inherit its output and would keep a pipe open.
    listing = os.path.join(slot.tmp, "test-list.txt")
    with open(listing, "w") as out:
        rc = subprocess.call([wine, exe, "--gtest_list_tests"], env=slot.env(), stdin=subprocess.DEVNULL,
                             stdout=out, stderr=subprocess.STDOUT, timeout=300)
    with open(listing, errors="replace") as f:
        text = f.read()
    if rc != 0:
        raise RuntimeError(f"{exe} --gtest_list_tests failed ({rc}): {text[-500:]}")
    tests, suite = [], None
    for line in text.replace("\r", "").splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split("#")[0].strip()
        else:
            tests.append(suite + line.split("#")[0].strip())
    return tests


def make_jobs(suites, tests, times, slots):
    """Cuts every suite's tests into jobs; returns them longest first."""
    estimate = {}
    for name, names in tests.items():
        for t in names:
            estimate[(name, t)] = times.get(f"{name}:{t}", DEFAULT_TEST_SECONDS)
    total = sum(estimate.values())
    pack = max(MIN_PACK_SECONDS, PACK_SHARE * total / max(1, slots))
    jobs = []
    for name in suites:
        order = {t: i for i, t in enumerate(tests[name])}
        light = []
        for t in tests[name]:
            if estimate[(name, t)] >= pack:
                jobs.append((estimate[(name, t)], name, [t]))
            else:
                light.append(t)
        # Longest-processing-time packing of the light tests into bins of about `pack` seconds.
        count = max(1, round(sum(estimate[(name, t)] for t in light) / pack)) if light else 0
        bins = [[0.0, []] for _ in range(count)]
        for t in sorted(light, key=lambda t: -estimate[(name, t)]):
            b = min(bins, key=lambda b: b[0])
            b[0] += estimate[(name, t)]
            b[1].append(t)
        for seconds, names in bins:
            if names:
                jobs.append((seconds, name, sorted(names, key=order.get)))
    jobs.sort(key=lambda j: -j[0])
    return jobs


def parse_report(path):
    """{test: (status, seconds)} from a GoogleTest XML report; status passed|failed|skipped."""
    results = {}
    root = ET.parse(path).getroot()
    for case in root.iter("testcase"):
        name = f"{case.get('classname')}.{case.get('name')}"
        if case.get("status") == "notrun":
            continue
        seconds = float(case.get("time") or 0)
        if case.find("failure") is not None or case.find("error") is not None:
            status = "failed"
        elif case.get("result") == "skipped" or case.find("skipped") is not None:
            status = "skipped"
        else:
            status = "passed"
        results[name] = (status, seconds)
    return results


class Runner:
    def __init__(self, args):
        self.args = args
        self.suites = {}  # name -> (wine, exe)
        for suite in args.suites:
            name, rest = suite.split("=", 1)
            wine, exe = rest.split(":", 1)
            self.suites[name] = (wine, os.path.abspath(exe))
        self.slots = []
        self.procs = set()
        self.procs_lock = threading.Lock()
        self.results = {}  # (suite, test) -> (status, seconds, slot)
        self.failed_jobs = []  # (job id, suite, why, tests)
        self.results_lock = threading.Lock()
        self.stopping = False

    def run_job(self, slot, job_id, suite, names):
        wine, exe = self.suites[suite]
        report = os.path.join(self.args.logs, f"{suite}-{job_id}.xml")
        log = os.path.join(self.args.logs, f"slot-{slot.index}.log")
        env = slot.env()
        env["GTEST_FILTER"] = ":".join(names)
        env["GTEST_COLOR"] = "no"
        start = time.monotonic()
        with open(log, "a", errors="replace") as out:
            for attempt in (1, 2):
                out.write(f"\n==== job {job_id}: {suite}, {len(names)} tests\n")
                out.flush()
                began = out.tell()
                proc = subprocess.Popen(
                    ["timeout", "-k", "10", str(self.args.job_timeout), wine, exe,
                     f"--gtest_output=xml:{windows_path(report)}"],
                    env=env, cwd=slot.tmp, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT)
                with self.procs_lock:
                    self.procs.add(proc)
                rc = proc.wait()
                with self.procs_lock:
                    self.procs.discard(proc)
                started = os.path.getsize(log) > began
                out.write(f"==== job {job_id}: exit code {rc}, {time.monotonic() - start:.1f} s\n")
                out.flush()
                # A program that ended before GoogleTest said a word never started (seen
                # once in many runs: the loader gave up at once, with nothing on its
                # output); that is the slot's fault, not a test's, so it goes again once.
                if rc == 0 or started or os.path.exists(report) or attempt == 2 or self.stopping:
                    break
                out.write(f"==== job {job_id}: the program did not start; once more\n")
                time.sleep(1)
        slot.busy_seconds += time.monotonic() - start
        slot.jobs += 1
        found, why = {}, None
        try:
            found = parse_report(report)
        except FileNotFoundError:
            why = "no XML report"
        except (OSError, ET.ParseError) as e:
            why = f"unreadable XML report ({e})"
        # A crash after the last test wrote its result, or a failing teardown, is the
        # whole job's failure: no test of it can be said to have passed.
        if rc != 0:
            why = f"exit code {rc}" + (f", {why}" if why else "")
        with self.results_lock:
            if why:
                self.failed_jobs.append((job_id, suite, why, list(names)))
            for t in names:
                # A test that did not report (crashed, hung, never reached) is a failure too.
                status, seconds = found.get(t, ("failed", 0.0))
                if why:
                    status = "failed"
                self.results[(suite, t)] = (status, seconds, slot.index)

    def worker(self, slot, jobs):
        while not self.stopping:
            try:
                job_id, (_, suite, names) = jobs.get_nowait()
            except queue.Empty:
                return
            self.run_job(slot, job_id, suite, names)

    def stop_all(self):
        self.stopping = True
        with self.procs_lock:
            for p in list(self.procs):
                try:
                    p.terminate()
                except ProcessLookupError:
                    pass

    def main(self):
        start = time.monotonic()
        os.makedirs(self.args.logs, exist_ok=True)
        os.makedirs(self.args.work, exist_ok=True)
        displays = Displays()
        wineserver = os.environ.get("HALVIX_WINESERVER", "wineserver")
        self.slots = [Slot(i, self.args.work, self.args.template, wineserver) for i in range(self.args.slots)]
        errors = in_threads([(lambda s=s: s.up(displays), f"slot {s.index}") for s in self.slots])
        if errors:
            print("\n".join(errors))
            return 1
        print(f"win32: {len(self.slots)} slots ready in {time.monotonic() - start:.1f} s")

        tests = {}

        def listing(i, name, wine, exe):
            tests[name] = list_tests(self.slots[i % len(self.slots)], wine, exe)

        errors = in_threads([(lambda i=i, n=n, w=w, e=e: listing(i, n, w, e), n)
                             for i, (n, (w, e)) in enumerate(self.suites.items())])
        if errors:
            print("\n".join(errors))
            return 1
        tests = {name: tests[name] for name in self.suites}
        times = read_times(self.args.times)
        jobs = make_jobs(list(self.suites), tests, times, len(self.slots))
        q = queue.Queue()
        for i, job in enumerate(jobs):
            q.put((i, job))
        print(f"win32: {sum(len(v) for v in tests.values())} tests in {len(jobs)} jobs "
              f"({', '.join(f'{n} {len(v)}' for n, v in tests.items())})")
        sys.stdout.flush()

        in_threads([(lambda s=s: self.worker(s, q), f"slot {s.index}") for s in self.slots])

        with open(os.path.join(self.args.logs, "win32-times.txt"), "w") as f:
            f.write("# suite:test seconds, measured by the last run of the Win32 stage\n")
            for (suite, t), (status, seconds, _) in sorted(self.results.items()):
                if status != "failed":
                    f.write(f"{suite}:{t} {seconds:.3f}\n")

        for s in self.slots:
            print(f"win32: slot {s.index} ({s.display}): {s.jobs} jobs, {s.busy_seconds:.1f} s")
        counts = {"passed": 0, "failed": 0, "skipped": 0}
        for job_id, suite, why, names in sorted(self.failed_jobs):
            print(f"win32: FAILED job {job_id} ({suite}, {why}): {' '.join(names)}")
        for (suite, t), (status, _, slot) in sorted(self.results.items()):
            counts[status] += 1
            if status == "failed":
                print(f"win32: FAILED {suite} {t} (output in {self.args.logs}/slot-{slot}.log)")
        expected = sum(len(v) for v in tests.values())
        missing = expected - len(self.results)
        if missing:
            counts["failed"] += missing
            print(f"win32: {missing} tests were not run")
        slowest = max(self.slots, key=lambda s: s.busy_seconds)
        print(f"win32: slowest slot {slowest.index}: {slowest.busy_seconds:.1f} s; "
              f"stage {time.monotonic() - start:.1f} s")
        print(f"win32: {counts['passed']} passed, {counts['failed']} failed, {counts['skipped']} skipped")
        sys.stdout.flush()
        if self.args.totals:
            write_totals(self.args.totals, counts)
        return 0 if counts["failed"] == 0 and expected > 0 else 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--template", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--logs", required=True)
    parser.add_argument("--slots", type=int, required=True)
    parser.add_argument("--times", action="append", default=[])
    parser.add_argument("--job-timeout", type=int, default=600)
    parser.add_argument("--totals")
    parser.add_argument("suites", nargs="+")
    args = parser.parse_args()
    runner = Runner(args)

    def on_signal(signum, _frame):
        runner.stop_all()
        raise KeyboardInterrupt

    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)
    try:
        return runner.main()
    except KeyboardInterrupt:
        runner.stop_all()
        print("win32: interrupted")
        return 130
    finally:
        # Cleaning up as much as possible: one slot that fails to end does not keep the others.
        in_threads([(s.down, f"slot {s.index}") for s in runner.slots], daemon=False)

if __name__ == "__main__":
    sys.exit(main())
