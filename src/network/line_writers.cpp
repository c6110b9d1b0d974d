#include <cmath>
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
