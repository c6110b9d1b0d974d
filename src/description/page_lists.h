#pragma once
// What a form or a picture needs of a network beyond its report: the
// values to ask for, and the phasor diagram's arrows.

#include <string>
#include <vector>

#include "network_description.h"
#include "node_solution.h"
#include "tree_solution.h"

// One value the network needs, in the order the dialogue asks for them
// (the elements as written, f where an L or a C needs it, the source):
// its key, as the CSV columns name it (Z1re, Z1im, R2, L3, C4, f, U,
// U_kut), and its label, as the dialogue asks ("Z1 - realni dio",
// "L3 (H)", "U - kut (stupnjevi)").
struct value_field {
    std::string key, label;
};
std::vector<value_field> value_fields(const network_tree& t);

// One arrow of the phasor diagram, tip to tail: in the currents' panel,
// the source's current from the origin, then at each parallel pair its
// two branches' currents, the second from the first one's tip, so that
// they end where the pair's current ends (Kirchhoff's current law); in
// the voltages' panel, the source's voltage, then the elements' voltages
// along each series step, a pair's second branch drawn from the pair's
// start again, dashed, ending where the first ends. Positions only place
// the arrows: they are sums in double, never printed as a quantity.
struct phasor_arrow {
    bool currents;  // which panel
    std::string name;
    bool dashed;
    double x1, y1, x2, y2;
};
std::vector<phasor_arrow> phasor_arrows(const network_description& d, const tree_solution& s);

// A network with nodes: one arrow per node voltage from the origin, in the
// voltages' panel, ascending node number.
std::vector<phasor_arrow> node_arrows(const node_network& n, const node_solution& s);
