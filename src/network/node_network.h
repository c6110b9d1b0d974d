#pragma once
// Any linear network as its elements between numbered nodes, node 0 the
// reference: passive elements, voltage sources and current sources. The
// reader builds it once, checked on its graph; the solver reads it.

#include <string>
#include <vector>

#include "network_tree.h"

enum class branch_kind { passive, voltage_source, current_source };

struct node_element {
    branch_kind kind = branch_kind::passive;
    element_kind passive = element_kind::impedance;  // a passive element's kind
    int number = 0;                                  // 1 to 99, once across all kinds
    // Its nodes as written, "Xk: a b ...": a passive element's and a current
    // source's current runs from a to b through it (a current source drives
    // it into b); a voltage source's a is its + terminal, V_a - V_b = E_k.
    int a = 0, b = 0;
    complex_value value;  // a Z's parts, a source's phasor
    Real amount = 0;      // an R's ohms, an L's henries, a C's farads
    // A source's modulus and angle in degrees as read, which value is the
    // rectangular form of.
    Real modulus = 0, angle = 0;
};

// What Thevenin's equivalent is asked for: a passive element removed, its
// nodes the terminals, or two nodes with nothing removed.
struct thevenin_request {
    bool asked = false;
    int element = -1;  // index into elements, -1 for two nodes
    int a = 0, b = 0;
};

struct node_network {
    std::vector<node_element> elements;  // ascending number
    // Every node but 0, ascending: the unknowns' order, then the voltage
    // sources' currents in the order of elements.
    std::vector<int> nodes;
    Real f = 0;  // hertz, where an L or a C needs it
    thevenin_request thevenin;
    bool superposition = false;
};

// An element's name as written: R2, E1, J6.
std::string element_name(const node_element& e);

// The index of node number n in nodes, -1 for node 0.
int node_index(const node_network& n, int node);

// The number of unknowns: the nodes but 0, and one current a voltage
// source.
int unknown_count(const node_network& n);

// A series-parallel network as elements between nodes: the source E0 from
// node 1 (+) to node 0, the network between them, a series step's parts
// joined by new nodes numbered on from 2 in the order met, top down.
node_network as_node_network(const network_tree& t, const network_values& v, Real U_modulus, Real U_angle);
