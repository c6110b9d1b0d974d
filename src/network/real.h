#pragma once
// The two number formats of the calculator.
//
// Every input and every stored result is a Real (IEEE binary32). Each
// formula is evaluated in Extended (64-bit significand, round to nearest
// even) and rounded to Real once, when it is stored; the printed digits
// depend on exactly that.

#include <cfloat>

using Real = float;

// Where long double is the x87 extended format (x86 with GCC or Clang) the
// hardware evaluates the formulas; elsewhere, or when ACNET_SOFT_EXTENDED
// asks for it, the same operations are carried out in software, with the
// same results to the last bit. The build decides, and defines
// ACNET_SOFT_EXTENDED where the software is needed.
#if defined(ACNET_SOFT_EXTENDED)
#include "soft_extended.h"
using Extended = soft_extended;
#else
using Extended = long double;
static_assert(LDBL_MANT_DIG == 64,
              "long double is not the 80-bit extended format here: define ACNET_SOFT_EXTENDED");
#endif

// A float stored from an x87 register may keep its extra bits; only SSE
// arithmetic rounds every stored float and double.
#if (defined(__i386__) || defined(_M_IX86)) && !defined(__SSE2_MATH__)
#error "32-bit x86 needs float and double in SSE2: build with -msse2 -mfpmath=sse"
#endif
