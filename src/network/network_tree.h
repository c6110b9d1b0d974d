#pragma once
// Any series-parallel network, as plain data: a flat array of nodes, each
// an element, a series step or a parallel pair, naming its parts by index.
// The reader builds it once; the solver walks it.

#include <string>
#include <vector>

#include "complex_value.h"

// What an element is given as: an impedance, or a resistance, an
// inductance or a capacitance whose impedance the frequency decides.
enum class element_kind { impedance, resistor, inductor, capacitor };

enum class node_kind { element, series, parallel };

struct network_node {
    node_kind kind = node_kind::element;
    element_kind element = element_kind::impedance;  // an element's kind
    int number = 0;                                  // an element's number, 1 to 99
    // A step's parts, in the order written: a series step two or more, a
    // parallel pair exactly two.
    std::vector<int> parts;
};

// Parts always come before the step that holds them, so the order of the
// array is the order of computing the impedances; the last node is the
// whole network.
struct network_tree {
    std::vector<network_node> nodes;
};

const int largest_element_number = 99;

// The values the network is solved for.
struct network_values {
    // By node index, elements only: a Z's parts as given (a polar form
    // already turned into them); an R's ohms, an L's henries or a C's
    // farads in amount.
    std::vector<complex_value> impedance;
    std::vector<Real> amount;
    Real f = 0;                    // hertz, where an L or a C needs it
    complex_value U = {220, 0};    // the source's phasor, effective value
};

// The index of the whole network.
int top_node(const network_tree& t);

// Whether any element's number has two digits: then the numbers in a
// step's name are joined by "_", so that no step is named as an element.
bool two_digit_numbers(const network_tree& t);

// The numbers of a node's elements in ascending order, as names carry
// them: "23", or "2_3" where two-digit numbers occur.
std::string node_numbers(const network_tree& t, int node);

// "Z" and the numbers (Z2, Z23, Z2_10), "Zekv" for the whole network
// unless it is a single element.
std::string impedance_name(const network_tree& t, int node);

// "I" and the numbers (I4, I235), "I" alone for the source's current
// unless the network is a single element.
std::string current_name(const network_tree& t, int node);

// An element as written: R2, L3, C4, Z1.
std::string element_name(const network_node& n);

// The element nodes in ascending order of their numbers.
std::vector<int> elements_by_number(const network_tree& t);

// A quantity of a node under its name.
struct named_node {
    std::string name;
    int node;
};

// The impedances the reports show: the elements by number (Z1, Z2, ...),
// then the steps in the order computed and the whole network as Zekv.
std::vector<named_node> impedance_entries(const network_tree& t);

// The currents that are quantities of their own, from the top down, the
// parts of a step in the order written: the source's current I, every
// element's (Ik) and every step's that is a branch of a parallel pair.
std::vector<named_node> current_entries(const network_tree& t);

// The parent of every node, -1 for the whole network.
std::vector<int> parents(const network_tree& t);

// The network fully parenthesised: every step in parentheses but the
// whole network, "Z1 + (Z4 || (Z5 + (Z2 || Z3)))".
std::string parenthesised(const network_tree& t);

// A step as its report line shows what it combines: "Z2 || Z3",
// "Z5 + Z23".
std::string combined_names(const network_tree& t, int node);
