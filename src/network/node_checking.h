#pragma once
// What the check of a student's node-method solution needs beyond the
// solution: Cramer's determinants, the network with its voltage sources
// turned into current sources (Norton), and Z_th of a network a student
// altered the wrong way. Each stored value one formula over stored Reals,
// evaluated in Extended and rounded once.

#include <vector>

#include "node_solution.h"

// Which nodes (by index into nodes) voltage sources fix: joined to node 0
// by voltage sources alone.
std::vector<bool> fixed_nodes(const node_network& n);

// Cramer's rule on the equations by inspection of the nodes no voltage
// source fixes, ascending: det of their matrix, and det_k of the same with
// its k-th column replaced by the right side, each fixed node's term moved
// to it: b_i = Ic_i - (Y_i_j V_j, summed over the fixed nodes j).
struct cramer_values {
    // Two or three unknowns, and every voltage source fixes its nodes.
    bool applies = false;
    std::vector<int> unknown;  // node indices
    complex_value det;
    std::vector<complex_value> det_k;
};
cramer_values cramer(const node_network& n, const node_solution& s);

// The network with each voltage source that has one impedance in series
// through a node of their own turned into a current source: E_k between
// that node and p, Z_m between it and q become Z_m between p and q, and a
// current source J_k from p into q of E_k Y_m (turned where E_k's - is on
// the inner node). The inner nodes are gone.
struct norton_form {
    bool exists = false;
    node_network network;
    // By the converted network's element: for a current source that was a
    // voltage source, that source's and its series impedance's indices in
    // the network given, and whether E_k's - was on the inner node; -1 for
    // the others.
    std::vector<int> source, series;
    std::vector<bool> turned;
    node_solution solution;  // its equations by inspection, solved
    cramer_values cramer;
};
norton_form norton_converted(const node_network& n, const node_solution& s);

// Z_th where the student altered element k on setting the sources to
// zero: a voltage source taken out instead of shorted, a current source
// shorted instead of taken out. False where that network has no Z_th (a
// node left without a path, a pivot of 0, no finite value).
bool altered_thevenin_impedance(const node_network& n, int k, complex_value& Z_th);
