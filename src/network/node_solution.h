#pragma once
// Every quantity of a network with nodes, solved by node voltages: each a
// Real, one formula over stored Reals evaluated in Extended, rounded once.

#include <vector>

#include "node_network.h"
#include "phasor_solution.h"
#include "tree_solution.h"

// A system of linear equations, its entries row by row.
struct node_system {
    int size = 0;
    std::vector<complex_value> a;  // size * size
    std::vector<complex_value> b;  // the right side
    complex_value& at(int row, int column) { return a[std::size_t(row) * size + column]; }
    complex_value at(int row, int column) const { return a[std::size_t(row) * size + column]; }
};

// One solution of a system: the unknowns, every element's current and
// voltage, and the first column whose pivot was exactly 0 (-1 for none).
struct node_state {
    std::vector<complex_value> x;
    std::vector<complex_value> I, U;  // by element
    int zero_pivot = -1;
};

struct thevenin_solution {
    complex_value U_th, Z_th, I_N, I_load;  // I_load: the removed element's
    Real P_max = 0;
    bool has_P_max = false;  // false where R_th <= 0 (or is NaN): P_max is NaN
    int zero_pivot = -1;     // of either solve, U_th's first
    polar_value U_th_polar, Z_th_polar, I_N_polar, I_load_polar;
};

struct node_solution {
    std::vector<complex_value> Z, Y;  // by element, passive ones only
    node_system system;               // the equations by inspection
    node_state full;
    std::vector<Real> I_ef, P, Q;     // by element; a source's P, Q what it delivers
    // The sources' delivered powers summed, and the passive elements'
    // absorbed, each ascending element number.
    Real P_total = 0, Q_total = 0, P_sum = 0, Q_sum = 0;
    std::vector<polar_value> Z_polar, I_polar, U_polar;  // by element
    std::vector<polar_value> V_polar;                    // by node, as nodes
    thevenin_solution thevenin;
    // By source in ascending number: that source alone, the others set to
    // zero; then every element's current and voltage summed over them.
    std::vector<int> sources;
    std::vector<node_state> shares;
    std::vector<complex_value> I_sum, U_sum;
};

// A passive element's stored impedance: Z as given, R + 0i, or L's and C's
// reactance at f.
complex_value passive_impedance(const node_element& e, Real f);

// 1 / Z: re = Z.re / D(Z), im = (0 - Z.im) / D(Z).
complex_value admittance(complex_value Z);

// Fills s. The floating-point state must already be set and the network
// checked on its graph; a pivot of exactly 0 still runs as written and
// gives NaN.
void solve_nodes(const node_network& n, node_solution& s);

// A named entry of the node matrix: row i and column j (i <= j, indices of
// nodes), "Y1_2" by their node numbers; the diagonal and every pair of
// nodes a passive element joins, row by row.
struct matrix_entry {
    int row = 0, column = 0;
    std::string name;
};
std::vector<matrix_entry> matrix_entries(const node_network& n);

// The unknown of column c: "V2" for a node, "I1" for a voltage source's
// current.
std::string unknown_name(const node_network& n, int c);

// The element's number as names carry it: "5" in Z5, I5_th, U5_E1.
std::string element_number(const node_element& e);

// Every quantity of a solved network with nodes, one Real each, in the
// order of its CSV: Zk and Yk by element; the matrix entries; Ic and V by
// node; Ik, Ik_ef and Uk by element; Pk and Qk; P Q P_sum Q_sum; U_th Z_th
// I_N Ik_th P_max where asked; each source's share by element (Ik_E1,
// Uk_E1), then their sums (Ik_zbroj, Uk_zbroj) where asked; the polar
// forms of Zk, Ik, Uk, V and Thevenin's quantities.
std::vector<named_quantity> list_node_quantities(const node_network& n, const node_solution& s);

// The values of that list alone, with no name built: a table of many
// networks of one shape.
void node_quantity_values(const node_network& n, const node_solution& s, std::vector<Real>& values);
