"""Polar values whose exact rectangular parts lie a hair from a point
half-way between two binary32 values: M cos KUT or M sin KUT within
LIMIT (relative) of such a point, for M and KUT as a description writes
them. A sine or a cosine off by more than that rounds them the other way,
so the rows these give catch it.

    find_hard_polar.py [--tries N] [--limit L] [--seed S]

Prints, for each found pair, the text of M and KUT, both parts as the
exact reference rounds them (hexadecimal floats) and how close the closer
part lies to its half-way point. The rows of RectangularForm.HalfWay in
tests/mreza_units_test.cpp came from here.
"""

import argparse
import random
from fractions import Fraction

import mpmath

import acnet_reference as ref
import mreza_reference as mref


def distance_to_half_way(x):
    """|x - h| / |x| for the binary32 half-way point h nearest x."""
    if x == 0:
        return 1
    e = max(ref.floor_log2(x), -126) - 23
    quantum = Fraction(2) ** e
    h = (Fraction(round(x / quantum - Fraction(1, 2))) + Fraction(1, 2)) * quantum
    return abs(x - h) / abs(x)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tries", type=int, default=200000)
    parser.add_argument("--limit", type=float, default=1e-10)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    mpmath.mp.prec = 200
    for _ in range(args.tries):
        m_text = rng.choice(("%d" % rng.randint(1, 400), "%d,%d" % (rng.randint(1, 99), rng.randint(0, 9))))
        a_text = rng.choice(("%d" % rng.randint(-180, 180), "%d.%d" % (rng.randint(-180, 180), rng.randint(0, 9)),
                             "%d.%02d" % (rng.randint(-180, 180), rng.randint(0, 99))))
        M, A = mref.read_real(m_text), mref.read_real(a_text)
        radians = mpmath.mpf(Fraction(A).numerator) / Fraction(A).denominator * mpmath.pi / 180
        for part, f in (("re", mpmath.cos), ("im", mpmath.sin)):
            exact = Fraction(M) * ref.fraction_of(f(radians))
            d = distance_to_half_way(exact)
            if d < args.limit:
                re, im = mref.polar(M, A)
                print("%s < %s: %s is %.2e from half-way; re %s, im %s" % (
                    m_text, a_text, part, float(d), float(re).hex() if not ref.is_special(re) else re,
                    float(im).hex() if not ref.is_special(im) else im))


if __name__ == "__main__":
    main()
