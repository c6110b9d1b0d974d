#pragma once
// About 128 bits as an unevaluated sum hi + lo of two Extended values, made
// exact with the error-free transformations of a sum (Knuth) and a product
// (Veltkamp's split, Dekker's product), which need nothing but correctly
// rounded +, -, * and /. The angle of a phasor and a phasor from its polar
// form are computed with these alone, so that every platform gives the same
// bits, whatever its C library's trigonometry.
//
// Inline: the angle is on the hot path of every table of answers.

#include <cmath>
#include <limits>

#include "real.h"

// hi + lo, |lo| at most half an ulp of hi.
struct wide {
    Extended hi;
    Extended lo;
};

// a + b exactly (Knuth's two-sum: any order of magnitude).
inline wide two_sum(Extended a, Extended b)
{
    Extended s = a + b;
    Extended b_part = s - a;
    Extended a_part = s - b_part;
    return {s, (a - a_part) + (b - b_part)};
}

// a + b exactly when |a| >= |b| (Dekker's fast two-sum).
inline wide fast_two_sum(Extended a, Extended b)
{
    Extended s = a + b;
    return {s, b - (s - a)};
}

// a = high + low, each with at most 32 significant bits (Veltkamp).
inline void split(Extended a, Extended& high, Extended& low)
{
    const Extended splitter = Extended(4294967296.0f) + Extended(1.0f);  // 2^32 + 1
    Extended c = splitter * a;
    high = c - (c - a);
    low = a - high;
}

// a * b exactly (Dekker): the four half products have at most 64 bits.
inline wide two_product(Extended a, Extended b)
{
    Extended a_high, a_low, b_high, b_low;
    split(a, a_high, a_low);
    split(b, b_high, b_low);
    Extended p = a * b;
    return {p, ((a_high * b_high - p) + a_high * b_low + a_low * b_high) + a_low * b_low};
}

inline wide plus(wide a, wide b)
{
    wide s = two_sum(a.hi, b.hi);
    wide t = two_sum(a.lo, b.lo);
    s = fast_two_sum(s.hi, s.lo + t.hi);
    return fast_two_sum(s.hi, s.lo + t.lo);
}

inline wide negated(wide a)
{
    return {Extended(0.0f) - a.hi, Extended(0.0f) - a.lo};
}

inline wide times(wide a, wide b)
{
    wide p = two_product(a.hi, b.hi);
    return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// n / d for exact n and d: the quotient, and the exact remainder over d.
inline wide quotient(Extended n, Extended d)
{
    Extended q = n / d;
    wide qd = two_product(q, d);
    return fast_two_sum(q, ((n - qd.hi) - qd.lo) / d);
}

// a / d for a small exact divisor d.
inline wide divided(wide a, Extended d)
{
    wide q = quotient(a.hi, d);
    return fast_two_sum(q.hi, q.lo + a.lo / d);
}

// A constant of about 128 bits, written as six floats: the first three sum
// exactly to hi, the last three to lo.
struct wide_constant {
    float part[6];
};

inline wide value_of(const wide_constant& c)
{
    using E = Extended;
    return {E(c.part[0]) + E(c.part[1]) + E(c.part[2]), E(c.part[3]) + E(c.part[4]) + E(c.part[5])};
}

// hi + lo rounded once to the nearest Real. Real(hi) alone rounds twice
// when hi falls exactly half-way between two Reals: then lo decides.
inline Real nearest_real(wide x)
{
    using E = Extended;
    const Real r = Real(x.hi);
    const E below = x.hi - E(r);  // exact, as is every difference here
    if (double(below) == 0 || double(x.lo) == 0)
        return r;
    const Real beyond = double(below) > 0 ? std::numeric_limits<Real>::infinity()
                                          : -std::numeric_limits<Real>::infinity();
    const Real neighbour = std::nextafter(r, beyond);
    const bool half_way = double(below - (E(neighbour) - x.hi)) == 0;
    // lo carries hi + lo past the half-way point, towards the neighbour.
    if (half_way && (double(x.lo) > 0) == (double(below) > 0))
        return neighbour;
    return r;
}
