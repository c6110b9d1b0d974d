"""Applies each slip of slips.py to a copy of the sources, one at a time,
rebuilds, runs the test suite and says which slips survive.

    python3 tests/mutation/mutate.py [--only TEXT] [--work DIR] [--list]

A copy of the tracked files goes to DIR (default /tmp/acnet-mutation), with
two builds: the default one and one with the software extended layer
forced. Each slip is built and tested in the builds its code is part of;
it is killed when the suite fails in every one of them (a slip that does
not compile there counts as caught by the compiler). Exits non-zero when a slip not marked equivalent
or unexposed survives, or when one so marked is killed (its mark is wrong).
Takes some minutes: every slip is a rebuild and a run of the suite.
"""

import argparse
import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from slips import SLIPS  # noqa: E402

SOURCE = os.path.abspath(os.path.join(HERE, "..", ".."))
BUILDS = {"default": [], "soft": ["-DACNET_SOFT_EXTENDED=ON"]}


def quiet(command, cwd=None, timeout=None):
    r = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
    return r.returncode, r.stdout.decode(errors="replace")


def copy_sources(work):
    tree = os.path.join(work, "tree")
    shutil.rmtree(tree, ignore_errors=True)
    files = subprocess.run(["git", "ls-files", "-co", "--exclude-standard"], cwd=SOURCE,
                           capture_output=True, text=True, check=True).stdout.split()
    for name in files:
        os.makedirs(os.path.dirname(os.path.join(tree, name)), exist_ok=True)
        shutil.copy2(os.path.join(SOURCE, name), os.path.join(tree, name))
    return tree


def build_and_test(build):
    """'killed', 'survived' or 'does not build', and the log."""
    status, log = quiet(["cmake", "--build", build, "--parallel", "2"])
    if status != 0:
        return "does not build", log
    # The slowest failure is a wait for a prompt that never comes (20 s).
    status, log = quiet(["ctest", "--test-dir", build, "--parallel", "2", "--stop-on-failure",
                         "--timeout", "300", "--output-on-failure"])
    return ("killed" if status != 0 else "survived"), log


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--only", help="run the slips whose name contains this text")
    parser.add_argument("--work", default="/tmp/acnet-mutation")
    parser.add_argument("--list", action="store_true", help="list the slips and stop")
    args = parser.parse_args()
    slips = [s for s in SLIPS if not args.only or args.only in s.name]
    if args.list:
        for s in slips:
            print("%-60s %s%s" % (s.name, s.path, " (equivalent)" if s.equivalent else
                                  " (unexposed)" if s.unexposed else ""))
        return 0

    tree = copy_sources(args.work)
    builds = {}
    for name, options in BUILDS.items():
        builds[name] = os.path.join(args.work, "build-" + name)
        status, log = quiet(["cmake", "-S", tree, "-B", builds[name], "-DBUILD_TESTING=ON"] + options)
        if status == 0:
            status, log = build_and_test(builds[name])
        if status != "survived":
            print(log)
            print("the %s build does not pass its own suite before any slip" % name)
            return 2

    wrong = []
    started = time.time()
    for n, slip in enumerate(slips, 1):
        path = os.path.join(tree, slip.path)
        with open(path) as f:
            original = f.read()
        if original.count(slip.old) != 1:
            print("[%d/%d] %s: its text is not in %s exactly once; the list is out of date"
                  % (n, len(slips), slip.name, slip.path))
            wrong.append(slip)
            continue
        with open(path, "w") as f:
            f.write(original.replace(slip.old, slip.new))
        outcomes = {}
        try:
            for build in slip.builds:
                outcomes[build], _ = build_and_test(builds[build])
        finally:
            with open(path, "w") as f:
                f.write(original)
        # Every build the slipped code is part of must catch it.
        survived = any(o == "survived" for o in outcomes.values())
        verdict = ", ".join("%s %s" % (b, o) for b, o in outcomes.items())
        note = ""
        expected_to_survive = slip.equivalent or slip.unexposed
        if survived and not expected_to_survive:
            note = "  <-- SURVIVES: a missing test"
            wrong.append(slip)
        elif not survived and slip.equivalent:
            note = "  <-- marked equivalent, yet a test fails"
            wrong.append(slip)
        elif not survived and slip.unexposed:
            note = "  <-- now caught: drop its unexposed mark"
            wrong.append(slip)
        elif survived:
            note = "  (equivalent: %s)" % slip.equivalent if slip.equivalent else \
                   "  (no input known: %s)" % slip.unexposed
        print("[%d/%d] %s: %s%s" % (n, len(slips), slip.name, verdict, note), flush=True)
    for build in builds.values():  # leave the builds as the sources are
        quiet(["cmake", "--build", build, "--parallel", "2"])

    equivalent = sum(1 for s in slips if s.equivalent)
    unexposed = sum(1 for s in slips if s.unexposed)
    killed = len(slips) - equivalent - unexposed - len(wrong)
    print("\n%d slips: %d killed, %d equivalent, %d with no input known, %d wrong, in %.0f s"
          % (len(slips), killed, equivalent, unexposed, len(wrong), time.time() - started))
    for slip in wrong:
        print("  wrong: " + slip.name)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
