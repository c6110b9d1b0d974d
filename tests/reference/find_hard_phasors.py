"""The corpus of hard networks for acnet-fazori: for each plausible slip in
the voltages, powers, balance and angles (another precision, an
intermediate rounded, another order of addition, the C library's atan2),
a network on which the slipped evaluation prints another report than the
right one.

    find_hard_phasors.py search [--only TEXT]  writes hard_phasor_networks.txt
    find_hard_phasors.py verify               each network still exposes its slip
    find_hard_phasors.py angles [--tries N]   prints pairs whose angle is closest
                                              to a binary32 half-way point

Candidates come from the generated kinds of check_networks.py and from
networks whose Z1 has an angle a hair from a point half-way between two
binary32 values, found from the continued fraction of its tangent.
"""

import argparse
import functools
import math
import os
import random
import sys
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import acnet_reference as ref  # noqa: E402
import check_networks as gen  # noqa: E402
from acnet_reference import X  # noqa: E402
from find_hard_networks import (DOUBLE, FLOAT, graded, in_format, search_corpus, to_float,  # noqa: E402
                                unrounded, verify_corpus)

CORPUS = os.path.join(HERE, "hard_phasor_networks.txt")

FORMULA = dict(ref.PHASOR_FORMULAS)
RIGHT_ANGLE = ref.angle_degrees


def libm_angle(re, im):
    """The angle as a plain program has it: the C library's double atan2,
    times 180 / pi in double, stored to float."""
    if ref.is_nan(re) or ref.is_nan(im):
        return ref.NAN
    degrees = math.atan2(ref.as_float(im), ref.as_float(re)) * 180 / math.pi
    return ref.to_real(Fraction(degrees)) if degrees != 0 else degrees


def extended_angle(re, im):
    """The exact angle rounded to the extended format's 64 bits, then to
    binary32, as a careful atan2 carried in one Extended value at best
    gives it: two roundings."""
    value = ref.exact_angle_degrees(re, im)
    return value if ref.is_special(value) else ref.to_real(ref.round_to(value, 64))


def unsigned_zero_angle(re, im):
    """The angle with the sign of a zero part dropped: atan2(+0, -1) is 180
    but atan2(-0, -1) is -180."""
    plain = lambda x: 0.0 if ref.is_zero(x) else x  # noqa: E731
    return RIGHT_ANGLE(plain(re), plain(im))


def partial_sums_stored(letter):
    return lambda v: to_float(to_float(to_float(X(v[letter + "1"]) + X(v[letter + "2"])) + X(v[letter + "3"]))
                              + X(v[letter + "4"])) + X(v[letter + "5"])


def added_from_the_right(letter):
    return lambda v: X(v[letter + "1"]) + (X(v[letter + "2"]) + (X(v[letter + "3"])
                                           + (X(v[letter + "4"]) + X(v[letter + "5"]))))


# cos_fi in float is no slip: a quotient of two binary32 values rounded
# through 64 bits to binary32 is rounded correctly, 64 >= 2 * 24 + 2.
ROW_SLIPS = [
    ("U1.re in float", "U1.re", in_format(FLOAT, FORMULA["U1.re"])),
    ("U2.im in float", "U2.im", in_format(FLOAT, FORMULA["U2.im"])),
    ("U4.re with its products rounded to float", "U4.re",
     lambda v: to_float(X(v["Z4.re"]) * X(v["I4.re"])) - to_float(X(v["Z4.im"]) * X(v["I4.im"]))),
    ("P3 in float", "P3", in_format(FLOAT, FORMULA["P3"])),
    ("Q5 in float", "Q5", in_format(FLOAT, FORMULA["Q5"])),
    ("P1 from U1 unrounded", "P1", unrounded(FORMULA["P1"], "U1.re", "U1.im")),
    ("Q2 from U2 unrounded", "Q2", unrounded(FORMULA["Q2"], "U2.re", "U2.im")),
    ("P_sum with each partial sum stored", "P_sum", partial_sums_stored("P")),
    ("Q_sum with each partial sum stored", "Q_sum", partial_sums_stored("Q")),
    ("P_sum added from the right", "P_sum", added_from_the_right("P")),
    ("Q_sum in double", "Q_sum", in_format(DOUBLE, FORMULA["Q_sum"])),
    ("P_sum from P4 unrounded", "P_sum", unrounded(FORMULA["P_sum"], "P4")),
    ("cos_fi from the square root in double, not stored", "cos_fi",
     lambda v: X(v["P"]) / X(ref.sqrt_double(ref.to_double(ref.squared(ref.Complex(v["P"], v["Q"])).value)))),
    ("S from P and Q unrounded", "S",
     lambda v: X(ref.magnitude(ref.Complex(v["~P"], v["~Q"])))),
]

ANGLE_SLIPS = [
    ("angle by the C library's atan2 in double", libm_angle),
    ("angle rounded to 64 bits, then to binary32", extended_angle),
    ("angle with the sign of a zero part dropped", unsigned_zero_angle),
]


class Slip:
    def __init__(self, name, row=None, formula=None, angle=None):
        self.name, self.row, self.formula, self.angle = name, row, formula, angle

    def report(self, entries):
        """The slipped acnet-fazori report of ten entry texts, or None when
        an entry is not a number."""
        values = {name: ref.read_number(text) for name, text in zip(ref.ENTRIES, entries)}
        if any(x is None for x in values.values()):
            return None
        formulas = [(name, self.formula if name == self.row else f) for name, f in ref.PHASOR_FORMULAS]
        saved = ref.angle_degrees
        if self.angle:
            ref.angle_degrees = self.angle
        try:
            v = ref.solve(values)
            return ref.report(v) + ref.phasor_report(ref.solve_phasors(v, formulas))
        finally:
            ref.angle_degrees = saved


SLIPS = ([Slip(name, row, formula) for name, row, formula in ROW_SLIPS]
         + [Slip(name, angle=angle) for name, angle in ANGLE_SLIPS])


def right_report(entries):
    return Slip("none").report(entries)


def continued_fraction_approximations(t, limit):
    """The convergents and semiconvergents p/q of t > 0 with p and q below
    limit, last (closest) first."""
    found = []
    p0, q0, p1, q1 = 0, 1, 1, 0
    x = t
    while True:
        a = x.numerator // x.denominator
        for k in range(1, a + 1) if a < 64 else (a,):
            p, q = k * p1 + p0, k * q1 + q0
            if p >= limit or q >= limit:
                return found[::-1]
            if k == a or 2 * k >= a:
                found.append((p, q))
        p0, q0, p1, q1 = p1, q1, a * p1 + p0, a * q1 + q0
        if x == a:
            return found[::-1]
        x = 1 / (x - a)


def half_way_tangent(rng, low, high):
    """A point half-way between two binary32 values, between low and high
    degrees, and its tangent to 200 bits."""
    import mpmath
    degrees = gen.to_f32(rng.uniform(low, high))
    bits = gen.float_bits(degrees)
    midpoint = (Fraction(degrees) + Fraction(gen.float_of_bits(bits + 1))) / 2
    with mpmath.workprec(200):
        radians = mpmath.mpf(midpoint.numerator) / midpoint.denominator * mpmath.pi / 180
        return midpoint, ref.fraction_of(mpmath.tan(radians))


def angle_near_midpoint(rng):
    """Networks whose Z1 = x + y i has an angle close to a point half-way
    between two binary32 values: y / x a best approximation, with 24-bit
    integers, of the tangent of that point; in any quadrant."""
    midpoint, t = half_way_tangent(rng, 0.5, 89.5)
    networks = []
    for p, q in continued_fraction_approximations(t, 2**24)[:3]:
        entries = gen.decimals(rng)
        scale = 2.0 ** rng.randint(-20, 20)
        x, y = float(q) * scale, float(p) * scale
        quadrant = rng.randrange(4)
        if quadrant == 1:
            x, y = -y, x
        elif quadrant == 2:
            x, y = -x, -y
        elif quadrant == 3:
            x, y = y, -x
        networks.append(gen.with_values(entries, {"Z1.re": "%.9g" % x, "Z1.im": "%.9g" % y}))
    return networks


# Binary32 pairs whose angles lie within 2^-42 to 2^-50 of an ulp of a point
# half-way between two binary32 values (found by `angles`).
CLOSE_ANGLES = [("0x1.fdb9d6p+23", "0x1.91efc6p+30"), ("0x1.547decp+22", "0x1.17e12ap+27"),
                ("0x1.e09336p+23", "0x1.392208p+25"), ("0x1.56910cp+22", "0x1.7c2ecep+25")]


def close_angle(rng):
    """One of the impedances at one of the closest known angles."""
    x, y = rng.choice(CLOSE_ANGLES)
    z = rng.choice(("Z1", "Z2", "Z3", "Z4", "Z5"))
    return gen.with_values(gen.decimals(rng), {z + ".re": x, z + ".im": y})


def signed_zeros(rng):
    """A zero part of either sign beside a negative one: angles of 180 and
    -180 (and the balance's zeros)."""
    entries = gen.decimals(rng)
    changes = {}
    for z in ("Z1", "Z2", "Z3", "Z4", "Z5"):
        if rng.random() < 0.5:
            changes[z + ".re"] = "-" + gen.many_digits(rng).lstrip("-")
            changes[z + ".im"] = rng.choice(("0", "-0"))
    return gen.with_values(entries, changes)


def candidates(seed):
    rng = random.Random(seed)
    kinds = gen.KINDS + [graded] * 4 + [signed_zeros] * 3 + [angle_near_midpoint] * 6 + [close_angle] * 3
    while True:
        made = rng.choice(kinds)(rng)
        yield from (made if made and isinstance(made[0], list) else [made])


def exposes(slip, entries, right=None):
    right = right if right is not None else right_report(entries)
    return right is not None and slip.report(entries) != right


def find_one(slip_index, tries):
    slip = SLIPS[slip_index]
    stream = candidates(1000 + slip_index)
    for _ in range(tries):
        entries = next(stream)
        if exposes(slip, entries):
            return entries
    return None


def search(tries, only=None):
    search_corpus(CORPUS, SLIPS, functools.partial(find_one, tries=tries),
                  "# Hard networks for acnet-fazori, found by tests/reference/find_hard_phasors.py:\n"
                  "# each line names the slip its network exposes, then its ten entries in prompt\n"
                  "# order (Z2, Z3, Z5, Z4, Z1, real part first).\n", only)


def verify():
    return verify_corpus(CORPUS, SLIPS, exposes)


def closest_angles(trials, seed=7, low=0.5, high=89.5):
    """Binary32 pairs (x, y) whose angle, between low and high degrees, comes
    closest to a point half-way between two binary32 values: for random half-way points m and scales
    2^k, the best approximations p/q (24-bit integers) of tan(m) 2^k, then
    (q 2^j, p 2^(j+k)). Prints the closest, with their distance in units in
    the last place of the angle."""
    rng = random.Random(seed)
    found = []
    for _ in range(trials):
        midpoint, t = half_way_tangent(rng, low, high)
        for k in range(-24, 25):
            s = t * Fraction(2) ** k
            for p, q in continued_fraction_approximations(s, 2**24)[:1]:
                if p == 0:
                    continue
                error = abs(s - Fraction(p, q)) / s
                # One pair a ratio: scaled copies are the same case.
                shift = min((q & -q).bit_length(), (p & -p).bit_length()) - 1
                found.append((error, q >> shift, p >> shift, -k, midpoint))
        found = sorted(set(found))[:50]
    results = []
    for error, q, p, k, midpoint in found:
        x, y = Fraction(q), Fraction(p) * Fraction(2) ** k
        value = ref.exact_angle_degrees(x, y)
        ulp = Fraction(2) ** (ref.floor_log2(midpoint) - 23)
        distance = abs(value - midpoint) / ulp
        results.append((distance, float(x), float(y)))
    results = sorted(set(results))
    for distance, x, y in results[:12]:
        print("2^%.1f ulp: x = %s, y = %s" % (math.log2(distance), x.hex(), y.hex()))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("what", choices=("search", "verify", "angles"))
    parser.add_argument("--tries", type=int, default=2000, help="candidates a slip")
    parser.add_argument("--only", help="search the slips whose name contains this text, keep the rest")
    args = parser.parse_args()
    if args.what == "search":
        search(args.tries, args.only)
    elif args.what == "angles":
        closest_angles(args.tries)
    else:
        sys.exit(0 if verify() else 1)


if __name__ == "__main__":
    main()

