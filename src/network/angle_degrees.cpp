// The phase angle, atan2 in degrees, correctly rounded to a Real.
//
// Method. The angle of (a, b), 0 < b <= a, is atan(c) + atan(u) with c = k/8
// the nearest eighth to b/a and u = (b - c*a) / (a + c*b); both c*a and c*b
// have at most 28 bits and the two sums are exact in Extended, so u is one
// quotient of exact values. atan(u), |u| < 1/15, is its Taylor series to
// u^33; atan(c) in degrees is a table. Everything between the two floats and
// the rounded result is carried as an unevaluated sum hi + lo of two
// Extended values (about 128 bits), made exact with the error-free
// transformations of a sum (Knuth) and a product (Veltkamp's split, Dekker's
// product), which need nothing but correctly rounded +, -, * and /.
//
// Error bound. With e = 2^-128: the quotient u is within 2e of exact, each of
// the 17 Horner steps adds under 10e to a sum close to 1, the product with u
// and with 180/pi under 14e, the table under e, and adding atan(c) or taking
// it from 90 or 180 at most doubles the relative error of a sum of terms of
// one sign. The result is within 2^-120 of the exact angle, relative to it.
// It rounds correctly unless the exact angle lies that close to a half-way
// point between two Reals; only the multiples of 45 degrees are exact, and
// those are Reals themselves. The tests compare it with a 300-bit reference.

#include <cmath>
#include <limits>

#include "phasor_solution.h"
#include "wide_extended.h"

namespace {

using E = Extended;

// atan(k/8) in degrees, k = 0 to 8.
const wide_constant eighth_angle[9] = {
    {{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {{0x1.c80044p+2f, 0x1.24ffd0p-23f, 0x1.6d5000p-49f, 0x1.b2e452p-63f, 0x1.a3c26ap-88f, 0x1.ed0000p-115f}},
    {{0x1.c128e8p+3f, 0x1.f5c05cp-26f, -0x1.100000p-53f, 0x1.f78ed4p-64f, 0x1.cd7a42p-92f, 0x1.c90000p-118f}},
    {{0x1.48e590p+4f, -0x1.4fb2aep-22f, -0x1.908000p-49f, -0x1.06d052p-63f, 0x1.289daap-88f, 0x1.f16800p-113f}},
    {{0x1.a90a74p+4f, -0x1.cb3c48p-21f, 0x1.e7f000p-47f, 0x1.361364p-61f, 0x1.e7d55ep-87f, -0x1.80d000p-112f}},
    {{0x1.000b06p+5f, 0x1.67d552p-21f, -0x1.5e3000p-46f, -0x1.dbca3ap-61f, 0x1.7979a6p-88f, 0x1.d18000p-115f}},
    {{0x1.26f58cp+5f, 0x1.cb3c48p-20f, -0x1.e7f000p-46f, -0x1.361364p-60f, -0x1.e7d55ep-86f, 0x1.80d000p-111f}},
    {{0x1.497cc6p+5f, 0x1.55473ep-21f, -0x1.2e0000p-49f, 0x1.7bb464p-60f, 0x1.9ec21ep-88f, -0x1.e00000p-114f}},
    {{0x1.680000p+5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
};

// 180 / pi, degrees per radian.
const wide_constant degrees_per_radian =
    {{0x1.ca5dc2p+5f, -0x1.670f82p-21f, -0x1.1e8000p-49f, 0x1.52ea70p-63f, -0x1.7e5b50p-91f, -0x1.468000p-117f}};

// The series' coefficients (-1)^n / (2n + 1), n = 0 to 16, each hi + lo;
// and the hi parts of the table and of 180 / pi, for the first estimate.
struct series_coefficients {
    wide term[17];
    E eighth_angle_hi[9];
    E degrees_per_radian_hi;
};

series_coefficients make_series_coefficients()
{
    series_coefficients c;
    for (int n = 0; n <= 16; ++n)
        c.term[n] = quotient(E(n % 2 == 0 ? 1.0f : -1.0f), E(Real(2 * n + 1)));
    for (int k = 0; k <= 8; ++k)
        c.eighth_angle_hi[k] = value_of(eighth_angle[k]).hi;
    c.degrees_per_radian_hi = value_of(degrees_per_radian).hi;
    return c;
}

// The same values at every call, worked out once: at the first call,
// after the floating-point state is set, never before main.
const series_coefficients& coefficients()
{
    static const series_coefficients c = make_series_coefficients();
    return c;
}

// The nearest eighth to small / large; any k near it keeps |u| below 1/15.
int nearest_eighth(Real small, Real large)
{
    return int(Real(E(8.0f) * E(small) / E(large)) + 0.5f);
}

// atan(small / large) in degrees, for 0 < small <= large, both finite, in
// plain Extended arithmetic: the same method with the table's and the
// coefficients' hi parts, the series to u^17. Error bound, with e = 2^-64:
// u within e, u^2 within 3e, the series (close to 1, each later term under
// 1/225 of the one before) within 3e, the product with u and 180/pi within
// 7e, cut off under 2^-74; the table within e, and atan(u), under 3.9
// degrees, at most 0.53 of atan(k/8) when k > 0, so the sum is within 11e
// of the exact angle, relative to it. Reflected from 90 or 180 degrees, the
// error grows by at most 2e: under 2^-60 in all.
E first_octant_degrees_near(Real small, Real large)
{
    const series_coefficients& constants = coefficients();
    const int k = nearest_eighth(small, large);
    E c = E(Real(k)) * E(0.125f);  // k / 8, exact
    E u = (E(small) - c * E(large)) / (E(large) + c * E(small));
    E u2 = u * u;
    E series = constants.term[8].hi;
    for (int n = 7; n >= 0; --n)
        series = constants.term[n].hi + u2 * series;
    return constants.eighth_angle_hi[k] + u * series * constants.degrees_per_radian_hi;
}

// atan(small / large) in degrees, for 0 < small <= large, both finite.
wide first_octant_degrees(Real small, Real large)
{
    const series_coefficients& constants = coefficients();
    const int k = nearest_eighth(small, large);
    E c = E(Real(k)) / E(8.0f);
    wide u = quotient(E(small) - c * E(large), E(large) + c * E(small));

    // atan(u) = u * (1 - u^2/3 + u^4/5 - ... + u^32/33): Horner in u^2.
    // |u|^34 / 35 < 2^-136, far below the bound.
    wide u2 = times(u, u);
    wide series = constants.term[16];
    for (int n = 15; n >= 0; --n)
        series = plus(constants.term[n], times(u2, series));
    wide atan_u = times(times(u, series), value_of(degrees_per_radian));
    return plus(value_of(eighth_angle[k]), atan_u);
}

// The angle for b >= 0 (so within [0, 180]); a the real part.
Real upper_half_angle(Real x, Real b)
{
    const bool left = std::signbit(x);  // x < 0, or x = -0
    const Real a = std::fabs(x);
    if (b == 0)
        return left ? 180.0f : 0.0f;
    if (std::isinf(a) && std::isinf(b))
        return left ? 135.0f : 45.0f;
    if (std::isinf(b) || a == 0)
        return 90.0f;
    if (std::isinf(a))
        return left ? 180.0f : 0.0f;

    // Both finite and non-zero: one octant, then reflected. First in
    // Extended alone, within 2^-60 of the exact angle: where every value
    // within 2^-50 of it rounds to one Real, so does the exact angle, and
    // that Real is the answer. Only an angle that close to a half-way point
    // between two Reals, about one in 2^25, needs the 128-bit sum.
    const bool steep = b > a;
    E first = steep ? first_octant_degrees_near(a, b) : first_octant_degrees_near(b, a);
    if (steep)
        first = E(90.0f) - first;
    if (left)
        first = E(180.0f) - first;
    const E margin = first * E(0x1p-50f);
    const Real below = Real(first - margin), above = Real(first + margin);
    if (below == above)
        return below;

    wide angle = steep ? first_octant_degrees(a, b) : first_octant_degrees(b, a);
    if (steep)
        angle = plus({E(90.0f), E(0.0f)}, {E(0.0f) - angle.hi, E(0.0f) - angle.lo});
    if (left)
        angle = plus({E(180.0f), E(0.0f)}, {E(0.0f) - angle.hi, E(0.0f) - angle.lo});
    return nearest_real(angle);
}

}  // namespace

Real angle_degrees(complex_value z)
{
    if (std::isnan(z.re) || std::isnan(z.im))
        return std::numeric_limits<Real>::quiet_NaN();
    // atan2 is odd in its first argument, signed zeros included.
    Real upper = upper_half_angle(z.re, std::fabs(z.im));
    return std::signbit(z.im) ? -upper : upper;
}

polar_value polar_form(complex_value z)
{
    return {magnitude(z), angle_degrees(z)};
}
