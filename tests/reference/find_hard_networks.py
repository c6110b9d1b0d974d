"""The corpus of hard networks: for each plausible slip in evaluating one
formula row (another precision, an intermediate rounded, another grouping
or association, an earlier value reused unrounded), a network on which the
slipped evaluation prints another report than the right one.

    find_hard_networks.py search [--only TEXT]  writes hard_networks.txt
    find_hard_networks.py verify               each network still exposes its slip

A slip here is the reference with one row, `magnitude` or the reading of
entries evaluated the wrong way. Candidates come from the generated kinds
of check_networks.py and from networks built so that a difference of two
exact products falls a hair off a point half-way between two binary32
values, where rounding once and rounding twice part.
"""

import argparse
import functools
import math
import os
import random
import sys
from concurrent.futures import ProcessPoolExecutor
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import acnet_reference as ref  # noqa: E402
import check_networks as gen  # noqa: E402

from acnet_reference import X  # noqa: E402

CORPUS = os.path.join(HERE, "hard_networks.txt")

DOUBLE = (53, None, None)
BINARY128 = (113, None, None)
FLOAT = (24, -126, 127)


def in_format(fmt, formula):
    """The formula with every operation rounded to fmt."""
    def slipped(v):
        saved = ref.operation_format
        ref.operation_format = fmt
        try:
            return formula(v)
        finally:
            ref.operation_format = saved
    return slipped


def to_float(x):
    """An intermediate stored in a float variable."""
    return X(ref.to_real(x.value))


def unrounded(formula, *names):
    """The formula reading the named stored values before their rounding."""
    def slipped(v):
        view = dict(v)
        for name in names:
            view[name] = v["~" + name]
        return formula(view)
    return slipped


FORMULA = dict(ref.FORMULAS)


def divider_parts(x, s, i, d):
    """The four terms of each part of the current divider and the
    divisor, for the slips to regroup. (Associating a term as X * (S * I)
    is no slip: a product of two binary32 values is exact in 64 bits.)"""
    def parts(v):
        X_re, X_im, S_re, S_im = X(v[x + ".re"]), X(v[x + ".im"]), X(v[s + ".re"]), X(v[s + ".im"])
        I_re, I_im = X(v[i + ".re"]), X(v[i + ".im"])
        re = [X_re * S_re * I_re, X_re * S_im * I_im, X_im * S_re * I_im, X_im * S_im * I_re]
        im = [X_re * S_re * I_im, X_re * S_im * I_re, X_im * S_re * I_re, X_im * S_im * I_im]
        return re, im, d(v)
    return parts


DIVIDERS = {"I4": ("Z235", "S2354", "I1", ref.D2354), "I5": ("Z4", "S2354", "I1", ref.D2354),
            "I3": ("Z2", "S23", "I5", ref.D23), "I2": ("Z3", "S23", "I5", ref.D23)}


def divider_slips(current):
    parts = divider_parts(*DIVIDERS[current])
    previous = DIVIDERS[current][2]
    return [
        (current + ".re with its sum grouped in pairs", current + ".re",
         lambda v: (lambda re, im, d: ((re[0] + re[1]) - (re[2] - re[3])) / d)(*parts(v))),
        (current + ".im with its sum added from the right", current + ".im",
         lambda v: (lambda re, im, d: (im[0] - (im[1] - (im[2] + im[3]))) / d)(*parts(v))),
        (current + ".re with each term divided by D", current + ".re",
         lambda v: (lambda re, im, d: re[0] / d + re[1] / d - re[2] / d + re[3] / d)(*parts(v))),
        (current + ".im with D rounded to float", current + ".im",
         lambda v: (lambda re, im, d: (im[0] - im[1] + im[2] + im[3]) / to_float(d))(*parts(v))),
        (current + ".re in double", current + ".re", in_format(DOUBLE, FORMULA[current + ".re"])),
        (current + ".im in binary128", current + ".im", in_format(BINARY128, FORMULA[current + ".im"])),
        (current + ".re in float", current + ".re", in_format(FLOAT, FORMULA[current + ".re"])),
        (current + " from " + previous + " unrounded", current + ".re",
         unrounded(FORMULA[current + ".re"], previous + ".re", previous + ".im")),
    ]


def P(v, a, b):
    return X(v[a]) * X(v[b])


ROW_SLIPS = [
    ("P23.re in double", "P23.re", in_format(DOUBLE, FORMULA["P23.re"])),
    ("P23.re in binary128", "P23.re", in_format(BINARY128, FORMULA["P23.re"])),
    ("P23.im with its products rounded to float", "P23.im",
     lambda v: to_float(P(v, "Z2.re", "Z3.im")) + to_float(P(v, "Z2.im", "Z3.re"))),
    ("P23.im in double", "P23.im", in_format(DOUBLE, FORMULA["P23.im"])),
    ("Z23.re in double", "Z23.re", in_format(DOUBLE, FORMULA["Z23.re"])),
    ("Z23.re in binary128", "Z23.re", in_format(BINARY128, FORMULA["Z23.re"])),
    ("Z23.re in float", "Z23.re", in_format(FLOAT, FORMULA["Z23.re"])),
    ("Z23.re dividing the sum once", "Z23.re",
     lambda v: (P(v, "P23.re", "S23.re") + P(v, "P23.im", "S23.im")) / ref.D23(v)),
    ("Z23.re with D23 rounded to float", "Z23.re",
     lambda v: P(v, "P23.re", "S23.re") / to_float(ref.D23(v)) + P(v, "P23.im", "S23.im") / to_float(ref.D23(v))),
    ("Z23.re with its first quotient rounded to float", "Z23.re",
     lambda v: to_float(P(v, "P23.re", "S23.re") / ref.D23(v)) + P(v, "P23.im", "S23.im") / ref.D23(v)),
    ("Z23.im in double", "Z23.im", in_format(DOUBLE, FORMULA["Z23.im"])),
    ("Z23.im in binary128", "Z23.im", in_format(BINARY128, FORMULA["Z23.im"])),
    ("Z23.im times the reciprocal of D23", "Z23.im",
     lambda v: (P(v, "S23.re", "P23.im") - P(v, "S23.im", "P23.re")) * (X(Fraction(1)) / ref.D23(v))),
    ("Z235.re from Z23.re unrounded", "Z235.re", unrounded(FORMULA["Z235.re"], "Z23.re")),
    ("Z235.im from Z23.im unrounded", "Z235.im", unrounded(FORMULA["Z235.im"], "Z23.im")),
    ("P2354.re in binary128", "P2354.re", in_format(BINARY128, FORMULA["P2354.re"])),
    ("P2354.im in double", "P2354.im", in_format(DOUBLE, FORMULA["P2354.im"])),
    ("P2354.re from Z235 unrounded", "P2354.re", unrounded(FORMULA["P2354.re"], "Z235.re", "Z235.im")),
    ("S2354.im from Z235.im unrounded", "S2354.im", unrounded(FORMULA["S2354.im"], "Z235.im")),
    ("Z2345.re in double", "Z2345.re", in_format(DOUBLE, FORMULA["Z2345.re"])),
    ("Z2345.re with its numerator rounded to float", "Z2345.re",
     lambda v: to_float(P(v, "P2354.re", "S2354.re") + P(v, "P2354.im", "S2354.im")) / ref.D2354(v)),
    ("Z2345.re adding two quotients", "Z2345.re",
     lambda v: P(v, "P2354.re", "S2354.re") / ref.D2354(v) + P(v, "P2354.im", "S2354.im") / ref.D2354(v)),
    ("Z2345.im in binary128", "Z2345.im", in_format(BINARY128, FORMULA["Z2345.im"])),
    ("Z2345.im with D2354 rounded to double", "Z2345.im",
     lambda v: (P(v, "S2354.re", "P2354.im") - P(v, "S2354.im", "P2354.re")) / X(ref.to_double(ref.D2354(v).value))),
    ("Zekv.re from Z2345.re unrounded", "Zekv.re", unrounded(FORMULA["Zekv.re"], "Z2345.re")),
    ("Zekv.im from Z2345.im unrounded", "Zekv.im", unrounded(FORMULA["Zekv.im"], "Z2345.im")),
    ("I1.re in double", "I1.re", in_format(DOUBLE, FORMULA["I1.re"])),
    ("I1.re as Zekv.re * (220 / DZ)", "I1.re",
     lambda v: X(v["Zekv.re"]) * (X(Fraction(220)) / ref.DZ(v))),
    ("I1.im with DZ rounded to float", "I1.im",
     lambda v: (X(v["Zekv.im"]) * X(Fraction(-220))) / to_float(ref.DZ(v))),
    ("I1.im in binary128", "I1.im", in_format(BINARY128, FORMULA["I1.im"])),
    ("I1 from Zekv unrounded", "I1.re", unrounded(FORMULA["I1.re"], "Zekv.re", "Zekv.im")),
] + divider_slips("I4") + divider_slips("I5") + divider_slips("I3") + divider_slips("I2") + [
    ("Iab.re from I4.re unrounded", "Iab.re", unrounded(FORMULA["Iab.re"], "I4.re")),
    ("Iab.im from I3.im unrounded", "Iab.im", unrounded(FORMULA["Iab.im"], "I3.im")),
]


def magnitude_slip(sqrt_of):
    return lambda z: ref.to_real(sqrt_of(ref.squared(z).value))


def sqrt_in(fmt):
    """The correctly rounded square root in another format."""
    bits, low, high = fmt

    def root(x):
        if ref.is_special(x):
            return x
        # An integer square root with `bits` bits, rounded by its remainder.
        e = ref.floor_log2(x) // 2 - (bits - 1)
        y = x / Fraction(4) ** e
        r = math.isqrt(y.numerator // y.denominator)
        if y >= Fraction(r * r + r) + Fraction(1, 4):
            r += 1
        return ref.round_to(r * Fraction(2) ** e, bits, low, high)
    return root


MAGNITUDE_SLIPS = [
    ("magnitude with the sum rounded to float", magnitude_slip(
        lambda s: ref.sqrt_double(ref.to_real(s)))),
    ("magnitude with the square root in float", magnitude_slip(
        lambda s: sqrt_in(ref.BINARY32)(ref.to_real(s)))),
    ("magnitude with the square root in long double", magnitude_slip(
        lambda s: sqrt_in((64, None, None))(ref.to_double(s)))),
    ("magnitude by hypot, the exact root rounded once to double", magnitude_slip(
        lambda s: sqrt_in(ref.BINARY64)(s))),
]


def read_as_double(text):
    """strtod's value narrowed to float: two roundings."""
    exact = ref.parse_number(text)
    if exact is None:
        return None
    return exact if ref.is_special(exact) else ref.to_real(ref.to_double(exact))


class Slip:
    def __init__(self, name, row=None, formula=None, magnitude=None, read=None):
        self.name, self.row, self.formula, self.magnitude, self.read = name, row, formula, magnitude, read

    def formulas(self):
        return [(name, self.formula if name == self.row else f) for name, f in ref.FORMULAS]

    def report(self, entries):
        """The slipped report of ten entry texts, or None when an entry is
        not a number."""
        saved = ref.magnitude, ref.read_number
        if self.magnitude:
            ref.magnitude = self.magnitude
        if self.read:
            ref.read_number = self.read
        try:
            values = {name: ref.read_number(text) for name, text in zip(ref.ENTRIES, entries)}
            if any(x is None for x in values.values()):
                return None
            return ref.report(ref.solve(values, self.formulas() if self.row else None))
        finally:
            ref.magnitude, ref.read_number = saved


SLIPS = ([Slip(name, row, formula) for name, row, formula in ROW_SLIPS]
         + [Slip(name, magnitude=m) for name, m in MAGNITUDE_SLIPS]
         + [Slip("an entry read as double and narrowed to float", read=read_as_double)])


def right_report(entries):
    return Slip("none").report(entries)


# Networks built to part rounding once from rounding twice.

def near_midpoint_products(rng):
    """Binary32 a, b, c, d with a*b exactly half-way between two binary32
    values (an odd 25-bit integer times a power of two) and c*d a hair
    beside it: under 2^-54 of it, so that rounding a*b - c*d through 53
    bits lands on the half-way point while 64 bits keep the hair, or under
    2^-65, so that 64 bits land on it and 113 bits keep the hair."""
    small = rng.choice((3, 5, 7, 11, 13))
    large = rng.randrange(2**24 // small + 1, 2**25 // small) | 1
    shift = rng.randint(0, 8)
    a = float(small) * 2.0 ** rng.randint(-3, 3)
    b = float(large) * 2.0 ** (shift - 24)
    hair = Fraction(a) * Fraction(b) * Fraction(2) ** -rng.choice((55, 57, 60, 62, 66, 70, 80))
    c = gen.to_f32(math.sqrt(float(hair)) * gen.log_uniform(rng, -1, 1))
    d = gen.to_f32(float(hair) / c) * rng.choice((1, -1))
    return a, b, c, d


def constructed(rng):
    """A network whose P23 or P2354 row (Z2 = 0 makes Z235 equal Z5) is a
    difference or sum near a binary32 midpoint."""
    a, b, c, d = near_midpoint_products(rng)
    entries = gen.decimals(rng)
    text = lambda x: gen.float_text(rng, x)  # noqa: E731
    which = rng.randrange(4)
    if which == 0:    # P23.re = Z2.re*Z3.re - Z2.im*Z3.im
        changes = {"Z2.re": a, "Z3.re": b, "Z2.im": c, "Z3.im": d}
    elif which == 1:  # P23.im = Z2.re*Z3.im + Z2.im*Z3.re
        changes = {"Z2.re": a, "Z3.im": b, "Z2.im": c, "Z3.re": -d}
    elif which == 2:  # P2354.re = Z235.re*Z4.re - Z235.im*Z4.im
        changes = {"Z2.re": 0.0, "Z2.im": 0.0, "Z5.re": a, "Z4.re": b, "Z5.im": c, "Z4.im": d}
    else:             # P2354.im = Z235.re*Z4.im + Z235.im*Z4.re
        changes = {"Z2.re": 0.0, "Z2.im": 0.0, "Z5.re": a, "Z4.im": b, "Z5.im": c, "Z4.re": -d}
    return gen.with_values(entries, {name: text(x) for name, x in changes.items()})


def square_near_product(rng):
    """Integers u in (2^23, 2^24) and x < 2^24 with x^2 - u (2^24 - u) a
    small non-zero number: found by trying u, a few in 2^16 succeed."""
    while True:
        u = rng.randrange(2**23 + 1, 2**24)
        product = u * (2**24 - u)
        x = math.isqrt(product)
        for x in (x, x + 1):
            if 0 < abs(x * x - product) < 2**7:
                return u, x


def cancelling_quotients(rng):
    """Z3 = t (a power of two) and Z2 = -u + x i with x^2 close to
    u (t - u): the two products over D in Z23.re, -u t (t - u) and t x^2,
    agree in about 40 leading bits. The row adds two quotients, each
    rounded, so its rounding errors show 2^40 times larger in the sum, and
    every other grouping or precision prints other digits. Half of them
    build the same in Z2345.re from Z5 and Z4 (Z2 = 0 makes Z235 = Z5)."""
    u, x = square_near_product(rng)
    scale = 2.0 ** rng.randint(12, 20)  # Z23.re near k / t, printed with all its digits
    t, u, x = 2.0 ** 24 * scale, u * scale, x * scale * rng.choice((1, -1))
    entries = gen.decimals(rng)
    if rng.random() < 0.5:
        changes = {"Z2.re": -u, "Z2.im": x, "Z3.re": t, "Z3.im": 0.0}
    else:
        changes = {"Z2.re": 0.0, "Z2.im": 0.0, "Z5.re": -u, "Z5.im": x, "Z4.re": t, "Z4.im": 0.0}
    return gen.with_values(entries, {name: gen.float_text(rng, v) for name, v in changes.items()})


def coprime_pair_with_unit_combination(rng):
    """Integers a, b, c, d below 2^23 in magnitude with a c + b d = 1
    (extended Euclid on a coprime pair)."""
    while True:
        a, b = rng.randrange(2**21, 2**22), rng.randrange(2**21, 2**22)
        r0, r1, s0, s1, t0, t1 = a, b, 1, 0, 0, 1
        while r1:
            q = r0 // r1
            r0, r1, s0, s1, t0, t1 = r1, r0 - q * r1, s1, s0 - q * s1, t1, t0 - q * t1
        if r0 == 1:
            return a, b, s0, t0


def cancelling_divider(rng):
    """I5 = I1 Z4 / S2354 with I1 real (Z1.im = -Z2345.im) and Z4 = a + bi,
    S2354 = c + di built from a c + b d = 1 (for I5.re) or a d - b c = 1
    (for I5.im and I4.im): the divider's two surviving terms agree in 46
    leading bits, so each term's rounding shows in the result. Z2 = 0
    makes Z235 = Z5 = S2354 - Z4, exact with integers below 2^23; a large
    I1 (Zekv.re small) keeps the result large enough to print."""
    a, b, c, d = coprime_pair_with_unit_combination(rng)
    if rng.random() < 0.5:
        c, d = -d, c  # now a d - b c = 1
    # I5 = I1 (a c + b d) / (c^2 + d^2): I1 near 2^42 for a result near 1,
    # so Zekv.re near 2^-34: impedances near 2^-12 leave it room.
    scale = 2.0 ** -rng.randint(32, 36)
    entries = gen.decimals(rng)
    changes = {"Z2.re": 0.0, "Z2.im": 0.0, "Z4.re": a * scale, "Z4.im": b * scale,
               "Z5.re": (c - a) * scale, "Z5.im": (d - b) * scale, "Z1.re": 0.0, "Z1.im": 0.0}
    entries = gen.with_values(entries, {name: float.hex(v) for name, v in changes.items()})
    v = gen.stored(entries)
    small = abs(v["Z2345.re"]) * 2.0 ** -rng.randint(14, 22)
    changes = {"Z1.re": gen.to_f32(-v["Z2345.re"] + small), "Z1.im": -v["Z2345.im"]}
    return gen.with_values(entries, {name: gen.float_text(rng, x) for name, x in changes.items()})


def imaginary_quotient_near_midpoint(rng, closeness=54):
    """Z3 = s (a power of two) and Z2 = (w - s) + x i: then P23 = (w - s) s
    + x s i and S23 = w + x i, all exact, and Z23.im = x s^2 / (w^2 + x^2)
    = (s^2 / x) / (1 + w^2 / x^2). With x near 2^32 and w near 2^16, w's
    steps move it by about 2^-54 of itself, fine enough to put it within
    2^-closeness of the half-way point below s^2 / x; then rounding D23 or
    the quotient once more, or through 53 bits, rounds it the other way.
    Half of them build the same in Z2345.im from Z5 and Z4 (Z2 = 0)."""
    for _ in range(5000):
        x = Fraction(gen.to_f32(2.0 ** rng.uniform(32, 33)))
        s = Fraction(2) ** rng.randint(14, 16)
        top = s * s / x
        m = nearest_midpoint(top)
        if m >= top:
            m -= Fraction(2) ** (ref.floor_log2(top) - 23)
        ratio = top / m - 1  # must be w^2 / x^2
        if not Fraction(1, 2**34) < ratio < Fraction(1, 2**30):
            continue
        w0 = gen.to_f32(float(x) * math.sqrt(float(ratio)))
        for k in range(-3, 4):
            w = Fraction(from_order_key(order_key(w0) + k))
            v = x * s * s / (w * w + x * x)
            if w >= s and abs(v - m) < m * Fraction(1, 2**closeness):
                entries = gen.decimals(rng)
                parts = {"re": float(w - s), "im": float(x)}
                if rng.random() < 0.5:
                    changes = {"Z2.re": parts["re"], "Z2.im": parts["im"], "Z3.re": float(s), "Z3.im": 0.0}
                else:
                    changes = {"Z2.re": 0.0, "Z2.im": 0.0, "Z5.re": parts["re"], "Z5.im": parts["im"],
                               "Z4.re": float(s), "Z4.im": 0.0}
                return gen.with_values(entries, {n: gen.float_text(rng, v) for n, v in changes.items()})
    return None


def real_quotient_near_midpoint(rng, closeness=54):
    """Z2 = 0 (so Z235 = Z5), Z5 = a + b i and Z4 = s, a power of two:
    Z2345.re = s (a S + b^2) / (S^2 + b^2) with S = a + s rounded. With a
    near 2^-6 s and b near 2^12.5 s it lies just below s, and a's steps,
    finer than S's, move it by about 2^-55: enough to put it within
    2^-closeness of the half-way point below s. Rounding the numerator
    through 53 bits then rounds it the other way."""
    for _ in range(200):
        s = Fraction(2) ** rng.randint(0, 4)
        a0 = Fraction(gen.to_f32(float(s) * 2.0 ** -6 * rng.uniform(1, 2)))
        S = Fraction(gen.to_f32(float(a0 + s)))
        m = s * (1 - Fraction(1, 2**25))
        b = Fraction(gen.to_f32(math.sqrt(float(S * (m * S - s * a0) / (s - m)))))
        a_exact = ((m / s) * (S * S + b * b) - b * b) / S
        for k in range(-3, 4):
            a = Fraction(from_order_key(order_key(gen.to_f32(float(a_exact))) + k))
            if Fraction(gen.to_f32(float(a + s))) != S:
                continue
            v = s * (a * S + b * b) / (S * S + b * b)
            if 0 < abs(v - m) < m * Fraction(1, 2**closeness):
                changes = {"Z2.re": 0.0, "Z2.im": 0.0, "Z5.re": float(a), "Z5.im": float(b),
                           "Z4.re": float(s), "Z4.im": 0.0}
                return gen.with_values(gen.decimals(rng),
                                       {n: gen.float_text(rng, v) for n, v in changes.items()})
    return None


def double_rounding_entry(rng):
    """A decimal entry a hair off a binary32 midpoint, closer to it than
    binary64 can tell: strtod puts it on the midpoint, and narrowing then
    rounds to even."""
    entries = gen.decimals(rng)
    x = gen.to_f32(gen.log_uniform(rng, 0, 3))
    bits = gen.float_bits(abs(x))
    low, high = Fraction(gen.float_of_bits(bits)), Fraction(gen.float_of_bits(bits + 1))
    hair = (high - low) * Fraction(1, 2**40) * rng.choice((1, -1))
    entries[rng.randrange(10)] = gen.exact_decimal(low + (high - low) / 2 + hair)
    return entries


def entries_of(row):
    """The entries a row depends on: Z2 and Z3 from the start, Z5 from
    Z235 on, Z4 from P2354 on, Z1 from Zekv on (the currents need all)."""
    quantity = row.split(".")[0]
    impedances = ["Z2", "Z3"]
    if quantity not in ("P23", "S23", "Z23"):
        impedances.append("Z5")
    if quantity not in ("P23", "S23", "Z23", "Z235"):
        impedances.append("Z4")
    if quantity not in ("P23", "S23", "Z23", "Z235", "P2354", "S2354", "Z2345"):
        impedances.append("Z1")
    return [z + part for z in impedances for part in (".re", ".im")]


def row_value(entries, row):
    """The exact value of one row's formula before its rounding, or None."""
    values = {name: ref.read_number(text) for name, text in zip(ref.ENTRIES, entries)}
    for name, formula in ref.FORMULAS:
        wide = formula(values).value
        if name == row:
            return wide
        values[name] = ref.to_real(wide)


def order_key(x):
    """Binary32 values as integers in their numeric order."""
    bits = gen.float_bits(abs(x))
    return -bits if gen.float_bits(x) >> 31 else bits


def from_order_key(k):
    return gen.float_of_bits(k) if k >= 0 else -gen.float_of_bits(-k)


def nearest_midpoint(x):
    """The point half-way between two binary32 values nearest to x."""
    quantum = Fraction(2) ** (ref.floor_log2(x) - 23)
    return (x // quantum) * quantum + quantum / 2


def nearly_resistive(rng):
    """Reactances far below resistances, at a random ratio: levers of every
    strength on the rows."""
    ratio = rng.uniform(-14, -3)
    entries = []
    for _ in range(5):
        resistance = gen.log_uniform(rng, -1, 3)
        reactance = abs(resistance) * gen.log_uniform(rng, ratio - 1, ratio + 1)
        entries += ["%.9g" % gen.to_f32(resistance), "%.9g" % gen.to_f32(reactance)]
    return entries


def graded(rng):
    """Entries at scales 2^-8 apart and more: a lever of every strength,
    each finer one able to move the row by what the coarser left over."""
    return ["%.9g" % gen.to_f32(gen.log_uniform(rng, 0, 2) * 2.0 ** -rng.choice((0, 0, 8, 16, 24, 32, 40)))
            for _ in range(10)]


def approaching(rng, row, target):
    """Networks on which one row's exact value comes very close to a target:
    zero (its terms cancel, so every rounding inside it shows) or a point
    half-way between two binary32 values (so rounding once and rounding
    twice part). Each stage moves one entry, by bisection over the binary32
    values, to where the row's value crosses the target; the entry that
    needs the largest move to get there is the finest lever and goes next.
    Returns the networks of every stage, the last ones a few units either
    side of the crossing."""
    entries = rng.choice((gen.decimals, gen.nearly_reactive, nearly_resistive, gen.one_scale,
                          graded, graded))(rng)
    value = row_value(entries, row)
    if value is None or ref.is_special(value):
        return []
    goal = Fraction(0) if target == "zero" else nearest_midpoint(value)

    def side(trial):
        v = row_value(trial, row)
        if v is None or ref.is_nan(v) or ref.is_inf(v):
            return None
        v = Fraction(0) if ref.is_zero(v) else v
        return (v > goal) - (v < goal)

    def with_entry(at, x):
        trial = list(entries)
        trial[at] = float.hex(x)
        return trial

    networks = []
    for _ in range(6):
        here = side(entries)
        if not here:
            break
        lever = None
        for name in entries_of(row):
            at = ref.ENTRIES.index(name)
            x = gen.to_f32(float(ref.read_number(entries[at])))
            if x == 0 or x != x or abs(x) == float("inf"):
                continue
            moves = ([x * (1 + 2.0 ** -j) for j in range(25)] + [x * (1 - 2.0 ** -j) for j in range(1, 25)]
                     + [x * 2.0 ** -k for k in range(2, 30)] + [-x])
            for y in map(gen.to_f32, moves):
                span = abs(order_key(y) - order_key(x))
                if y != 0 and (not lever or span > lever[0]) and side(with_entry(at, y)) == -here:
                    lever = (span, at, x, y)
        _, at, x, y = lever
        near, far = order_key(x), order_key(y)
        while abs(far - near) > 1:
            middle = (near + far) // 2
            s = side(with_entry(at, from_order_key(middle)))
            if s is None:
                return networks
            if s == here:
                near = middle
            else:
                far = middle
        entries = with_entry(at, from_order_key(near))
        networks += [with_entry(at, from_order_key(k)) for k in range(min(near, far) - 2, max(near, far) + 3)]
    return [[gen.float_text(rng, gen.to_f32(float(ref.read_number(t)))) if t.startswith(("0x", "-0x")) else t
             for t in network] for network in networks]


def current_near_midpoint_magnitude(rng):
    """A network whose source current I1 = (p, q) has p^2 + q^2, rounded to
    binary64, a unit or a few from the square of a point half-way between
    two binary32 values: the square root rounded to 64 bits, or taken of
    the exact sum, then rounds the other way. Z4 = 0 makes Zekv = Z1, so
    Z1 = 220 / I1, searched a few units around."""
    for _ in range(2000):
        c = nearest_midpoint(abs(Fraction(gen.to_f32(gen.log_uniform(rng, 0, 2)))))
        p = Fraction(gen.to_f32(float(c) * (1 - 2.0 ** -24)))
        unit = Fraction(2) ** (ref.floor_log2(c * c) - 52)
        q = gen.to_f32(math.sqrt(float(c * c + rng.choice((1, -1, 2, -2, 3)) * unit - p * p)))
        s = ref.to_double(p * p + Fraction(q) * Fraction(q))
        if abs(s - c * c) > 3 * unit:
            continue
        z = 220 / complex(float(p), q)
        entries = gen.decimals(rng)
        entries[ref.ENTRIES.index("Z4.re")] = "0"
        entries[ref.ENTRIES.index("Z4.im")] = "0"
        networks = []
        for i in range(-2, 3):
            for j in range(-2, 3):
                re = from_order_key(order_key(gen.to_f32(z.real)) + i)
                im = from_order_key(order_key(gen.to_f32(z.imag)) + j)
                networks.append(gen.with_values(entries, {"Z1.re": float.hex(re), "Z1.im": float.hex(im)}))
        return networks
    return []


def source_current_near_midpoint(rng, closeness=54):
    """Networks whose I1.re = 220 a / (a^2 + b^2), with Zekv = a + bi, is
    within 2^-54 of a binary32 half-way point, some within 2^-64: a small
    b brings 220 / a down to the point in steps of 2^-48, and among many a
    a few land that close. Rounding DZ or the quotient through 53 bits, or
    regrouping, then moves the result across. Half of them swap the parts,
    for I1.im. Z4 = 0 makes Zekv = Z1."""
    networks = []
    for _ in range(20000):
        a = Fraction(gen.to_f32(gen.log_uniform(rng, 0.3, 2.5)))
        m = nearest_midpoint(220 / a)
        epsilon = 1 - m * a / 220  # I1.re = (220 / a) (1 - b^2 / a^2), nearly
        if epsilon <= 0:
            continue
        b = Fraction(gen.to_f32(float(a) * math.sqrt(float(epsilon))))
        exact = 220 * a / (a * a + b * b)
        if b != 0 and abs(exact - m) < abs(m) * Fraction(1, 2**closeness):
            zekv = {"Z1.re": a, "Z1.im": b * rng.choice((1, -1))}
            if rng.random() < 0.5:
                zekv = {"Z1.re": zekv["Z1.im"], "Z1.im": zekv["Z1.re"] * rng.choice((1, -1))}
            entries = gen.decimals(rng)
            changes = {"Z4.re": "0", "Z4.im": "0"}
            changes.update({name: float.hex(float(x)) for name, x in zekv.items()})
            networks.append(gen.with_values(entries, changes))
            if len(networks) == 4:
                break
    return networks


def candidates(seed):
    rng = random.Random(seed)
    kinds = (gen.KINDS + [constructed] * 4 + [double_rounding_entry] + [current_near_midpoint_magnitude] * 2
             + [source_current_near_midpoint] * 2 + [cancelling_quotients] * 2 + [cancelling_divider] * 2)
    while True:
        kind = rng.choice(kinds)
        made = kind(rng)
        yield from (made if made and isinstance(made[0], list) else [made])


def exposes(slip, entries, right=None):
    right = right if right is not None else right_report(entries)
    return right is not None and slip.report(entries) != right


_pool = []
_stream = None


def find_one(slip_index, tries, rounds):
    """The first network that exposes one slip: among general candidates
    first, then among networks where its row comes close to zero or to a
    binary32 midpoint. Seeded by the slip's place, so a search repeats."""
    global _stream
    slip = SLIPS[slip_index]
    if _stream is None:
        _stream = candidates(4242)
    for n in range(tries):
        if n >= len(_pool):
            entries = next(_stream)
            _pool.append((entries, right_report(entries)))
        if exposes(slip, *_pool[n]):
            return _pool[n][0]
    rng = random.Random(slip_index)
    for _ in range(rounds if slip.row else 0):
        if slip.row.startswith("I1."):
            networks = source_current_near_midpoint(rng, rng.choice((54, 64)))
        elif slip.row.startswith(("P23.", "P2354.")):
            networks = [constructed(rng) for _ in range(10)]
        elif slip.row in ("Z23.im", "Z2345.im"):
            networks = [n for n in (imaginary_quotient_near_midpoint(rng, rng.choice((54, 64)))
                                    for _ in range(10)) if n]
        elif slip.row == "Z2345.re" and rng.random() < 0.5:
            networks = [n for n in (real_quotient_near_midpoint(rng, rng.choice((54, 64)))
                                    for _ in range(10)) if n]
        elif slip.row in ("Z23.re", "Z2345.re"):
            networks = [cancelling_quotients(rng) for _ in range(5)]
        elif slip.row[:3] in ("I4.", "I5.", "I3.", "I2.") and rng.random() < 0.5:
            networks = [cancelling_divider(rng) for _ in range(5)]
        else:
            networks = approaching(rng, slip.row, rng.choice(("zero", "midpoint")))
        hit = next((e for e in networks if exposes(slip, e)), None)
        if hit:
            return hit
    return None


def search_corpus(corpus, slips, find, header, only=None):
    """Finds a network for each slip with find(slip's index) (only those
    whose name contains `only`, keeping the corpus's networks for the
    others) and writes the corpus, header first."""
    kept = dict(gen.corpus_networks(corpus)) if only and os.path.exists(corpus) else {}
    chosen = [k for k, slip in enumerate(slips) if not only or only in slip.name]
    found = {name: data.split() for name, data in kept.items()}
    with ProcessPoolExecutor() as pool:
        for k, hit in zip(chosen, pool.map(find, chosen)):
            print("%-60s %s" % (slips[k].name, "found" if hit else "not found"), flush=True)
            found.pop(slips[k].name, None)
            if hit:
                found[slips[k].name] = hit
    with open(corpus, "w") as f:
        f.write(header)
        for slip in slips:
            if slip.name in found:
                f.write("%s: %s\n" % (slip.name, " ".join(found[slip.name])))
    missing = [slip.name for slip in slips if slip.name not in found]
    print("%d slips: %d found, %d not found" % (len(slips), len(slips) - len(missing), len(missing)))
    for name in missing:
        print("  not found: " + name)


def verify_corpus(corpus, slips, exposes):
    """Each network of the corpus still exposes the slip it names."""
    by_name = {slip.name: slip for slip in slips}
    failures = count = 0
    for name, data in gen.corpus_networks(corpus):
        count += 1
        if name not in by_name or not exposes(by_name[name], data.split()):
            print("no longer exposes its slip: %s" % name)
            failures += 1
    print("%d networks: %d passed, %d failed" % (count, count - failures, failures))
    return failures == 0


def search(tries, rounds, only=None):
    search_corpus(CORPUS, SLIPS, functools.partial(find_one, tries=tries, rounds=rounds),
                  "# Hard networks, found by tests/reference/find_hard_networks.py: each line names\n"
                  "# the slip its network exposes (the report differs in at least one digit from\n"
                  "# the right one), then its ten entries in prompt order (Z2, Z3, Z5, Z4, Z1,\n"
                  "# real part first).\n", only)


def verify():
    return verify_corpus(CORPUS, SLIPS, exposes)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("what", choices=("search", "verify"))
    parser.add_argument("--tries", type=int, default=300, help="general candidates a slip")
    parser.add_argument("--rounds", type=int, default=40, help="constructed networks a slip")
    parser.add_argument("--only", help="search the slips whose name contains this text, keep the rest")
    args = parser.parse_args()
    if args.what == "search":
        search(args.tries, args.rounds, args.only)
    else:
        sys.exit(0 if verify() else 1)


if __name__ == "__main__":
    main()
