#pragma once
// The rest of the exercise: the voltage on each element, the polar forms,
// the powers and their balance, from a solved network.

#include "network_solution.h"

// A phasor as the exercise writes it in polar form: its effective value and
// its phase angle in degrees, within [-180, 180].
struct polar_value {
    Real modulus = 0;
    Real angle = 0;
};

// Every quantity the rest of the exercise asks for, each a Real rounded once.
struct phasor_solution {
    // U_k = Z_k * I_k, the voltage on element k.
    complex_value U1, U2, U3, U4, U5;
    // S_k = U_k * conj(I_k) = P_k + i Q_k, the power of element k.
    Real P1 = 0, P2 = 0, P3 = 0, P4 = 0, P5 = 0;
    Real Q1 = 0, Q2 = 0, Q3 = 0, Q4 = 0, Q5 = 0;
    // The source's power 220 * conj(I1), its magnitude and power factor.
    Real P = 0, Q = 0, S = 0, cos_fi = 0;
    // The balance: what the five elements take, added from Z1 to Z5.
    Real P_sum = 0, Q_sum = 0;

    polar_value Z1_polar, Z2_polar, Z3_polar, Z4_polar, Z5_polar;
    polar_value Z23_polar, Z235_polar, Z2345_polar, Zekv_polar;
    polar_value I1_polar, I2_polar, I3_polar, I4_polar, I5_polar, Iab_polar;
    polar_value U1_polar, U2_polar, U3_polar, U4_polar, U5_polar;
};

// The phase angle of z in degrees: atan2(z.im, z.re) * 180 / pi rounded once
// to the nearest Real, with C's atan2 rules for signed zeros, infinities and
// NaN. Computed with the Extended operations alone, so that every platform
// gives the same bits, whatever its C library's atan2.
Real angle_degrees(complex_value z);

// magnitude(z) and angle_degrees(z).
polar_value polar_form(complex_value z);

// The phasor of the given modulus at the given angle in degrees: the Reals
// nearest the exact modulus * cos(degrees) and modulus * sin(degrees), an
// exact zero as +0. NaN in both parts when the angle is not finite or
// either value is NaN. Extended operations alone, as angle_degrees.
complex_value rectangular_form(Real modulus, Real degrees);

// A / B by the quotient formula, D(B) = B.re B.re + B.im B.im inside it:
// re = (A.re B.re + A.im B.im) / D(B), im = (A.im B.re - A.re B.im) / D(B).
complex_value quotient(complex_value A, complex_value B);

// U = Z * I, the voltage on an element.
complex_value voltage(complex_value Z, complex_value I);

// The real and the reactive part of U * conj(I), the power of an element
// (or of the source, U its voltage and I its current).
Real real_power(complex_value U, complex_value I);
Real reactive_power(complex_value U, complex_value I);

// The power an impedance Z takes with the current I through it, I^2 R and
// I^2 X: Z.re (I.re I.re + I.im I.im) and Z.im (...), one formula each.
Real absorbed_real_power(complex_value Z, complex_value I);
Real absorbed_reactive_power(complex_value Z, complex_value I);

// Reads the impedances and the network's solution; fills p. Validates
// nothing: NaN and infinities flow on as in the network's own formulas.
void compute_phasors(const impedance_set& z, const network_solution& s, phasor_solution& p);

// Writes the voltages, the polar forms, the powers and their balance, each
// section after an empty line.
void print_phasor_report(const phasor_solution& p);

// Writes an empty line, then the title and "\n", to standard output.
void print_section_heading(const char* title);

// Writes prefix, the modulus, " pod kutem ", the angle, " stupnjeva" and
// "\n" to standard output.
void print_polar_line(const char* prefix, polar_value v);
