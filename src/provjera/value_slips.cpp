// The slips of an effective value and of a polar form, one table for any
// network and for a network with nodes: each reads only the complex value
// the result is of.

#include "judging_rules.h"
#include "slip_names.h"

using namespace slip_name;

const value_slip effective_slips[] = {
    // The parts added, the root forgotten, the peak.
    {sum_of_parts, [](const exact_complex& X, char, candidate& c) { return scalar(c, X.re + X.im); }},
    {no_root, [](const exact_complex& X, char, candidate& c) { return scalar(c, squared_modulus(X)); }},
    {peak, [](const exact_complex& X, char, candidate& c) { return root(c, exact_integer(2) * squared_modulus(X)); }},
};
const int effective_slip_count = sizeof effective_slips / sizeof effective_slips[0];

const value_slip polar_slips[] = {
    // The modulus taken wrongly, the angle's sign, radians, atan(im / re)
    // without the quadrant.
    {sum_of_parts, [](const exact_complex& X, char, candidate& c) { return polar_with_modulus(c, X, X.re + X.im); }},
    {no_root, [](const exact_complex& X, char, candidate& c) { return polar_with_modulus(c, X, squared_modulus(X)); }},
    {peak,
     [](const exact_complex& X, char letter, candidate& c) {
         // An impedance has no peak value; a current or a voltage has.
         if (letter == 'Z')
             return false;
         polar(c, X);
         c.part[0].x = exact_integer(2) * squared_modulus(X);
         return true;
     }},
    {conjugated, [](const exact_complex& X, char, candidate& c) { return polar(c, conjugate(X)); }},
    {radians,
     [](const exact_complex& X, char, candidate& c) {
         polar(c, X);
         c.part[1].k = part_value::kind::radians;
         c.part[1].angle = radians_of(c.part[1].angle);
         return true;
     }},
    {half_turn,
     [](const exact_complex& X, char, candidate& c) {
         if (sign(X.re) >= 0)
             return false;
         polar(c, X);
         c.part[1].angle = turned(c.part[1].angle, 180);
         return true;
     }},
};
const int polar_slip_count = sizeof polar_slips / sizeof polar_slips[0];

const char* value_slip_of(const student_result& r, quantity_kind parts, bool polar_form, const exact_complex& X,
                          char letter)
{
    const value_slip* table = polar_form ? polar_slips : effective_slips;
    const int count = polar_form ? polar_slip_count : effective_slip_count;
    candidate c;
    for (int k = 0; k < count; ++k)
        if (table[k].value(X, letter, c) && candidate_within(r, parts, c))
            return table[k].slip;
    return nullptr;
}
