"""acnet-mreza on networks with nodes against the exact reference, byte for
byte: bridges, ladders and random graphs of passive elements, voltage and
current sources, two-digit element and node numbers, sources at hard and
easy angles, Thevenin's equivalent for an element or two nodes, and
superposition. Each network's report is compared whole, and every third
one's --format csv row too.

    check_nodes.py [--count N] [--seed S] [--binary PATH]

The program is ACNET_MREZA_BINARY (or --binary), run under the command
prefix in ACNET_RUNNER; ACNET_LINE_ENDS=crlf expects Windows line ends;
ACNET_NODE_NETWORKS sets the count. A failure prints the description.
"""

import argparse
import functools
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_mreza  # noqa: E402
import node_reference as nref  # noqa: E402


class Joined:
    def __init__(self):
        self.parent = {}

    def root(self, n):
        while self.parent.get(n, n) != n:
            n = self.parent[n]
        return n

    def join(self, a, b):
        a, b = self.root(a), self.root(b)
        if a == b:
            return False
        self.parent[a] = b
        return True


# Networks made by hand, where one step of the rule decides a digit, each
# with what a slipped program would print.
HAND = [
    # Y1_1 = ((1 + 2^-64) + 2^-64) + 2^-24 in ascending element number: 1
    # exactly; summed in the lines' order, or the smallest first, the two
    # 2^-64 survive and the tie 1 + 2^-24 rounds up to 1.0000001192.
    ("R4: 1 0 16777216\nR3: 1 0 18446744073709551616\nR2: 1 0 18446744073709551616\nR1: 1 0 1\nJ5: 0 1 1\n",
     []),
    # Node 26 hangs on E66 alone: the entries between it and the nodes no
    # element joins are +0 +0, not negated sums of nothing; a -0 there
    # gives V26 the imaginary part -0.
    ("R96: 9 5 713,465\nE66: 26 5 64.02\nE17: 0 46 377.97 < 30\nL56: 91 0 187e-3\nL34: 44 0 281e-3\nf: 1k\n"
     "Z5: 51 46 77,573 < 289\nR12: 29 5 78\nR39: 0 29 68\nL98: 46 21 402,5u\n", []),
    # R1 and R5 of under 1e-44 ohms: their admittances overflow to
    # infinity and the elimination meets NaN entries. A NaN ranks below every
    # number in the pivot's choice, so V2, which nothing drives, stays 0.
    ("R1: 1 0 1e-44\nR2: 2 0 2\nR3: 3 0 2\nR4: 4 0 3\nR5: 3 1 1e-45\nR6: 3 4 3\nJ7: 0 4 1\n", []),
    # Sources whose parts lie within 2e-11 of a binary32 half-way point
    # (find_hard_polar.py): a sine or cosine off by 1e-10 rounds them the
    # other way.
    ("E1: 1 0 187 < -133.3\nJ2: 0 2 27,7 < -37.74\nR3: 1 2 10\nZ4: 2 0 23,3 < -51.4\nZ5: 1 0 221 < 78.76\n"
     "E6: 3 2 62 < 44.78\nR7: 3 0 17,6\n", ["--superpozicija"]),
]
# The same sources drawn now and then into the generated networks.
HARD_SOURCES = ("187 < -133.3", "27,7 < -37.74", "23,3 < -51.4", "221 < 78.76", "62 < 44.78", "17,6 < -91.4")


def passive_value(rng, letter):
    if letter == "Z":
        if rng.random() < 0.3:
            return "%s < %s" % (check_mreza.decimal(rng, 1, 100), check_mreza.angle(rng))
        re = rng.choice(("0", "-0", check_mreza.decimal(rng, 1, 50), check_mreza.decimal(rng, -20, 50)))
        im = rng.choice(("0", "-0", check_mreza.decimal(rng, 1, 50), check_mreza.decimal(rng, -50, -1)))
        if re.strip("-0.,") == "" and im.strip("-0.,") == "":
            im = "7"
        return "%s %s" % (re, im)
    if letter == "R":
        return rng.choice((check_mreza.decimal(rng, 1, 1000), "%sk" % check_mreza.decimal(rng, 1, 10), "%d" %
                           rng.randint(1, 99)))
    return check_mreza.element_value(rng, letter)


def source_value(rng):
    kind = rng.random()
    if kind < 0.1:
        return rng.choice(HARD_SOURCES)
    if kind < 0.3:
        return check_mreza.decimal(rng, 1, 400)
    return "%s < %s" % (check_mreza.decimal(rng, 0.1, 400), check_mreza.angle(rng))


def shape(rng):
    """(nodes, edges): edges as (a, b) between node labels 0..n-1, a
    spanning tree first, so that every node is joined to node 0."""
    kind = rng.random()
    if kind < 0.2:  # a bridge: a source across 1-0, the diamond 1-2-0, 1-3-0, 2-3
        return 4, [(1, 0), (1, 2), (1, 3), (2, 0), (3, 0), (2, 3)]
    if kind < 0.4:  # a ladder
        sections = rng.randint(1, 6)
        edges = [(1, 0)] + [(k, k + 1) for k in range(1, sections + 1)]
        edges += [(k + 1, 0) for k in range(1, sections + 1)]
        return sections + 2, edges
    nodes = rng.randint(2, rng.choice((4, 8, 15)))
    edges = [(k, rng.randrange(k)) for k in range(1, nodes)]
    for _ in range(rng.randint(0, nodes * 2)):
        a, b = rng.sample(range(nodes), 2)
        edges.append((a, b))
    return nodes, edges


def description(rng):
    count, edges = shape(rng)
    labels = [0] + (rng.sample(range(1, 100), count - 1) if rng.random() < 0.3 else list(range(1, count)))
    numbers = rng.sample(range(1, 100), len(edges)) if rng.random() < 0.4 else list(range(1, len(edges) + 1))
    tree_edges = count - 1  # the first edges of every shape span the nodes
    voltage = Joined()
    lines, passives, reactive = [], [], False
    for k, (a, b) in enumerate(edges):
        if rng.random() < 0.5:
            a, b = b, a
        number, A, B = numbers[k], labels[a], labels[b]
        roll = rng.random()
        if k == 0 or roll < 0.15:
            # A voltage source only where it closes no loop of them, and
            # on a tree edge or beside other paths.
            if voltage.join(A, B):
                lines.append("E%d: %d %d %s" % (number, A, B, source_value(rng)))
                continue
        if k >= tree_edges and roll < 0.3:
            lines.append("J%d: %d %d %s" % (number, A, B, source_value(rng)))
            continue
        letter = rng.choice("ZRRLC")
        reactive = reactive or letter in "LC"
        passives.append(("%s%d" % (letter, number), A, B))
        lines.append("%s%d: %d %d %s" % (letter, number, A, B, passive_value(rng, letter)))
    if reactive or rng.random() < 0.1:
        lines.append("f: " + rng.choice(("50", "60", "1k", "%d" % rng.randint(1, 5000))))
    options = []
    if passives and rng.random() < 0.3:
        name, A, B = rng.choice(passives)
        candidate = rng.choice((name, "%d %d" % (A, B)))
        if thevenin_allowed(lines, name if candidate == name else None, A, B):
            if rng.random() < 0.5:
                lines.append("thevenin: " + candidate)
            else:
                options += ["--thevenin", candidate]
    if rng.random() < 0.25:
        if rng.random() < 0.5:
            lines.append("superpozicija: da")
        else:
            options.append("--superpozicija")
    rng.shuffle(lines)
    return "# random network with nodes\n" + "\n".join(lines) + "\n", options


def with_options_as_lines(text, options):
    """A generated description's lines, its options written as lines, the
    comment left out: for the programs that take no such options."""
    lines = [l for l in text.split("\n") if l and not l.startswith("#")]
    if "--thevenin" in options and not any(l.startswith("thevenin:") for l in lines):
        lines.append("thevenin: " + options[options.index("--thevenin") + 1])
    if "--superpozicija" in options:
        lines.append("superpozicija: da")
    return lines


def thevenin_allowed(lines, removed, A, B):
    """Whether the network without removed still has every node joined to
    0 without current sources, and A and B are not joined by voltage
    sources alone."""
    everything, passable, voltage = Joined(), Joined(), Joined()
    nodes = set()
    for line in lines:
        key, _, value = line.partition(":")
        if key[0] not in "ZRLCEJ":
            continue
        a, b = (int(w) for w in value.split()[:2])
        nodes |= {a, b}
        if key.strip() == removed:
            continue
        if key[0] != "J":
            passable.join(a, b)
        if key[0] == "E":
            voltage.join(a, b)
    return (all(passable.root(n) == passable.root(0) for n in nodes)
            and voltage.root(A) != voltage.root(B))


def check(binary, case):
    index, (text, options) = case
    thevenin = options[options.index("--thevenin") + 1] if "--thevenin" in options else None
    network = nref.NodeNetwork(text, thevenin, "--superpozicija" in options)
    runs = [(options, network.report())]
    if index % 3 == 0:
        runs.append((options + ["--format", "csv"], network.csv()))
    return check_mreza.compare_runs(binary, text, runs)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default="acnet-mreza")
    parser.add_argument("--count", type=int, default=600)
    parser.add_argument("--seed", type=int, default=20261213)
    args = parser.parse_args()
    binary = os.environ.get("ACNET_MREZA_BINARY") or args.binary
    count = int(os.environ.get("ACNET_NODE_NETWORKS") or args.count)
    rng = random.Random(args.seed)
    cases = [(k, description(rng)) for k in range(count)]
    cases = [(3 * k, case) for k, case in enumerate(HAND)] + cases[len(HAND):]
    check_mreza.run_all(functools.partial(check, binary), cases)


if __name__ == "__main__":
    main()
