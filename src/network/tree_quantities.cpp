#include "tree_solution.h"

namespace {

void add(std::vector<named_quantity>& q, const std::string& name, complex_value z)
{
    q.push_back({name + "re", z.re});
    q.push_back({name + "im", z.im});
}

void add_polar(std::vector<named_quantity>& q, const std::string& name, polar_value p)
{
    q.push_back({name + "_mod", p.modulus});
    q.push_back({name + "_kut", p.angle});
}

}  // namespace

std::vector<named_quantity> list_tree_quantities(const network_tree& t, const tree_solution& s)
{
    const std::vector<int> elements = elements_by_number(t);
    const std::vector<named_node> impedances = impedance_entries(t), currents = current_entries(t);

    std::vector<named_quantity> q;
    for (const named_node& e : impedances)
        add(q, e.name, s.Z[e.node]);
    for (const named_node& e : currents)
        add(q, e.name, s.I[e.node]);
    for (const named_node& e : currents)
        q.push_back({e.name + "_ef", s.I_ef[e.node]});
    for (int k : elements)
        add(q, "U" + node_numbers(t, k), s.U[k]);
    for (int k : elements) {
        q.push_back({"P" + node_numbers(t, k), s.P_element[k]});
        q.push_back({"Q" + node_numbers(t, k), s.Q_element[k]});
    }
    q.push_back({"P", s.P});
    q.push_back({"Q", s.Q});
    q.push_back({"S", s.S_source});
    q.push_back({"cos_fi", s.cos_fi});
    q.push_back({"P_sum", s.P_sum});
    q.push_back({"Q_sum", s.Q_sum});
    for (const named_node& e : impedances)
        add_polar(q, e.name, s.Z_polar[e.node]);
    for (const named_node& e : currents)
        add_polar(q, e.name, s.I_polar[e.node]);
    for (int k : elements)
        add_polar(q, "U" + node_numbers(t, k), s.U_polar[k]);
    return q;
}
