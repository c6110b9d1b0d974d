#pragma once
// Every quantity of any series-parallel network, by the same formulas as
// the exercise: each part a Real, one formula over stored Reals evaluated
// in Extended, rounded once.

#include <string>
#include <vector>

#include "network_tree.h"
#include "phasor_solution.h"

struct tree_solution {
    // By node. Z: an element's impedance, a step's, the whole network's
    // (Zekv) last. P_pair and S_pair: a parallel pair's product and sum of
    // its two branches. I: the current through the node, I_ef its effective
    // value. U: an element's voltage.
    std::vector<complex_value> Z, P_pair, S_pair, I, U;
    std::vector<Real> I_ef;
    // By node, elements only: the element's power, U conj(I).
    std::vector<Real> P_element, Q_element;
    // The source: U conj(I), its magnitude and power factor, and the
    // balance, what the elements take added in ascending order of number.
    Real P = 0, Q = 0, S_source = 0, cos_fi = 0, P_sum = 0, Q_sum = 0;
    // By node: the polar forms of Z, I and (elements only) U.
    std::vector<polar_value> Z_polar, I_polar, U_polar;
};

// pi, the Extended value nearest it.
Extended extended_pi();

// 2 pi f L, and -1 / (2 pi f C), as reactances: 0 + x i.
complex_value inductor_impedance(Real f, Real L);
complex_value capacitor_impedance(Real f, Real C);

// Fills s from the tree and its values. The floating-point state must
// already be set. Validates nothing: a zero sum in a parallel pair gives
// NaN, a value beyond the Real range an infinity, and both flow on.
void solve_tree(const network_tree& t, const network_values& v, tree_solution& s);

// Whether the parallel pair at node has a part of its impedance that is
// not finite: the pair resonates.
bool pair_resonates(const tree_solution& s, int node);

// A quantity by its name, as tables, quizzes and checks use it.
struct named_quantity {
    std::string name;
    Real value;
};

// Every quantity of a solved network, one Real each, in the report's
// order: the elements' impedances by number (Z1re Z1im ...), the steps in
// the order computed and Zekv; the named currents from the top down (Ire
// Iim I1re ...), their effective values (I_ef ...); the voltages by number
// (U1re ...); the powers P1 Q1 ... by number, P Q S cos_fi P_sum Q_sum;
// then the polar forms as X_mod X_kut: the impedances, the currents and
// the voltages in the same orders.
std::vector<named_quantity> list_tree_quantities(const network_tree& t, const tree_solution& s);

// The same list apart: its names, worked out once for a tree, and the
// values of each solution, with no name built again (a table of many
// networks of one shape).
struct quantity_layout {
    std::vector<named_node> impedances, currents;
    std::vector<int> elements;       // by number
    std::vector<std::string> names;  // every quantity, in the list's order
};
quantity_layout lay_out_quantities(const network_tree& t);
void list_values(const quantity_layout& l, const tree_solution& s, std::vector<Real>& values);

