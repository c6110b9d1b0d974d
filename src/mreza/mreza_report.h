#pragma once
// What acnet-mreza writes for a solved network: the report, in acnet's
// number format, or one row of CSV under a header of the quantities' names.

#include <string>

#include "network_description.h"
#include "tree_solution.h"

// Writes the report to standard output: the network as read, fully
// parenthesised, the source (and f), the elements' impedances, each step
// with what it combines, the currents, their effective values, the
// voltages, the powers and their balance, the polar forms.
void print_network_report(const network_description& d, const tree_solution& s);

// The header line and one row, each ending in "\n" (text mode makes it
// "\r\n" on Windows): every quantity of list_tree_quantities, at ten
// decimals, unpadded.
std::string network_csv(const network_tree& t, const tree_solution& s);

// The header of the quantities' names and the row of their values at ten
// decimals, unpadded, each line ending in "\n".
std::string csv_row(const std::vector<named_quantity>& q);
