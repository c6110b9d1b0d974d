#include "exact_number.h"

#include <cmath>

exact_number exact_of(Real x)
{
    // x = m * 2^(e - 24) with m a whole number below 2^24: frexp and the
    // scaling by 2^24 are exact.
    int e = 0;
    const Real fraction = std::frexp(std::fabs(x), &e);
    exact_number r;
    r.num = big(static_cast<std::int64_t>(std::ldexp(fraction, 24)));
    if (e >= 24)
        r.num = shifted(r.num, e - 24);
    else
        r.den = shifted(big(1), 24 - e);
    if (std::signbit(x))
        r.num = -r.num;
    return r;
}

exact_number exact_of(const written_number& w)
{
    return {w.units, power_of_ten(w.decimals)};
}

exact_number exact_integer(std::int64_t n)
{
    return {big(n), big(1)};
}

exact_number operator+(const exact_number& a, const exact_number& b)
{
    return {a.num * b.den + b.num * a.den, a.den * b.den};
}

exact_number operator-(const exact_number& a, const exact_number& b)
{
    return {a.num * b.den - b.num * a.den, a.den * b.den};
}

exact_number operator*(const exact_number& a, const exact_number& b)
{
    return {a.num * b.num, a.den * b.den};
}

exact_number operator/(const exact_number& a, const exact_number& b)
{
    exact_number r{a.num * b.den, a.den * b.num};
    if (sign(r.den) < 0) {
        r.num = -r.num;
        r.den = -r.den;
    }
    return r;
}

int sign(const exact_number& a)
{
    return sign(a.num);
}

int compare(const exact_number& a, const exact_number& b)
{
    return compare(a.num * b.den, b.num * a.den);
}

exact_complex operator+(const exact_complex& a, const exact_complex& b)
{
    return {a.re + b.re, a.im + b.im};
}

exact_complex operator-(const exact_complex& a, const exact_complex& b)
{
    return {a.re - b.re, a.im - b.im};
}

exact_complex operator*(const exact_complex& a, const exact_complex& b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

exact_complex operator/(const exact_complex& a, const exact_complex& b)
{
    const exact_number d = squared_modulus(b);
    return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}

exact_complex conjugate(const exact_complex& a)
{
    return {a.re, exact_number{-a.im.num, a.im.den}};
}

exact_number squared_modulus(const exact_complex& a)
{
    return a.re * a.re + a.im * a.im;
}

bool is_zero(const exact_complex& a)
{
    return sign(a.re) == 0 && sign(a.im) == 0;
}

bool within(const written_number& w, const exact_number& x)
{
    // |units / 10^d - num / den| <= 1 / 10^d, times 10^d * den.
    const big_integer difference = w.units * x.den - x.num * power_of_ten(w.decimals);
    return compare(sign(difference) < 0 ? -difference : difference, x.den) <= 0;
}

bool within_root(const written_number& w, const exact_number& square)
{
    // sqrt(square) in [units - 1, units + 1] / 10^d: compared by squares,
    // each side times 10^2d * den.
    const big_integer low = w.units - big(1), high = w.units + big(1);
    const big_integer scaled = square.num * power_of_ten(2 * w.decimals);
    if (sign(high) < 0 || compare(scaled, high * high * square.den) > 0)
        return false;
    return sign(low) <= 0 || compare(scaled, low * low * square.den) >= 0;
}

namespace {

// Working precision of the series, beyond angle_bits for their rounding.
const int working_bits = angle_bits + 32;

// atan(n / d) * 2^working_bits for 0 <= n <= d, by Euler's series
// atan x = sum over k of (2^2k (k!)^2 / (2k+1)!) x^(2k+1) / (1 + x^2)^(k+1),
// whose terms shrink by x^2 / (1 + x^2) <= 1/2 and more each: each term
// from the one before times (2k / (2k+1)) q, q = n^2 / (n^2 + d^2).
big_integer atan_fixed(const big_integer& n, const big_integer& d)
{
    const big_integer sum_of_squares = n * n + d * d;
    const big_integer q = quotient(shifted(n * n, working_bits), sum_of_squares);
    big_integer term = quotient(shifted(n * d, working_bits), sum_of_squares);
    big_integer total;
    for (std::int64_t k = 1; sign(term) != 0; ++k) {
        total = total + term;
        term = quotient(shifted(term * q, -working_bits) * big(2 * k), big(2 * k + 1));
    }
    return total;
}

// pi * 2^working_bits: four times atan(1).
const big_integer& pi_fixed()
{
    static const big_integer pi = shifted(atan_fixed(big(1), big(1)), 2);
    return pi;
}

angle_value exact_degrees(int degrees)
{
    return {shifted(big(degrees), angle_bits), true};
}

}  // namespace

exact_number exact_pi()
{
    return {pi_fixed(), shifted(big(1), working_bits)};
}

angle_value angle_of(const exact_complex& z)
{
    const int re = sign(z.re), im = sign(z.im);
    if (im == 0)
        return exact_degrees(re < 0 ? 180 : 0);
    if (re == 0)
        return exact_degrees(im < 0 ? -90 : 90);
    const exact_number a{sign(z.re.num) < 0 ? -z.re.num : z.re.num, z.re.den};
    const exact_number b{sign(z.im.num) < 0 ? -z.im.num : z.im.num, z.im.den};
    const int steep = compare(b, a);
    if (steep == 0)
        return exact_degrees((re < 0 ? 135 : 45) * im);
    // The first octant, atan(small / large), then reflected.
    const exact_number& small = steep > 0 ? a : b;
    const exact_number& large = steep > 0 ? b : a;
    const big_integer radians = atan_fixed(small.num * large.den, small.den * large.num);
    big_integer degrees = quotient(radians * big(180) * shifted(big(1), working_bits), pi_fixed());
    if (steep > 0)
        degrees = shifted(big(90), working_bits) - degrees;
    if (re < 0)
        degrees = shifted(big(180), working_bits) - degrees;
    if (im < 0)
        degrees = -degrees;
    return {shifted(degrees, angle_bits - working_bits), false};
}

angle_value radians_of(const angle_value& degrees)
{
    const big_integer radians = quotient(shifted(degrees.fixed * pi_fixed(), -working_bits), big(180));
    return {radians, sign(degrees.fixed) == 0};
}

angle_value turned(const angle_value& a, int degrees)
{
    return {a.fixed + shifted(big(degrees), angle_bits), a.exact};
}

bool within_angle(const written_number& w, const angle_value& a, bool modulo)
{
    // (w - a) * 10^d * 2^angle_bits, and the tolerance on that scale.
    const big_integer scale = power_of_ten(w.decimals);
    const big_integer difference = shifted(w.units, angle_bits) - a.fixed * scale;
    const big_integer tolerance = shifted(big(1), angle_bits);
    const big_integer turn = shifted(big(360), angle_bits) * scale;
    // The nearest whole turn, and one either side of it for safety.
    big_integer k;
    if (modulo)
        k = quotient(difference + quotient(turn, big(2)) * big(sign(difference) < 0 ? -1 : 1), turn);
    for (int extra = modulo ? -1 : 0; extra <= (modulo ? 1 : 0); ++extra) {
        const big_integer rest = difference - (k + big(extra)) * turn;
        if (compare(sign(rest) < 0 ? -rest : rest, tolerance) <= 0)
            return true;
    }
    return false;
}
