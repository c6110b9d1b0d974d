"""acnet-mreza's SPICE export run in ngspice, the tests' physical second
opinion: on generated well-conditioned networks of both forms, every
element's current (and, with nodes, every node voltage) that ngspice
computes in double agrees with acnet-mreza's within 1e-5, relative to the
larger of the value and a thousandth of the largest of its kind, above a
floor of single precision's rounding where no source drives a branch.

    check_spice.py [--count N] [--seed S] [--binary PATH] [--ngspice PATH]

ACNET_SPICE_NETWORKS sets the count; ACNET_RUNNER and ACNET_MREZA_BINARY as
for check_mreza.py. A failure prints the description and the netlist.
"""

import argparse
import functools
import os
import random
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_mreza  # noqa: E402


# Well conditioned: at 50 Hz every impedance between about 10 and 1000
# ohms, so that no current is a small difference of large node voltages,
# where single precision and double part by more than the tolerance.
def value(rng, letter):
    if letter == "R":
        return "%d" % rng.randint(10, 1000)
    if letter == "L":
        return "%dm" % rng.randint(40, 3000)
    if letter == "C":
        return "%du" % rng.randint(4, 300)
    if rng.random() < 0.3:
        return "%d < %d" % (rng.randint(10, 1000), rng.randint(-80, 80))
    return "%d %d" % (rng.randint(10, 500), rng.randint(-500, 500))


def source(rng):
    return "%d < %d" % (rng.randint(1, 300), rng.randint(-180, 180)) if rng.random() < 0.7 else "%d" % rng.randint(1, 300)


def node_description(rng):
    """A spanning tree of passive elements and voltage sources (no loop of
    them), then more passive elements and current sources."""
    count = rng.randint(2, 10)
    lines, number, joined = [], 0, {}

    def root(n):
        while joined.get(n, n) != n:
            n = joined[n]
        return n

    def element(a, b, tree):
        nonlocal number
        number += 1
        roll = rng.random()
        if (number == 1 or roll < 0.15) and root(a) != root(b):
            joined[root(a)] = root(b)
            lines.append("E%d: %d %d %s" % (number, a, b, source(rng)))
        elif not tree and roll < 0.3:
            # Amperes into 10 to 1000 ohms: node voltages of the sources'
            # order, as single precision's errors go with the largest.
            lines.append("J%d: %d %d %d,%02d < %d" % (number, a, b, rng.randint(0, 1), rng.randint(1, 99),
                                                     rng.randint(-180, 180)))
        else:
            letter = rng.choice("RRZLC")
            lines.append("%s%d: %d %d %s" % (letter, number, a, b, value(rng, letter)))

    for k in range(1, count):
        element(k, rng.randrange(k), True)
    for _ in range(rng.randint(0, 2 * count)):
        a, b = rng.sample(range(count), 2)
        element(a, b, False)
    lines.append("f: 50")
    return "\n".join(lines) + "\n"


def series_parallel_description(rng):
    count = rng.randint(1, 10)
    names = ["%s%d" % (rng.choice("RRZLC"), k + 1) for k in range(count)]
    line = check_mreza.written(rng, check_mreza.tree(rng, count), list(names), "top")
    lines = ["mreza: " + line] + ["%s: %s" % (n, value(rng, n[0])) for n in names]
    lines += ["f: 50", "izvor: " + source(rng)]
    return "\n".join(lines) + "\n"


def program_values(binary, text):
    r = subprocess.run(check_mreza.command(binary) + ["--format", "csv"], input=text.encode(), capture_output=True,
                       timeout=120)
    header, row = r.stdout.decode().replace("\r", "").split("\n")[:2]
    return {n: float(v) for n, v in zip(header.split(","), row.split(","))}


def spice_values(ngspice, netlist):
    """The vectors ngspice prints running the netlist as written."""
    with tempfile.NamedTemporaryFile("w", suffix=".cir", delete=False) as f:
        f.write(netlist.replace("\r", ""))
        path = f.name
    try:
        r = subprocess.run([ngspice, "-b", path], capture_output=True, timeout=120)
    finally:
        os.remove(path)
    values = {}
    for line in r.stdout.decode("utf-8", "replace").split("\n"):
        name, sep, pair = line.partition(" = ")
        if sep and "," in pair:
            re, im = pair.split(",")
            values[name.strip()] = complex(float(re), float(im))
    return values


def check(binary, ngspice, case):
    index, text = case
    nodes = "mreza:" not in text
    r = subprocess.run(check_mreza.command(binary) + ["--spice", "-"], input=text.encode(), capture_output=True,
                       timeout=120)
    netlist = r.stdout.decode()
    mine = program_values(binary, text)
    theirs = spice_values(ngspice, netlist)
    pairs = []  # (kind, name, acnet's, ngspice's)
    for line in text.split("\n"):
        key = line.partition(":")[0]
        if not key or key in ("mreza", "f", "izvor"):
            continue
        k = key[1:]
        acnet = complex(mine["I%sre" % k], mine["I%sim" % k]) if nodes else None
        if not nodes:
            names = [n[:-2] for n in mine if n.endswith("re") and n[:-2] == "I" + k]
            if not names:
                continue
            acnet = complex(mine["I%sre" % k], mine["I%sim" % k])
        spice = -theirs["v%s#branch" % k] if key[0] == "E" else theirs["vi%s#branch" % k]
        pairs.append(("I", key, acnet, spice))
    if nodes:
        for name in mine:
            if name.startswith("V") and name.endswith("re"):
                node = name[1:-2]
                pairs.append(("V", name[:-2], complex(mine[name], mine[name[:-2] + "im"]), theirs["v(%s)" % node]))
    else:
        pairs.append(("I", "I", complex(mine["Ire"], mine["Iim"]), -theirs["v0#branch"]))
    largest = {}
    for kind, _, a, _ in pairs:
        largest[kind] = max(largest.get(kind, 0), abs(a))
    # Single precision's errors go with the largest node voltage: a branch
    # that no source drives carries its rounding alone, across 10 ohms at
    # the least; a floor far below any driven current.
    floor = {"V": 1e-6 * largest.get("V", 0), "I": 1e-7 * largest.get("V", 300)}
    bad = [(name, a, s) for kind, name, a, s in pairs
           if abs(a - s) > 1e-5 * max(abs(a), 1e-3 * largest[kind]) + floor[kind]]
    if not bad and r.returncode == 0:
        return None
    return "\n".join(["ngspice differs", "description:", text, "netlist:", netlist] +
                     ["%s: acnet %r, ngspice %r" % b for b in bad[:5]])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default="acnet-mreza")
    parser.add_argument("--ngspice", default="ngspice")
    parser.add_argument("--count", type=int, default=300)
    parser.add_argument("--seed", type=int, default=20261213)
    args = parser.parse_args()
    binary = os.environ.get("ACNET_MREZA_BINARY") or args.binary
    count = int(os.environ.get("ACNET_SPICE_NETWORKS") or args.count)
    rng = random.Random(args.seed)
    cases = [(k, node_description(rng) if k % 2 == 0 else series_parallel_description(rng)) for k in range(count)]
    failures = 0
    jobs = int(os.environ.get("ACNET_REFERENCE_JOBS") or os.cpu_count() or 2)
    with ProcessPoolExecutor(jobs) as pool:
        for story in pool.map(functools.partial(check, binary, args.ngspice), cases, chunksize=4):
            if story is not None:
                failures += 1
                if failures <= 5:
                    print(story + "\n", flush=True)
    print("%d networks in ngspice: %d agreed, %d differed" % (count, count - failures, failures))
    sys.exit(0 if failures == 0 else 1)


if __name__ == "__main__":
    main()
