#pragma once
// The wrong values the named slips give for a quantity, every step before
// it right: the slip's operands are the program's own stored values, and
// each part is one formula over stored Reals evaluated in Extended,
// rounded once. They are the wrong answers of acnet-zadaci's multiple
// choice; acnet-provjera's judge names the same slips, in the same order.
// A slip that does not apply (another kind of element, a zero divisor) is
// left out; one that applies to several elements gives a value each.

#include <string>
#include <vector>

#include "exercise_solution.h"
#include "node_solution.h"
#include "tree_solution.h"

struct slip_value {
    const char* slip;  // the slip's text, as the judge names it
    // The quantity's parts: re and im, modulus and angle in degrees, or
    // one value in part[0].
    Real part[2];
};
using slip_values = std::vector<slip_value>;

// An effective value's slips on its complex value X: the parts added, the
// root left out, the peak value.
void effective_slip_values(complex_value X, slip_values& out);

// A polar form's: the modulus as the parts added and without the root, the
// peak (not for an impedance, letter 'Z'), the conjugate, the angle in
// radians, and, where X.re < 0, the angle turned by 180 degrees (atan of
// im / re without the quadrant), written within (-180, 180].
void polar_slip_values(complex_value X, char letter, slip_values& out);

// The exercise's slips for one of its own quantities by name: Z23, Z235,
// Z2345, Zekv, I1, I4, I5, I3, I2, Iab, U1 to U5 (both parts); P1 to Q5, Q
// and S (one value). None for any other name.
void exercise_slip_values(const impedance_set& z, const exercise_solution& e, const std::string& name,
                          slip_values& out);

// Any series-parallel network's, by the names its quantities have: an R's,
// L's or C's Zk, a step's impedance and Zekv, the currents, Uk (both
// parts); Pk, Qk, Q and S (one value).
void tree_slip_values(const network_tree& t, const network_values& v, const tree_solution& s,
                      const std::string& name, slip_values& out);

// A network with nodes', by the names of its quantities: Zk, the entries
// Yi_j and Ic_i of the equations by inspection, Vi, Ik, Uk, Z_th and the
// shares (both parts); Pk and Qk (one value).
void node_slip_values(const node_network& n, const node_solution& s, const std::string& name, slip_values& out);

// The shape of an asked value: a complex value's two parts, a polar form's
// modulus and angle in degrees, or one value alone.
enum class value_shape { rectangular, polar, single };

// Values near the right one that no named slip gives, for where the slips
// run out, in this order: the sign turned (the whole value), the
// conjugate, multiplied and divided by 2 pi, the real and imaginary parts
// swapped (a polar form: the angle 90 degrees less its own), multiplied
// and divided by 10; then shifted by k (|x| / 10 + 1) for k = 1 to 6, x the
// first part. Rules that have no meaning for the shape are left out, as is
// a value that is not finite; a value may repeat the right one.
void near_values(value_shape shape, const Real right[2], slip_values& out);
