"""acnet-mreza against the exact reference, byte for byte, on random
networks: series chains, pairs, nesting, redundant and meaningful
parentheses, two-digit element numbers, R, L and C with a frequency, polar
values at hard and easy angles, a source at an angle, numbers with commas,
exponents and SI prefixes. Each network's report is compared whole, and
every third one's --format csv row too.

    check_mreza.py [--count N] [--seed S] [--binary PATH]

The program is ACNET_MREZA_BINARY (or --binary), run under the command
prefix in ACNET_RUNNER; ACNET_LINE_ENDS=crlf expects Windows line ends;
ACNET_MREZA_NETWORKS sets the count. A failure prints the description.
"""

import argparse
import functools
import os
import random
import shlex
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mreza_reference as mref  # noqa: E402


def decimal(rng, low, high, places=None):
    places = rng.choice((0, 1, 2, 3)) if places is None else places
    text = "%.*f" % (places, rng.uniform(low, high))
    return text.replace(".", ",") if rng.random() < 0.2 else text


def signed(rng):
    kind = rng.random()
    if kind < 0.1:
        return rng.choice(("0", "-0"))
    if kind < 0.2:
        return "%de%d" % (rng.randint(-99, 99), rng.randint(-3, 2))
    return decimal(rng, -50, 50)


def angle(rng):
    kind = rng.random()
    if kind < 0.3:
        return str(rng.choice((0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 270, 300, 330, 360, 720, -30, -90,
                               -150, -180)))
    if kind < 0.4:
        return "%.7f" % rng.uniform(-1, 1)  # close to an axis
    return decimal(rng, -400, 400, rng.choice((0, 1, 2, 4)))


# Polar values whose exact parts lie within 2e-11 of a binary32 half-way
# point (find_hard_polar.py): a sine or cosine off by 1e-10 rounds them the
# other way.
HARD_POLAR = ("187 < -133.3", "27,7 < -37.74", "23,3 < -51.4", "221 < 78.76", "62 < 44.78", "17,6 < -91.4")


def element_value(rng, letter):
    if letter == "Z":
        if rng.random() < 0.05:
            return rng.choice(HARD_POLAR)
        if rng.random() < 0.3:
            modulus = rng.choice(("0", decimal(rng, 0, 100), "%dk" % rng.randint(1, 9)))
            return "%s %s %s" % (modulus, rng.choice(("<", " < ", "<")), angle(rng))
        return "%s %s" % (signed(rng), signed(rng))
    if letter == "R":
        return rng.choice(("0", decimal(rng, 0, 1000), "%sk" % decimal(rng, 0, 10), "%sm" % decimal(rng, 1, 999)))
    if letter == "L":
        return rng.choice(("%sm" % decimal(rng, 1, 500), decimal(rng, 0.01, 2, 3), "%su" % decimal(rng, 1, 999),
                           "%de-3" % rng.randint(1, 300)))
    return rng.choice(("%su" % decimal(rng, 1, 500), "%sn" % decimal(rng, 1, 999), "%s\u00b5" % rng.randint(1, 99),
                       "%de-6" % rng.randint(1, 300), "%sp" % rng.randint(100, 999)))


def tree(rng, count):
    """A random tree of count leaves: ("element",), ("series", parts) or
    ("pair", a, b)."""
    if count == 1:
        return ("element",)
    if rng.random() < 0.5:
        parts = rng.randint(2, min(4, count))
        cuts = sorted(rng.sample(range(1, count), parts - 1))
        sizes = [b - a for a, b in zip([0] + cuts, cuts + [count])]
        return ("series", [tree(rng, s) for s in sizes])
    left = rng.randint(1, count - 1)
    return ("pair", tree(rng, left), tree(rng, count - left))


def written(rng, node, names, context):
    """The node as text: parentheses where the reading needs them, and
    now and then where it does not."""
    spaces = lambda op: rng.choice((" %s " % op, op, "  %s\t" % op))
    if node[0] == "element":
        text = names.pop(0)
        return "(" + text + ")" if rng.random() < 0.05 else text
    if node[0] == "series":
        text = spaces("+").join(written(rng, p, names, "series part") for p in node[1])
        needed = context in ("series part", "left branch", "right branch")
    else:
        text = (written(rng, node[1], names, "left branch") + spaces("||")
                + written(rng, node[2], names, "right branch"))
        needed = context == "right branch"
    return "(" + text + ")" if needed or rng.random() < 0.1 else text


def leaves(node):
    if node[0] == "element":
        return 1
    parts = node[1] if node[0] == "series" else node[1:]
    return sum(leaves(p) for p in parts)


def description(rng):
    count = rng.choice((1, 2, 3, 3, 4, 5, 5, 6, 8, 10, 13, 20))
    shape = tree(rng, count)
    numbers = rng.sample(range(1, 100), count) if rng.random() < 0.3 else rng.sample(range(1, count + 1), count)
    letters = [rng.choice("ZZRLC") for _ in numbers]
    names = ["%s%d" % (l, n) for l, n in zip(letters, numbers)]
    lines = ["# random network", "mreza: " + written(rng, shape, list(names), "top")]
    for name in rng.sample(names, len(names)):
        lines.append("%s: %s" % (name, element_value(rng, name[0])))
    if any(l in "LC" for l in letters) or rng.random() < 0.2:
        lines.append("f: " + rng.choice(("50", "60", "1k", "2,5e3", "400", "%d" % rng.randint(1, 10000))))
    source = rng.random()
    if source < 0.4:
        lines.append("izvor: " + rng.choice(("230", "220 < 0", "%s < %s" % (decimal(rng, 1, 400), angle(rng)),
                                             rng.choice(HARD_POLAR))))
    rng.shuffle(lines)
    return "\n".join(lines) + "\n"


def command(binary):
    return shlex.split(os.environ.get("ACNET_RUNNER", "")) + [binary]


def as_written(text):
    return text.replace("\n", "\r\n") if os.environ.get("ACNET_LINE_ENDS") == "crlf" else text


def compare_runs(binary, text, runs):
    """Runs the program on the description once for each (options,
    expected); None when every output is as expected, else the story of
    the first difference."""
    for options, expected in runs:
        try:
            r = subprocess.run(command(binary) + options, input=text.encode("utf-8"), capture_output=True,
                               timeout=120)
        except subprocess.TimeoutExpired:
            return "did not end\ndescription:\n" + text
        actual = r.stdout.decode("utf-8", "replace")
        if actual == as_written(expected) and r.returncode == 0:
            continue
        story = ["%s differs from the reference" % (" ".join(options) or "the report"), "description:", text]
        for k, (e, a) in enumerate(zip(as_written(expected).split("\n") + [""] * 5, actual.split("\n") + [""] * 5)):
            if e != a:
                story += ["first difference at line %d" % (k + 1), "expected: %r" % e, "actual:   %r" % a]
                break
        story.append("status %d, stderr %r" % (r.returncode, r.stderr.decode("utf-8", "replace")))
        return "\n".join(story)
    return None


def check(binary, case):
    index, text = case
    network = mref.Network(text)
    runs = [([], network.report())]
    if index % 3 == 0:
        runs.append((["--format", "csv"], network.csv()))
    return compare_runs(binary, text, runs)


def run_all(check_one, cases):
    """check_one on every case, a process a core; prints the first five
    stories and the count, and exits 1 on any failure."""
    failures = 0
    jobs = int(os.environ.get("ACNET_REFERENCE_JOBS") or os.cpu_count() or 2)
    with ProcessPoolExecutor(jobs) as pool:
        for story in pool.map(check_one, cases, chunksize=4):
            if story is not None:
                failures += 1
                if failures <= 5:
                    print(story + "\n", flush=True)
    print("%d networks: %d passed, %d failed" % (len(cases), len(cases) - failures, failures))
    sys.exit(0 if failures == 0 else 1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default="acnet-mreza")
    parser.add_argument("--count", type=int, default=600)
    parser.add_argument("--seed", type=int, default=20261213)
    args = parser.parse_args()
    binary = os.environ.get("ACNET_MREZA_BINARY") or args.binary
    count = int(os.environ.get("ACNET_MREZA_NETWORKS") or args.count)
    rng = random.Random(args.seed)
    run_all(functools.partial(check, binary), [(k, description(rng)) for k in range(count)])


if __name__ == "__main__":
    main()
