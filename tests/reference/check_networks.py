"""acnet against the exact reference, byte for byte, on generated networks
and on the corpus of hard networks.

    check_networks.py generated [--count N] [--seed S] [--fazori [--acnet BINARY]]
    check_networks.py corpus [--corpus FILE] [--fazori]

The program is ACNET_BINARY (the one this tree built by default), or with
--fazori ACNET_FAZORI_BINARY, run under
the command prefix in ACNET_RUNNER (an emulator); ACNET_LINE_ENDS=crlf
expects Windows line ends. ACNET_REFERENCE_NETWORKS raises the count.
Every failure prints the network's input exactly, so it can be replayed.
"""

import argparse
import os
import random
import shlex
import struct
import subprocess
import sys
import functools
from concurrent.futures import ProcessPoolExecutor
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import acnet_reference as ref  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def acnet_command(default_binary):
    binary = os.environ.get("ACNET_BINARY") or default_binary
    return shlex.split(os.environ.get("ACNET_RUNNER", "")) + [binary]


def as_written(text):
    if os.environ.get("ACNET_LINE_ENDS") == "crlf":
        return text.replace("\n", "\r\n")
    return text


# Binary32 values and their texts.

def float_bits(x):
    return struct.unpack("<I", struct.pack("<f", x))[0]


def float_of_bits(bits):
    return struct.unpack("<f", struct.pack("<I", bits))[0]


def exact_decimal(x):
    """The exact decimal text of a finite Fraction or float."""
    x = Fraction(x)
    sign = "-" if x < 0 else ""
    x = abs(x)
    whole, rest = divmod(x.numerator, x.denominator)
    digits = ""
    while rest:
        rest *= 10
        digit, rest = divmod(rest, x.denominator)
        digits += str(digit)
    return sign + str(whole) + ("." + digits if digits else "")


def float_text(rng, x):
    """A text that reads as exactly the binary32 value x, in one of the
    forms people and programs write."""
    if x != x or abs(x) == float("inf"):
        return str(x)
    form = rng.randrange(4)
    if form == 0:
        return "%.9g" % x
    if form == 1:
        return "%.8e" % x
    if form == 2:
        return float(x).hex()
    return exact_decimal(x) if x != 0 else ("-0" if str(x).startswith("-") else "0")


def to_f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


# The kinds of networks, each a function from a random generator to ten
# entry texts in prompt order (Z2, Z3, Z5, Z4, Z1, real part first).

def log_uniform(rng, low, high):
    return rng.choice((-1, 1)) * 10 ** rng.uniform(low, high)


def many_digits(rng):
    """A decimal as typed from a calculator, 1 to 12 significant digits,
    sometimes with an exponent."""
    digits = rng.randint(1, 12)
    value = log_uniform(rng, -3, 4)
    if rng.random() < 0.3:
        return "%.*e" % (digits - 1, value)
    return "%.*g" % (digits, value) if rng.random() < 0.5 else "%.*f" % (rng.randint(0, 12), value)


def decimals(rng):
    return [many_digits(rng) for _ in range(10)]


def wide_range(rng):
    """Magnitudes from subnormal to near the binary32 limit."""
    entries = []
    for _ in range(10):
        exponent = rng.randint(-149, 127)
        value = to_f32(rng.choice((-1, 1)) * rng.uniform(1, 2) * 2.0 ** exponent)
        entries.append(float_text(rng, value))
    return entries


def one_scale(rng):
    """Every impedance within a few powers of ten of one scale, the scale
    anywhere from tiny to huge: wide magnitudes that still give finite
    results."""
    scale = rng.uniform(-30, 30)
    return [float_text(rng, to_f32(log_uniform(rng, scale - 2, scale + 2))) for _ in range(10)]


def nearly_reactive(rng):
    """Resistances tiny beside reactances: Z23.re, Z2345.re and the
    dividers' numerators add terms that nearly cancel."""
    entries = []
    for _ in range(5):
        entries.append(float_text(rng, to_f32(log_uniform(rng, -8, -2))))
        entries.append(many_digits(rng))
    return entries


def perturbed(rng, x):
    """x moved by a few units in its last place, or by a relative amount
    from 1e-3 down to nothing."""
    if x == 0 or x != x or abs(x) == float("inf"):
        return x
    if rng.random() < 0.5:
        bits = float_bits(x) + rng.randint(-3, 3)
        return float_of_bits(bits & 0xFFFFFFFF)
    return to_f32(x * (1 + log_uniform(rng, -7, -3)))


def with_values(entries, changes):
    entries = list(entries)
    for name, text in changes.items():
        entries[ref.ENTRIES.index(name)] = text
    return entries


def stored(entries):
    """The stored values of a network, as Python floats."""
    values = {name: ref.read_number(text) for name, text in zip(ref.ENTRIES, entries)}
    return {name: float(value) for name, value in ref.solve(values).items() if not name.startswith("~")}


def cancel_S23(rng):
    """Z3 close to -Z2: S23 nearly zero, D23 tiny."""
    entries = decimals(rng)
    z2re, z2im = to_f32(float(entries[0])), to_f32(float(entries[1]))
    return with_values(entries, {"Z3.re": float_text(rng, perturbed(rng, -z2re)),
                                 "Z3.im": float_text(rng, perturbed(rng, -z2im))})


def cancel_S2354(rng):
    """Z4 close to -Z235."""
    entries = decimals(rng)
    v = stored(entries)
    return with_values(entries, {"Z4.re": float_text(rng, perturbed(rng, -v["Z235.re"])),
                                 "Z4.im": float_text(rng, perturbed(rng, -v["Z235.im"]))})


def cancel_Zekv(rng):
    """Z1 close to -Z2345: Zekv nearly zero, I1 large."""
    entries = decimals(rng)
    v = stored(entries)
    changes = {"Z1.re": float_text(rng, perturbed(rng, -v["Z2345.re"]))}
    if rng.random() < 0.7:
        changes["Z1.im"] = float_text(rng, perturbed(rng, -v["Z2345.im"]))
    return with_values(entries, changes)


def specials(rng):
    """Signed zeros, infinities, NaN and subnormals among ordinary values."""
    forms = ["0", "-0", "0.0", "-0e5", "inf", "-inf", "INFINITY", "nan", "-nan", "NaN(7)",
             "1e-45", "-1e-45", "1.17549435e-38", "3.40282347e38", "-3.4028235e38", "1e39"]
    entries = decimals(rng)
    for _ in range(rng.randint(1, 4)):
        entries[rng.randrange(10)] = rng.choice(forms)
    return entries


def halfway(rng):
    """Entries at the exact decimal value half-way between two binary32
    values (ties to even when read), and a hair either side of it."""
    entries = decimals(rng)
    for _ in range(rng.randint(1, 5)):
        x = to_f32(log_uniform(rng, -3, 4))
        bits = float_bits(abs(x))
        low, high = Fraction(float_of_bits(bits)), Fraction(float_of_bits(bits + 1))
        middle = (low + high) / 2
        hair = (high - low) * Fraction(1, 10**rng.randint(3, 30))
        value = middle + rng.choice((-hair, 0, 0, hair))
        entries[rng.randrange(10)] = ("-" if x < 0 else "") + exact_decimal(value)
    return entries


def print_rounding_points(rng):
    """Entries a unit of the tenth decimal from a rounding point of the
    printed text (a 5 in the eleventh decimal), and ones on it."""
    entries = decimals(rng)
    for _ in range(rng.randint(1, 5)):
        point = Fraction(rng.randint(0, 10**rng.randint(1, 14)), 10**10) + Fraction(5, 10**11)
        value = point + Fraction(rng.choice((-1, 0, 1)), 10**10)
        entries[rng.randrange(10)] = rng.choice(("", "-")) + exact_decimal(value)
    return entries


def angles(rng):
    """Impedances whose angles are hard: a hair off an axis (either side of
    0, 90 and 180 degrees), on a multiple of 45 degrees, with a zero part
    of either sign, a tiny part beside a huge one, infinite or NaN."""
    entries = decimals(rng)
    for z in range(0, 10, 2):
        big = to_f32(log_uniform(rng, -3, 4))
        small = rng.choice((to_f32(big * log_uniform(rng, -12, -5)), float_of_bits(rng.randint(1, 2**23)),
                            to_f32(log_uniform(rng, -45, -38))))
        form = rng.randrange(7)
        if form == 0:    # near the real axis, either way
            pair = (big, small)
        elif form == 1:  # near the imaginary axis
            pair = (small, big)
        elif form == 2:  # a multiple of 45 degrees
            pair = (big, rng.choice((big, -big)))
        elif form == 3:  # a zero part of either sign
            pair = rng.choice(((big, 0.0), (big, -0.0), (0.0, big), (-0.0, big), (rng.choice((0.0, -0.0)), -0.0)))
        elif form == 4:  # tiny and huge moduli
            scale = rng.choice((-140, -120, 90, 100))
            pair = (to_f32(big * 2.0 ** scale), to_f32(small * 2.0 ** (scale + 20)))
        elif form == 5:  # infinite or NaN
            pair = (rng.choice((big, float("inf"), -float("inf"))), rng.choice((float("inf"), -float("inf"), float("nan"))))
        else:
            continue
        re, im = pair
        if rng.random() < 0.5:
            re = -re
        entries[z], entries[z + 1] = float_text(rng, re), float_text(rng, im)
    return entries


KINDS = [decimals, wide_range, one_scale, nearly_reactive, cancel_S23, cancel_S2354, cancel_Zekv,
         specials, halfway, print_rounding_points, angles]


def generated_networks(seed, count):
    rng = random.Random(seed)
    for n in range(count):
        kind = KINDS[n % len(KINDS)]
        entries = kind(rng)
        separator = rng.choice((" ", "\n", " \t", "\r\n"))
        yield kind.__name__, separator.join(entries) + "\n"


def corpus_networks(path):
    """Each line: the slip the network exposes, a colon, the ten entries."""
    with open(path) as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                slip, entries = line.rsplit(":", 1)
                yield slip.strip(), entries.strip() + "\n"


def check(command, whole_exercise, acnet, network):
    """None when the program writes what the reference says, else the
    story. With acnet (a command), acnet-fazori's output must also begin
    with what acnet writes, and its error and status be the same."""
    name, data = network
    out, err, status = ref.run(data, whole_exercise)
    try:
        r = subprocess.run(command, input=data.encode("latin-1"), capture_output=True, timeout=120)
        a = acnet and subprocess.run(acnet, input=data.encode("latin-1"), capture_output=True, timeout=120)
    except subprocess.TimeoutExpired:
        return "%s: did not end\ninput: %r" % (name, data)
    if a and (not r.stdout.startswith(a.stdout) or (r.stderr, r.returncode) != (a.stderr, a.returncode)):
        return "%s: acnet-fazori does not begin with what acnet writes\ninput: %r" % (name, data)
    actual_out, actual_err = r.stdout.decode("latin-1"), r.stderr.decode("latin-1")
    if (actual_out, actual_err, r.returncode) == (as_written(out), as_written(err), status):
        return None
    story = ["%s: differs from the reference" % name, "input: %r" % data]
    expected_lines, actual_lines = as_written(out).split("\n"), actual_out.split("\n")
    for k, (e, a) in enumerate(zip(expected_lines + [""] * 20, actual_lines + [""] * 20)):
        if e != a:
            story += ["first difference at line %d" % (k + 1), "expected: %r" % e, "actual:   %r" % a]
            break
    if actual_err != as_written(err) or r.returncode != status:
        story += ["stderr expected %r, actual %r" % (err, actual_err),
                  "status expected %d, actual %d" % (status, r.returncode)]
    return "\n".join(story)


def check_all(command, networks, whole_exercise=False, acnet=None):
    failures = 0
    total = 0
    # The reference is slow: one process a core, unless ACNET_REFERENCE_JOBS
    # says otherwise.
    with ProcessPoolExecutor(int(os.environ.get("ACNET_REFERENCE_JOBS") or os.cpu_count() or 2)) as pool:
        for story in pool.map(functools.partial(check, command, whole_exercise, acnet), networks, chunksize=8):
            total += 1
            if story is not None:
                failures += 1
                if failures <= 10:
                    print(story + "\n", flush=True)
    print("%d networks: %d passed, %d failed" % (total, total - failures, failures))
    return failures == 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("what", choices=("generated", "corpus"))
    parser.add_argument("--binary", default="acnet", help="the acnet to run, unless ACNET_BINARY")
    parser.add_argument("--count", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=20261212)
    parser.add_argument("--corpus", default=os.path.join(HERE, "hard_networks.txt"))
    parser.add_argument("--fazori", action="store_true",
                        help="the program is acnet-fazori (ACNET_FAZORI_BINARY, unless --binary)")
    parser.add_argument("--acnet", help="with --fazori: the acnet whose output acnet-fazori's begins with")
    args = parser.parse_args()
    if args.fazori:
        binary = os.environ.get("ACNET_FAZORI_BINARY") or args.binary
        command = shlex.split(os.environ.get("ACNET_RUNNER", "")) + [binary]
    else:
        command = acnet_command(args.binary)
    acnet = acnet_command(args.acnet) if args.fazori and args.acnet else None
    if args.what == "generated":
        count = int(os.environ.get("ACNET_REFERENCE_NETWORKS") or args.count)
        networks = generated_networks(args.seed, count)
    else:
        networks = corpus_networks(args.corpus)
    ok = check_all(command, networks, args.fazori, acnet)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
