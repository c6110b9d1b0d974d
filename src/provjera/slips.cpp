// The slips: the typical wrong turns of the exercise, each computed from
// the same values a route reads. A wrong result within one unit of its last
// decimal of a slip's value is said to look like that slip.

#include "judging_rules.h"
#include "slip_names.h"

namespace {

using namespace slip_name;

bool conjugate_number(candidate& c, const exact_complex& z)
{
    return complex_number(c, conjugate(z));
}

// U I without the conjugate.
exact_complex plain_product(const exact_complex& U, const exact_complex& I)
{
    return U * I;
}

}  // namespace

const judging_rule slips[] = {
    // The reduction: a parallel pair taken in series, a quotient part by
    // part, Z1 taken in parallel, the conjugate.
    {"Z23", "Z2 Z3", series, [](const operands& o, candidate& c) { return complex_number(c, o.Z2 + o.Z3); }},
    {"Z23", "Z2 Z3", by_parts,
     [](const operands& o, candidate& c) { return parts_quotient(c, o.Z2 * o.Z3, o.Z2 + o.Z3); }},
    {"Z23", "Z2 Z3", conjugated,
     [](const operands& o, candidate& c) { return conjugate_quotient(c, o.Z2 * o.Z3, o.Z2 + o.Z3); }},
    {"Z235", "Z23 Z5", conjugated, [](const operands& o, candidate& c) { return conjugate_number(c, o.Z23 + o.Z5); }},
    {"Z2345", "Z235 Z4", series, [](const operands& o, candidate& c) { return complex_number(c, o.Z235 + o.Z4); }},
    {"Z2345", "Z235 Z4", by_parts,
     [](const operands& o, candidate& c) { return parts_quotient(c, o.Z235 * o.Z4, o.Z235 + o.Z4); }},
    {"Z2345", "Z235 Z4", conjugated,
     [](const operands& o, candidate& c) { return conjugate_quotient(c, o.Z235 * o.Z4, o.Z235 + o.Z4); }},
    {"Zekv", "Z1 Z2345", parallel,
     [](const operands& o, candidate& c) { return complex_quotient(c, o.Z1 * o.Z2345, o.Z1 + o.Z2345); }},
    {"Zekv", "Z1 Z2345", conjugated,
     [](const operands& o, candidate& c) { return conjugate_number(c, o.Z1 + o.Z2345); }},

    // The source current: 220 over the modulus of Zekv (a real number),
    // part by part, the conjugate.
    {"I1", "Zekv", by_modulus,
     [](const operands& o, candidate& c) {
         const exact_number m2 = squared_modulus(o.Zekv);
         if (sign(m2) == 0)
             return false;
         root(c, exact_integer(220 * 220) / m2);
         c.part[1] = part_value();
         return true;
     }},
    {"I1", "Zekv", by_parts,
     [](const operands& o, candidate& c) { return parts_quotient(c, source_voltage_exact(), o.Zekv); }},
    {"I1", "Zekv", conjugated,
     [](const operands& o, candidate& c) { return conjugate_quotient(c, source_voltage_exact(), o.Zekv); }},

    // The dividers: the other branch above the line, the other current,
    // part by part, the conjugate.
    {"I4", "I1 Z235 Z4", swapped_branches,
     [](const operands& o, candidate& c) { return complex_quotient(c, o.I1 * o.Z4, o.Z235 + o.Z4); }},
    {"I4", "I1 Z235 Z4", by_parts,
     [](const operands& o, candidate& c) { return parts_quotient(c, o.I1 * o.Z235, o.Z235 + o.Z4); }},
    {"I4", "I1 Z235 Z4", conjugated,
     [](const operands& o, candidate& c) { return conjugate_quotient(c, o.I1 * o.Z235, o.Z235 + o.Z4); }},
    {"I5", "I1 Z235 Z4", swapped_branches,
     [](const operands& o, candidate& c) { return complex_quotient(c, o.I1 * o.Z235, o.Z235 + o.Z4); }},
    {"I5", "I1 Z235 Z4", by_parts,
     [](const operands& o, candidate& c) { return parts_quotient(c, o.I1 * o.Z4, o.Z235 + o.Z4); }},
    {"I5", "I1 Z235 Z4", conjugated,
     [](const operands& o, candidate& c) { return conjugate_quotient(c, o.I1 * o.Z4, o.Z235 + o.Z4); }},
    {"I3", "I5 Z2 Z3", swapped_currents,
     [](const operands& o, candidate& c) { return complex_quotient(c, o.I5 * o.Z3, o.Z2 + o.Z3); }},
    {"I3", "I5 Z2 Z3", by_parts,
     [](const operands& o, candidate& c) { return parts_quotient(c, o.I5 * o.Z2, o.Z2 + o.Z3); }},
    {"I3", "I5 Z2 Z3", conjugated,
     [](const operands& o, candidate& c) { return conjugate_quotient(c, o.I5 * o.Z2, o.Z2 + o.Z3); }},
    {"I2", "I5 Z2 Z3", swapped_currents,
     [](const operands& o, candidate& c) { return complex_quotient(c, o.I5 * o.Z2, o.Z2 + o.Z3); }},
    {"I2", "I5 Z2 Z3", by_parts,
     [](const operands& o, candidate& c) { return parts_quotient(c, o.I5 * o.Z3, o.Z2 + o.Z3); }},
    {"I2", "I5 Z2 Z3", conjugated,
     [](const operands& o, candidate& c) { return conjugate_quotient(c, o.I5 * o.Z3, o.Z2 + o.Z3); }},
    {"Iab", "I3 I4", conjugated, [](const operands& o, candidate& c) { return conjugate_number(c, o.I3 + o.I4); }},

    // An effective value: the parts added, the root forgotten, the peak.
    {"X_ef", "X", sum_of_parts, [](const operands& o, candidate& c) { return scalar(c, o.X.re + o.X.im); }},
    {"X_ef", "X", no_root, [](const operands& o, candidate& c) { return scalar(c, squared_modulus(o.X)); }},
    {"X_ef", "X", peak,
     [](const operands& o, candidate& c) { return root(c, exact_integer(2) * squared_modulus(o.X)); }},

    // The voltages: the conjugate.
    {"U1", "Z1 I1", conjugated, [](const operands& o, candidate& c) { return conjugate_number(c, o.Z1 * o.I1); }},
    {"U2", "Z2 I2", conjugated, [](const operands& o, candidate& c) { return conjugate_number(c, o.Z2 * o.I2); }},
    {"U3", "Z3 I3", conjugated, [](const operands& o, candidate& c) { return conjugate_number(c, o.Z3 * o.I3); }},
    {"U4", "Z4 I4", conjugated, [](const operands& o, candidate& c) { return conjugate_number(c, o.Z4 * o.I4); }},
    {"U5", "Z5 I5", conjugated, [](const operands& o, candidate& c) { return conjugate_number(c, o.Z5 * o.I5); }},

    // The powers: U I without the conjugate of I.
    {"P1", "U1 I1", no_conjugate,
     [](const operands& o, candidate& c) { return scalar(c, plain_product(o.U1, o.I1).re); }},
    {"Q1", "U1 I1", no_conjugate,
     [](const operands& o, candidate& c) { return scalar(c, plain_product(o.U1, o.I1).im); }},
    {"P2", "U2 I2", no_conjugate,
     [](const operands& o, candidate& c) { return scalar(c, plain_product(o.U2, o.I2).re); }},
    {"Q2", "U2 I2", no_conjugate,
     [](const operands& o, candidate& c) { return scalar(c, plain_product(o.U2, o.I2).im); }},
    {"P3", "U3 I3", no_conjugate,
     [](const operands& o, candidate& c) { return scalar(c, plain_product(o.U3, o.I3).re); }},
    {"Q3", "U3 I3", no_conjugate,
     [](const operands& o, candidate& c) { return scalar(c, plain_product(o.U3, o.I3).im); }},
    {"P4", "U4 I4", no_conjugate,
     [](const operands& o, candidate& c) { return scalar(c, plain_product(o.U4, o.I4).re); }},
    {"Q4", "U4 I4", no_conjugate,
     [](const operands& o, candidate& c) { return scalar(c, plain_product(o.U4, o.I4).im); }},
    {"P5", "U5 I5", no_conjugate,
     [](const operands& o, candidate& c) { return scalar(c, plain_product(o.U5, o.I5).re); }},
    {"Q5", "U5 I5", no_conjugate,
     [](const operands& o, candidate& c) { return scalar(c, plain_product(o.U5, o.I5).im); }},
    {"Q", "I1", no_conjugate,  // 220 I1.im
     [](const operands& o, candidate& c) { return scalar(c, exact_integer(220) * o.I1.im); }},
    {"S", "P Q", sum_of_parts, [](const operands& o, candidate& c) { return scalar(c, o.P + o.Q); }},
    {"S", "P Q", no_root, [](const operands& o, candidate& c) { return scalar(c, o.P * o.P + o.Q * o.Q); }},

    // A polar form: the modulus taken wrongly, the angle's sign, radians,
    // atan(im / re) without the quadrant (180 degrees off when re < 0).
    {"X_pol", "X", sum_of_parts,
     [](const operands& o, candidate& c) { return polar_with_modulus(c, o.X, o.X.re + o.X.im); }},
    {"X_pol", "X", no_root,
     [](const operands& o, candidate& c) { return polar_with_modulus(c, o.X, squared_modulus(o.X)); }},
    {"X_pol", "X", peak,
     [](const operands& o, candidate& c) {
         // An impedance has no peak value; a current or a voltage has.
         if (o.X_letter == 'Z')
             return false;
         polar(c, o.X);
         c.part[0].x = exact_integer(2) * squared_modulus(o.X);
         return true;
     }},
    {"X_pol", "X", conjugated, [](const operands& o, candidate& c) { return polar(c, conjugate(o.X)); }},
    {"X_pol", "X", radians,
     [](const operands& o, candidate& c) {
         polar(c, o.X);
         c.part[1].k = part_value::kind::radians;
         c.part[1].angle = radians_of(c.part[1].angle);
         return true;
     }},
    {"X_pol", "X", half_turn,
     [](const operands& o, candidate& c) {
         if (sign(o.X.re) >= 0)
             return false;
         polar(c, o.X);
         c.part[1].angle = turned(c.part[1].angle, 180);
         return true;
     }},
};

const int slip_count = sizeof slips / sizeof slips[0];
