#include "soft_extended.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

using kind = soft_extended::kind;

// An unsigned 128-bit integer as two 64-bit halves: room for the exact
// product of two significands and for a significand with its guard bits.
struct wide {
    std::uint64_t high = 0, low = 0;
};

wide shift_left(wide m, int n)
{
    if (n == 0)
        return m;
    if (n < 64)
        return {m.high << n | m.low >> (64 - n), m.low << n};
    if (n < 128)
        return {m.low << (n - 64), 0};
    return {};
}

wide shift_right(wide m, int n)
{
    if (n == 0)
        return m;
    if (n < 64)
        return {m.high >> n, m.low >> n | m.high << (64 - n)};
    if (n < 128)
        return {0, m.high >> (n - 64)};
    return {};
}

// Whether any of the n lowest bits is set.
bool low_bits_set(wide m, int n)
{
    if (n <= 0)
        return false;
    if (n < 64)
        return (m.low & ((std::uint64_t(1) << n) - 1)) != 0;
    if (n == 64)
        return m.low != 0;
    if (n < 128)
        return m.low != 0 || (m.high & ((std::uint64_t(1) << (n - 64)) - 1)) != 0;
    return m.low != 0 || m.high != 0;
}

bool bit(wide m, int n)
{
    return ((n < 64 ? m.low >> n : m.high >> (n - 64)) & 1) != 0;
}

bool less(wide a, wide b)
{
    return a.high < b.high || (a.high == b.high && a.low < b.low);
}

wide add(wide a, wide b)
{
    wide sum{a.high + b.high, a.low + b.low};
    sum.high += sum.low < a.low;  // carry
    return sum;
}

wide subtract(wide a, wide b)
{
    wide difference{a.high - b.high, a.low - b.low};
    difference.high -= a.low < b.low;  // borrow
    return difference;
}

// The exact product, from four products of 32-bit halves.
wide multiply(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t half = 0xffffffff;
    std::uint64_t a0 = a & half, a1 = a >> 32, b0 = b & half, b1 = b >> 32;
    std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    std::uint64_t middle = (p00 >> 32) + (p01 & half) + (p10 & half);  // at most 3 * 2^32
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), middle << 32 | (p00 & half)};
}

// The position of the highest set bit of a non-zero value. Every result
// rounds through here. C++17 has no standard way to count leading zeros
// (std::countl_zero is C++20); GCC and Clang, which build every platform
// here, have one instruction or a short sequence for it.
int leading_bit(std::uint64_t x)
{
#if defined(__GNUC__)
    return 63 - __builtin_clzll(x);
#else
    int position = 0;
    for (int step = 32; step > 0; step /= 2) {
        if (x >> step != 0) {
            x >>= step;
            position += step;
        }
    }
    return position;
#endif
}

int leading_bit(wide m)
{
    return m.high != 0 ? 64 + leading_bit(m.high) : leading_bit(m.low);
}

// The next 32-bit digit of r / b, r < b, b with its top bit set:
// floor(r * 2^32 / b), r becoming the remainder. Knuth's algorithm D with
// a divisor of two 32-bit digits: the trial digit from b's top half is at
// most two too large, and the test with the lower half makes it exact, so
// the remainder, below b, comes out exactly in 64-bit arithmetic.
std::uint64_t quotient_digit(std::uint64_t& r, std::uint64_t b)
{
    const std::uint64_t base = std::uint64_t(1) << 32;
    const std::uint64_t b1 = b >> 32, b0 = b & (base - 1);
    std::uint64_t q = r / b1, rest = r - q * b1;
    while (q >= base || q * b0 > rest << 32) {
        --q;
        rest += b1;
        if (rest >= base)
            break;
    }
    r = (r << 32) - q * b;
    return q;
}

soft_extended special(kind what, bool negative)
{
    soft_extended r;
    r.what = what;
    r.negative = negative;
    return r;
}

// The result of an invalid operation (0/0, inf - inf, 0 * inf). The x87
// unit gives a NaN with its sign bit set; keep that sign, though the report
// prints every NaN alike.
soft_extended invalid()
{
    return special(kind::nan, true);
}

// m * 2^scale rounded to 64 significant bits, to nearest, ties to even.
// sticky says that non-zero bits below m were already dropped; the callers
// keep at least two bits below the final significand, so a dropped bit can
// only break a tie, never move the rounding point.
soft_extended round_to_extended(bool negative, wide m, int scale, bool sticky)
{
    int top = leading_bit(m);
    std::uint64_t significand;
    bool round = false;
    if (top > 63) {
        int drop = top - 63;
        round = bit(m, drop - 1);
        sticky = sticky || low_bits_set(m, drop - 1);
        significand = shift_right(m, drop).low;
    } else {
        significand = m.low << (63 - top);
    }
    int exponent = scale + top;
    // Round up when above half an ulp, or at exactly half with an odd last
    // bit; a carry out of the top bit moves the exponent.
    if (round && (sticky || (significand & 1))) {
        ++significand;
        if (significand == 0) {
            significand = std::uint64_t(1) << 63;
            ++exponent;
        }
    }
    soft_extended r;
    r.what = kind::finite;
    r.negative = negative;
    r.exponent = exponent;
    r.significand = significand;
    return r;
}

// Rounds a finite value to a binary format with precision bits and least
// normal exponent min_exponent, returning the kept integer and the power of
// two of its last bit; the caller scales it, which is exact.
std::uint64_t round_to_precision(const soft_extended& x, int precision, int min_exponent,
                                 int& last_bit)
{
    // Below the normal range the last bit stays at the subnormals' last bit.
    int kept_exponent = x.exponent < min_exponent ? min_exponent : x.exponent;
    int drop = 64 - precision + (kept_exponent - x.exponent);
    last_bit = kept_exponent - (precision - 1);
    if (drop > 64)  // under half the least subnormal: rounds to zero
        return 0;
    wide m{0, x.significand};
    std::uint64_t kept = shift_right(m, drop).low;
    bool round = bit(m, drop - 1);
    bool sticky = low_bits_set(m, drop - 1);
    if (round && (sticky || (kept & 1)))
        ++kept;  // may reach the next power of two; still exact to scale
    return kept;
}

template <typename Binary>
Binary to_binary(const soft_extended& x, int precision, int min_exponent)
{
    Binary magnitude = 0;
    switch (x.what) {
    case kind::zero:
        magnitude = 0;
        break;
    case kind::infinity:
        magnitude = INFINITY;
        break;
    case kind::nan:
        magnitude = NAN;
        break;
    case kind::finite: {
        int last_bit = 0;
        std::uint64_t kept = round_to_precision(x, precision, min_exponent, last_bit);
        // kept has at most precision + 1 bits, so it converts exactly, and
        // scaling a representable result is exact; past the largest finite
        // value scaling gives infinity, as rounding to nearest must.
        magnitude = std::ldexp(static_cast<Binary>(kept), last_bit);
        break;
    }
    }
    return x.negative ? -magnitude : magnitude;
}

}  // namespace

soft_extended::soft_extended(float x)
{
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    negative = (bits >> 31) != 0;
    int biased = (bits >> 23) & 0xff;
    std::uint32_t fraction = bits & 0x7fffff;
    if (biased == 0xff) {
        what = fraction != 0 ? kind::nan : kind::infinity;
    } else if (biased == 0 && fraction == 0) {
        what = kind::zero;
    } else {
        // value = m * 2^e; subnormals have no hidden bit.
        std::uint64_t m = biased != 0 ? (fraction | 0x800000) : fraction;
        int e = (biased != 0 ? biased : 1) - 127 - 23;
        int shift = 63 - leading_bit(m);
        what = kind::finite;
        significand = m << shift;
        exponent = e - shift + 63;
    }
}

soft_extended::operator float() const
{
    return to_binary<float>(*this, 24, -126);
}

soft_extended::operator double() const
{
    return to_binary<double>(*this, 53, -1022);
}

soft_extended operator+(soft_extended a, soft_extended b)
{
    if (a.what == kind::nan)
        return a;
    if (b.what == kind::nan)
        return b;
    if (a.what == kind::infinity)
        return b.what == kind::infinity && a.negative != b.negative ? invalid() : a;
    if (b.what == kind::infinity)
        return b;
    if (a.what == kind::zero)
        // (+0) + (-0) is +0 when rounding to nearest; x + 0 is x exactly.
        return b.what == kind::zero ? special(kind::zero, a.negative && b.negative) : b;
    if (b.what == kind::zero)
        return a;

    // Let a be the larger in magnitude.
    if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand))
        std::swap(a, b);
    // a's significand at bits 126..63 leaves 63 guard bits below it and a
    // free top bit for the carry of a sum. What b loses off the bottom is
    // jammed into bit 0: enough to round correctly, since at most one bit
    // cancels when anything was lost.
    wide big = shift_left({0, a.significand}, 63);
    wide small_full = shift_left({0, b.significand}, 63);
    int shift = a.exponent - b.exponent;
    wide small = shift >= 127 ? wide{} : shift_right(small_full, shift);
    if (low_bits_set(small_full, shift < 127 ? shift : 127))
        small.low |= 1;
    int scale = a.exponent - 126;
    if (a.negative == b.negative)
        return round_to_extended(a.negative, add(big, small), scale, false);
    if (!less(small, big))
        return special(kind::zero, false);  // x - x is +0 when rounding to nearest
    return round_to_extended(a.negative, subtract(big, small), scale, false);
}

soft_extended operator-(soft_extended a, soft_extended b)
{
    // Subtraction is adding the negation; a NaN's sign passes through as is.
    if (b.what != kind::nan)
        b.negative = !b.negative;
    return a + b;
}

soft_extended operator*(soft_extended a, soft_extended b)
{
    if (a.what == kind::nan)
        return a;
    if (b.what == kind::nan)
        return b;
    bool negative = a.negative != b.negative;
    if (a.what == kind::infinity || b.what == kind::infinity)
        return a.what == kind::zero || b.what == kind::zero ? invalid()
                                                            : special(kind::infinity, negative);
    if (a.what == kind::zero || b.what == kind::zero)
        return special(kind::zero, negative);
    // The 128-bit product is exact; it is rounded once.
    return round_to_extended(negative, multiply(a.significand, b.significand),
                             a.exponent + b.exponent - 126, false);
}

soft_extended operator/(soft_extended a, soft_extended b)
{
    if (a.what == kind::nan)
        return a;
    if (b.what == kind::nan)
        return b;
    bool negative = a.negative != b.negative;
    if (a.what == kind::infinity)
        return b.what == kind::infinity ? invalid() : special(kind::infinity, negative);
    if (b.what == kind::infinity)
        return special(kind::zero, negative);
    if (b.what == kind::zero)
        return a.what == kind::zero ? invalid() : special(kind::infinity, negative);
    if (a.what == kind::zero)
        return special(kind::zero, negative);
    // Long division in 32-bit digits: floor(a * 2^96 / b), a first bit and
    // three digits. Both significands have their top bit set, so the
    // quotient has 96 or 97 bits, far more than the 64 kept; a non-zero
    // remainder is the sticky bit.
    std::uint64_t remainder = a.significand, first = 0;
    if (remainder >= b.significand) {
        first = 1;
        remainder -= b.significand;
    }
    const std::uint64_t q1 = quotient_digit(remainder, b.significand);
    const std::uint64_t q2 = quotient_digit(remainder, b.significand);
    const std::uint64_t q3 = quotient_digit(remainder, b.significand);
    const wide quotient{first << 32 | q1, q2 << 32 | q3};
    return round_to_extended(negative, quotient, a.exponent - b.exponent - 96, remainder != 0);
}
