#pragma once
// Exact fractions and complex values of them, and the comparisons the
// verdicts rest on: "within one unit of the last decimal", of a fraction,
// of a square root, of an angle.

#include "big_integer.h"
#include "real.h"

// num / den, den > 0; never reduced (the comparisons do not need it).
struct exact_number {
    big_integer num;
    big_integer den = big(1);
};

struct exact_complex {
    exact_number re, im;
};

// A value as the student wrote it: units / 10^decimals; decimals, 0 to 10,
// is the precision the student claims.
struct written_number {
    big_integer units;
    int decimals = 0;
};

// The exact value of a finite Real.
exact_number exact_of(Real x);
exact_number exact_of(const written_number& w);
exact_number exact_integer(std::int64_t n);

exact_number operator+(const exact_number& a, const exact_number& b);
exact_number operator-(const exact_number& a, const exact_number& b);
exact_number operator*(const exact_number& a, const exact_number& b);
// b is not zero.
exact_number operator/(const exact_number& a, const exact_number& b);
int sign(const exact_number& a);
int compare(const exact_number& a, const exact_number& b);

exact_complex operator+(const exact_complex& a, const exact_complex& b);
exact_complex operator-(const exact_complex& a, const exact_complex& b);
exact_complex operator*(const exact_complex& a, const exact_complex& b);
// b is not zero.
exact_complex operator/(const exact_complex& a, const exact_complex& b);
exact_complex conjugate(const exact_complex& a);
// re^2 + im^2.
exact_number squared_modulus(const exact_complex& a);
bool is_zero(const exact_complex& a);

// |w - x| <= 10^-decimals, exactly.
bool within(const written_number& w, const exact_number& x);
// |w - sqrt(square)| <= 10^-decimals, exactly, for square >= 0.
bool within_root(const written_number& w, const exact_number& square);

// pi as a fraction within 2^-280 of it. A value computed with it (a
// reactance) is irrational where it is not zero, so no decimal lies on the
// boundary of "within one unit", and none within 2^-250 of it but by a
// coincidence beyond any student's decimals: the comparisons decide as
// with pi itself.
exact_number exact_pi();

// An angle in degrees: exact when it is a multiple of 45 degrees,
// otherwise a fixed-point number, value * 2^-angle_bits, within 2^-240 of
// the exact one.
const int angle_bits = 256;
struct angle_value {
    big_integer fixed;  // the angle * 2^angle_bits
    bool exact = false;
};

// The angle of z in degrees, within (-180, 180]: atan2(im, re), 0 for zero.
angle_value angle_of(const exact_complex& z);
// The same angle in radians (fixed point as above; exact only when 0).
angle_value radians_of(const angle_value& degrees);
// The angle plus a whole number of degrees.
angle_value turned(const angle_value& a, int degrees);

// w within 10^-decimals of the angle, or of the angle plus a multiple of
// 360 degrees when modulo is set.
bool within_angle(const written_number& w, const angle_value& a, bool modulo);
