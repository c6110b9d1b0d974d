#include <cmath>
#include <cstdint>
#include <cstdio>

#include "complex_value.h"
#include "phasor_solution.h"

printed_number number_text(Real x)
{
    // The C library writes "-nan" for a NaN whose sign bit is set, and 0/0
    // on x86 yields exactly such a NaN; the report shows every NaN alike.
    printed_number n;
    if (std::isnan(x))
        std::snprintf(n.text, sizeof n.text, "%14s", "nan");
    else
        std::snprintf(n.text, sizeof n.text, "%14.10f", static_cast<double>(x));
    return n;
}

namespace {

// x * 10^decimals rounded to a whole number, ties to even, when that is
// found in 64-bit integers: x = m * 2^e with m below 2^24, so
// x * 10^d = (m * 5^d) * 2^(e + d), and m * 5^d stays below 2^48.
bool scaled_units(Real x, int decimals, std::uint64_t& units)
{
    int e = 0;
    const Real fraction = std::frexp(std::fabs(x), &e);  // exact: in [0.5, 1)
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(fraction, 24));
    int shift = e - 24 + decimals;
    for (int k = 0; k < decimals; ++k)
        m *= 5;
    if (shift >= 0) {
        if (shift > 15)
            return false;
        units = m << shift;
        return true;
    }
    if (shift <= -63) {
        units = 0;  // below a quarter
        return true;
    }
    const int k = -shift;
    const std::uint64_t rest = m & ((std::uint64_t(1) << k) - 1), half = std::uint64_t(1) << (k - 1);
    units = m >> k;
    if (rest > half || (rest == half && (units & 1) != 0))
        ++units;
    return true;
}

}  // namespace

printed_number decimal_text(Real x, int decimals)
{
    printed_number n;
    std::uint64_t units = 0;
    if (std::isnan(x)) {
        std::snprintf(n.text, sizeof n.text, "nan");
    } else if (std::isinf(x) || !scaled_units(x, decimals, units)) {
        // Infinities, and values whose scaled integer would pass 2^63 (from
        // 2^30 at ten decimals): the C library's exact conversion.
        std::snprintf(n.text, sizeof n.text, "%.*f", decimals, static_cast<double>(x));
    } else {
        // The integer part, then the decimals with their leading zeros.
        std::uint64_t scale = 1;
        for (int k = 0; k < decimals; ++k)
            scale *= 10;
        char* at = n.text;
        if (std::signbit(x))
            *at++ = '-';
        char digits[24];
        int count = 0;
        for (std::uint64_t whole = units / scale; count == 0 || whole > 0; whole /= 10)
            digits[count++] = static_cast<char>('0' + whole % 10);
        while (count > 0)
            *at++ = digits[--count];
        if (decimals > 0) {
            *at++ = '.';
            std::uint64_t rest = units % scale;
            for (int k = decimals - 1; k >= 0; --k, rest /= 10)
                at[k] = static_cast<char>('0' + rest % 10);
            at += decimals;
        }
        *at = '\0';
    }
    return n;
}

void print_complex_line(const char* prefix, complex_value z, const char* ending)
{
    std::printf("%s%s + %si%s", prefix, number_text(z.re).text, number_text(z.im).text, ending);
}

void print_magnitude_line(const char* prefix, Real x)
{
    std::printf("%s%s\n", prefix, number_text(x).text);
}

void print_section_heading(const char* title)
{
    std::printf("\n%s\n", title);
}

void print_polar_line(const char* prefix, polar_value v)
{
    std::printf("%s%s pod kutem %s stupnjeva\n", prefix, number_text(v.modulus).text,
                number_text(v.angle).text);
}
