// A phasor from its polar form: M cos KUT and M sin KUT, KUT in degrees,
// each correctly rounded to a Real.
//
// Method. KUT is brought into [0, 45] degrees by exact steps: the remainder
// by 360 (fmod is exact), the signs, and the reflections x - 180, x - 90
// and 90 - x, each exact by Sterbenz's lemma. The angle in radians, t times
// pi/180 as hi + lo, and the Taylor series of sin and cos to t^33 and t^32
// (t < 0.79, the first term left out under 2^-125) are evaluated in the
// wide arithmetic of the angle; the product with M is then rounded once.
// Only the angles whose sine or cosine is rational (multiples of 30
// degrees, by Niven's theorem) give a product that may lie exactly on a
// half-way point; their values, 0, 1/2 and 1, are taken exactly. Every
// other result is within about 2^-115 of exact, relative, and rounds
// correctly unless the exact value lies that close to a half-way point.
// The tests compare it with a 300-bit reference.

#include <cmath>

#include "phasor_solution.h"
#include "wide_extended.h"

namespace {

using E = Extended;

// pi / 180, radians per degree.
const wide_constant radians_per_degree =
    {{0x1.1df46ap-6f, 0x1.294e9cp-33f, 0x1.15c000p-58f, 0x1.d8becep-74f, -0x1.6b7a3cp-101f, 0x1.b20000p-126f}};

// sin and cos of t degrees, 0 <= t <= 45.
struct sine_cosine {
    wide sin;
    wide cos;
};

sine_cosine first_octant(double t)
{
    const wide one = {E(1.0f), E(0.0f)};
    if (t == 0)
        return {{E(0.0f), E(0.0f)}, one};
    const wide x = times({E(Real(t)), E(0.0f)}, value_of(radians_per_degree));
    const wide x2 = times(x, x);
    // sin x = x (1 - x^2/(2*3) (1 - x^2/(4*5) (1 - ...))), to x^33;
    // cos x = 1 - x^2/(1*2) (1 - x^2/(3*4) (1 - ...)), to x^32.
    wide s = one, c = one;
    for (int n = 32; n >= 2; n -= 2) {
        s = plus(one, negated(divided(times(x2, s), E(Real(n * (n + 1))))));
        c = plus(one, negated(divided(times(x2, c), E(Real((n - 1) * n)))));
    }
    s = times(x, s);
    if (t == 30)
        s = {E(0.5f), E(0.0f)};  // the one rational value in the octant
    return {s, c};
}

Real scaled(Real modulus, wide factor, bool negative)
{
    if (double(factor.hi) == 0 || modulus == 0)
        return 0.0f;  // an exact zero is +0 whatever the signs
    const Real r = nearest_real(times({E(modulus), E(0.0f)}, factor));
    return negative ? -r : r;
}

}  // namespace

complex_value rectangular_form(Real modulus, Real degrees)
{
    if (std::isnan(modulus) || std::isnan(degrees) || std::isinf(degrees)) {
        const Real nan = std::numeric_limits<Real>::quiet_NaN();
        return {nan, nan};
    }
    // Exact reductions, each a double that holds a Real's bits.
    double x = std::fmod(std::fabs(double(degrees)), 360.0);
    bool sin_negative = std::signbit(degrees), cos_negative = false;
    if (x >= 180) {
        x -= 180;
        sin_negative = !sin_negative;
        cos_negative = true;
    }
    bool swapped = false;  // sin and cos trade places
    if (x >= 90) {
        // cos(90 + y) = -sin y, sin(90 + y) = cos y
        x -= 90;
        swapped = true;
        cos_negative = !cos_negative;
    }
    if (x > 45) {
        x = 90 - x;
        swapped = !swapped;
    }
    const sine_cosine v = first_octant(x);
    const wide cos_value = swapped ? v.sin : v.cos, sin_value = swapped ? v.cos : v.sin;
    return {scaled(modulus, cos_value, cos_negative), scaled(modulus, sin_value, sin_negative)};
}
