#pragma once
// For the tests that check the formulas against the laws they obey, in
// double: a stored complex value as std::complex, and its exact text for a
// failure's trace.

#include <complex>
#include <cstdio>
#include <string>

#include "complex_value.h"

inline std::complex<double> c(complex_value z)
{
    return {z.re, z.im};
}

inline std::string describe(const char* name, complex_value z)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s = %a %+ai  ", name, z.re, z.im);
    return text;
}
