"""acnet-provjera --mreza on networks with nodes against the reference's
judging (provjera_nodes_reference.py), byte for byte, on the generated
networks of check_nodes.py (bridges, ladders, random graphs; voltage and
current sources; R, L, C and Z; Thevenin's and the shares): the program's
values rounded to 0 to 10 decimals; roundings carried step by step, each
result computed from the student's own earlier ones by a route; a slip at
some step, the later steps following from it; values one and two units of
the last decimal from exact ones; unreadable lines.

    check_provjera_nodes.py [--count N] [--seed S] [--binary PATH]

The program is ACNET_PROVJERA_BINARY, or --binary, under ACNET_RUNNER;
ACNET_PROVJERA_NODE_CASES sets the count. A failure shows the input.
"""

import argparse
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_nodes  # noqa: E402
import check_provjera as cp  # noqa: E402
import check_provjera_mreza as cpm  # noqa: E402
import provjera_nodes_reference as pnr  # noqa: E402


def with_inner_resistance(lines, rng):
    """One voltage source given an inner resistance through a node of
    their own, its + or its - on that node: a source a student turns into
    a current source."""
    sources = [k for k, l in enumerate(lines) if l.startswith("E")]
    if not sources:
        return lines
    k = rng.choice(sources)
    key, _, value = lines[k].partition(":")
    a, b, rest = value.split(None, 2)
    words = [l.partition(":")[2].split() for l in lines if l[0] in "ZRLCEJ"]
    inner = max(max(int(w[0]), int(w[1])) for w in words) + 1
    number = max(int(l.partition(":")[0][1:]) for l in lines if l[0] in "ZRLCEJ") + 1
    if number > 99 or inner > 99:
        return lines
    # The resistance on the + side or on the - side.
    if rng.random() < 0.5:
        lines[k] = "%s: %d %s %s" % (key, inner, b, rest)
        outer = a
    else:
        lines[k] = "%s: %s %d %s" % (key, a, inner, rest)
        outer = b
    return lines + ["R%d: %s %d %s" % (number, outer, inner, rng.choice(("1", "2,2", "10", "0.5")))]


def small_description(rng):
    """A generated network of at most 14 elements, its options as lines;
    the exact judge takes every route on every result. Half of them with a
    voltage source behind a resistance of its own."""
    while True:
        text, options = check_nodes.description(rng)
        lines = check_nodes.with_options_as_lines(text, options)
        if rng.random() < 0.5:
            lines = with_inner_resistance(lines, rng)
        if sum(1 for l in lines if l[0] in "ZRLCEJ") <= 14:
            return "\n".join(lines) + "\n"


def student_of(judge, lines):
    student, problem = pnr.read_results(judge, lines)
    assert problem is None, problem
    return student


def carried(judge, rng, slip=False):
    """Each result from the student's own earlier ones by a route, rounded;
    with slip, one step by a slip instead."""
    decimals = rng.randint(1, 4)
    student, lines = {}, []
    empty = judge.operands({})
    candidates = [k for k, c in enumerate(judge.checks) if judge.slips(c, empty)]
    # A kind of quantity first, then one of its kind: the matrix's and
    # Thevenin's slips as often as the many polar forms'.
    kinds = sorted(set(judge.checks[k][1] for k in candidates))
    if slip and kinds:
        kind = rng.choice(kinds)
        slip_at = rng.choice([k for k in candidates if judge.checks[k][1] == kind])
    else:
        slip_at = -1
    for k, check in enumerate(judge.checks):
        if rng.random() < 0.5 and k != slip_at:
            continue
        o = judge.operands(student)
        if k == slip_at:
            rules = [rule for _, rule in judge.slips(check, o)]
            rng.shuffle(rules)
        else:
            rules = judge.routes(check, o)
            rng.shuffle(rules)
        for rule in rules:
            try:
                parts = rule()
            except (pnr.NotApplicable, KeyError, ZeroDivisionError):
                continue
            line = cp.written_line(check[0], [cp.part_fraction(p) for p in parts], rng, decimals)
            # A mutual admittance written the other way round now and then.
            if check[1] == "entry" and check[3][0] != check[3][1] and rng.random() < 0.3:
                line = "Y%d_%d" % (check[3][1], check[3][0]) + line[len(check[0]):]
            student.update(student_of(judge, [line]))
            lines.append(line)
            break
    return lines


def check(case):
    name, description, lines = case
    expected = pnr.run(description, lines)
    binary = os.environ.get("ACNET_PROVJERA_BINARY") or ARGS.binary
    return cpm.against_reference(binary, name, description, "\n".join(lines) + "\n", expected), expected[0]


def cases(count, seed):
    rng = random.Random(seed)
    made = []
    while len(made) < count:
        n = len(made)
        kind = ("rounded", "carried", "slip", "slip", "boundaries", "unreadable")[n % 6]
        description = small_description(rng)
        judge = pnr.Judge(description)
        if kind == "rounded":
            lines = cpm.rounded(judge, rng)
        elif kind == "carried":
            lines = carried(judge, rng)
        elif kind == "slip":
            lines = carried(judge, rng, slip=True)
        elif kind == "boundaries":
            lines = cpm.boundaries(judge, rng)
        else:
            lines = cpm.rounded(judge, rng)[:3] + [rng.choice(("V1 1 2 3", "Y0_0 1 1", "Zekv 1 1", "I1_ef x",
                                                           "Y1_1 1.5.2 0", "Y007_1 1 1"))]
        made.append(("%s %d" % (kind, n), description, lines))
    return made


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default="acnet-provjera")
    parser.add_argument("--count", type=int, default=120)
    parser.add_argument("--seed", type=int, default=20261214)
    ARGS = parser.parse_args()
    count = int(os.environ.get("ACNET_PROVJERA_NODE_CASES") or ARGS.count)
    sys.exit(0 if cpm.run_all(check, cases(count, ARGS.seed), count, chunksize=2) == 0 else 1)


if __name__ == "__main__":
    main()
