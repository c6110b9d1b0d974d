"""acnet-provjera --mreza against the reference's judging, byte for byte,
on random networks (series chains, pairs, nesting, R, L and C with f,
polar values, a source at an angle): the program's values rounded to 0 to
10 decimals; roundings carried step by step, each result computed from the
student's own earlier ones by a route; a slip at some step, the later
steps following from it (the reactances' three among them); values one
and two units of the last decimal from exact ones, on networks of
resistors; unreadable lines.

    check_provjera_mreza.py [--count N] [--seed S] [--binary PATH]

The program is ACNET_PROVJERA_BINARY, or --binary, under ACNET_RUNNER;
ACNET_PROVJERA_CASES sets the count. A failure shows the input.
"""

import argparse
import functools
import os
import random
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_mreza  # noqa: E402
import check_provjera as cp  # noqa: E402
import provjera_mreza_reference as pmr  # noqa: E402


def split_description(rng, resistors=False):
    """A random description: its network, f and source lines, and the
    element values in the order of the line (one text a number)."""
    while True:
        text = check_mreza.description(rng)
        if resistors:
            # Whole ohms: most values exact, so one unit away is exact too.
            text = re.sub(r"^([ZLC])(\d+):.*$", lambda m: "R%s: %d" % (m.group(2), rng.randint(1, 40)), text,
                          flags=re.M)
            text = re.sub(r"(^mreza:.*$)", lambda m: re.sub(r"[ZLC](\d+)", r"R\1", m.group(1)), text, flags=re.M)
            text = re.sub(r"^izvor:.*$", "izvor: 20", text, flags=re.M)
        values = dict(re.findall(r"^([ZRLC]\d+):\s*(.*)$", text, re.M))
        if any("<" in v for v in values.values()):
            continue  # the dialogue takes a Z's two parts, not its polar form
        head = "\n".join(l for l in text.split("\n") if not re.match(r"[ZRLC]\d+:", l)) + "\n"
        order = pmr.element_order(head)
        entries = []
        for name in order:
            entries += values[name].split()
        return head, entries


def student_of(judge, lines):
    student, problem = pmr.read_results(judge, lines)
    assert problem is None, problem
    return student


def judge_of(head, entries):
    order = pmr.element_order(head)
    texts, at = [], 0
    for name in order:
        count = 2 if name[0] == "Z" else 1
        texts.append((name, " ".join(entries[at:at + count])))
        at += count
    return pmr.Judge(head, texts)


def fractions_of(parts):
    return [cp.part_fraction(p) for p in parts]


def rounded(judge, rng):
    lines = []
    for check in judge.checks:
        if rng.random() < 0.5:
            continue
        program = judge.program(check)
        if not all(pmr.finite(x) and not pmr.ref.is_inf(x) and not pmr.ref.is_nan(x) for x in program):
            continue
        lines.append(cp.written_line(check[0], [pmr.exact(x) for x in program], rng))
    return lines


def carried(judge, rng, slip=False):
    """Each result from the student's own earlier ones by a route, rounded;
    with slip, one step by a slip instead."""
    decimals = rng.randint(1, 4)
    student, lines = {}, []
    candidates = [k for k, c in enumerate(judge.checks) if judge.slips(c, judge.operands({}))]
    slip_at = rng.choice(candidates) if slip and candidates else -1
    for k, check in enumerate(judge.checks):
        if rng.random() < 0.25 and k != slip_at:
            continue
        o = judge.operands(student)
        if k == slip_at:
            rules = [rule for _, rule in judge.slips(check, o)]
            rng.shuffle(rules)
        else:
            rules = judge.routes(check, o)
        for rule in rules:
            try:
                parts = rule()
            except (pmr.NotApplicable, KeyError, ZeroDivisionError):
                continue
            line = cp.written_line(check[0], fractions_of(parts), rng, decimals)
            student.update(student_of(judge, [line]))
            lines.append(line)
            break
    return lines


def boundaries(judge, rng):
    """Exact values one and two units of the last decimal away."""
    lines = []
    for check in judge.checks:
        program = judge.program(check)
        if not all(pmr.finite(x) and not pmr.ref.is_inf(x) and not pmr.ref.is_nan(x) for x in program):
            continue
        values = [pmr.exact(x) for x in program]
        decimals = rng.randint(0, 3)
        if any((x * 10**decimals).denominator != 1 for x in values):
            continue
        units = rng.choice((1, -1, 2, -2))
        lines.append(cp.written_line(check[0], [x + Fraction(units, 10**decimals) for x in values], rng, decimals))
    return lines


def against_reference(binary, name, description, data, expected):
    """Runs the program (binary, under ACNET_RUNNER) with --mreza on the
    description, data on its input: None when it writes expected (its
    standard output, standard error and status; "\\r\\n" where
    ACNET_LINE_ENDS asks), else the story of the first difference."""
    command = shlex.split(os.environ.get("ACNET_RUNNER", "")) + [binary]
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(description)
        path = f.name
    try:
        r = subprocess.run(command + ["--mreza", path], input=data.encode(), capture_output=True, timeout=120)
    finally:
        os.remove(path)
    crlf = os.environ.get("ACNET_LINE_ENDS") == "crlf"
    got = (r.stdout.decode(), r.stderr.decode(), r.returncode)
    want = tuple(x.replace("\n", "\r\n") if crlf and isinstance(x, str) else x for x in expected)
    if got == want:
        return None
    story = ["%s: differs from the reference" % name, "description:", description, "input:", data]
    for k, (e, a) in enumerate(zip(want[0].split("\n") + [""] * 5, got[0].split("\n") + [""] * 5)):
        if e != a:
            story += ["first difference at line %d" % (k + 1), "expected: %r" % e, "actual:   %r" % a]
            break
    story.append("stderr expected %r, got %r; status %d, %d" % (want[1], got[1], want[2], got[2]))
    return "\n".join(story)


def check(case):
    name, head, entries, lines = case
    data = " ".join(entries) + "\n" + "\n".join(lines) + "\n"
    expected = pmr.run(head, entries, lines)
    binary = os.environ.get("ACNET_PROVJERA_BINARY") or ARGS.binary
    return against_reference(binary, name, head, data, expected), expected[0]


def run_all(check, cases, count, chunksize=4):
    """Each case checked, in a pool of processes; the first stories, the
    verdicts and slips counted. The count of failures: one more when some
    verdict is too rare to probe the rules."""
    failures, verdicts, slips = 0, {"tocno": 0, "slijedi": 0, "netocno": 0, "izgleda kao": 0}, {}
    jobs = int(os.environ.get("ACNET_REFERENCE_JOBS") or os.cpu_count() or 2)
    with ProcessPoolExecutor(jobs) as pool:
        for story, out in pool.map(check, cases, chunksize=chunksize):
            for word in verdicts:
                verdicts[word] += out.count(": " + word) if word != "izgleda kao" else out.count(word)
            for line in out.split("\n"):
                if ", izgleda kao: " in line:
                    text = line.split(", izgleda kao: ")[1]
                    slips[text] = slips.get(text, 0) + 1
            if story is not None:
                failures += 1
                if failures <= 5:
                    print(story + "\n", flush=True)
    print("verdicts: %r" % verdicts)
    print("slips named: %r" % slips)
    if count >= 60 and min(verdicts.values()) < 10:
        print("too few of some verdict to probe the rules")
        failures += 1
    print("%d cases: %d passed, %d failed" % (count, count - failures, failures))
    return failures


def cases(count, seed):
    rng = random.Random(seed)
    made = []
    while len(made) < count:
        n = len(made)
        kind = ("rounded", "carried", "slip", "slip", "boundaries", "unreadable")[n % 6]
        head, entries = split_description(rng, resistors=kind == "boundaries")
        judge = judge_of(head, entries)
        if kind == "rounded":
            lines = rounded(judge, rng)
        elif kind == "carried":
            lines = carried(judge, rng)
        elif kind == "slip":
            lines = carried(judge, rng, slip=True)
        elif kind == "boundaries":
            lines = boundaries(judge, rng)
        else:
            lines = rounded(judge, rng)[:3] + [rng.choice(("Zekv 1 2 3", "Z999 1 1", "I 1.5.2 0", "cos_fi x"))]
        made.append(("%s %d" % (kind, n), head, entries, lines))
    return made


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default="acnet-provjera")
    parser.add_argument("--count", type=int, default=240)
    parser.add_argument("--seed", type=int, default=20261213)
    ARGS = parser.parse_args()
    count = int(os.environ.get("ACNET_PROVJERA_CASES") or ARGS.count)
    sys.exit(0 if run_all(check, cases(count, ARGS.seed), count) == 0 else 1)


if __name__ == "__main__":
    main()
