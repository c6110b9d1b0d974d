#pragma once
// What acnet-mreza writes for a solved network with nodes: the report in
// acnet's number format, or one row of CSV under its header.

#include <string>

#include "node_description.h"
#include "node_solution.h"

// Writes the report to standard output: the elements and their nodes, the
// sources (and f), impedances and admittances, the equations by
// inspection with each coefficient's value, the node voltages, the
// elements' currents, voltages and powers, the balance, Thevenin's
// equivalent and the shares where asked, the polar forms.
void print_node_report(const node_description& d, const node_solution& s);

// The header line and one row, each ending in "\n": every quantity of
// list_node_quantities at ten decimals, unpadded.
std::string node_csv(const node_network& n, const node_solution& s);

// A warning on standard error for each solve whose pivot was exactly 0,
// naming its column's unknown: nan flows on from there.
void warn_of_zero_pivots(const node_network& n, const node_solution& s);
