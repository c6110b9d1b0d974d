/*
 * Names every quantity of a solved series-parallel network and lists its values in the same order.
 * lay_out_quantities works out the names once per tree, list_values fills one solution's values,
 * and list_tree_quantities pairs them by index. The two functions walk the impedances, currents
 * and elements in matching loops, so names[k] belongs to values[k]; a group added, dropped or
 * moved in one must be changed the same way in the other.
 */
#include "tree_solution.h"

quantity_layout lay_out_quantities(const network_tree& t)
{
    quantity_layout l;
    l.impedances = impedance_entries(t);
    l.currents = current_entries(t);
    l.elements = elements_by_number(t);
    std::vector<std::string>& n = l.names;
    for (const named_node& e : l.impedances)
        n.insert(n.end(), {e.name + "re", e.name + "im"});
    for (const named_node& e : l.currents)
        n.insert(n.end(), {e.name + "re", e.name + "im"});
    for (const named_node& e : l.currents)
        n.push_back(e.name + "_ef");
    // Voltages and powers are named from the element's node numbers, not from the named_node names
    // used for impedances and currents.
    for (int k : l.elements)
        n.insert(n.end(), {"U" + node_numbers(t, k) + "re", "U" + node_numbers(t, k) + "im"});
    for (int k : l.elements)
        n.insert(n.end(), {"P" + node_numbers(t, k), "Q" + node_numbers(t, k)});
    // These six names match, one for one, the six source values that list_values inserts at the
    // same point.
    n.insert(n.end(), {"P", "Q", "S", "cos_fi", "P_sum", "Q_sum"});
    for (const named_node& e : l.impedances)
        n.insert(n.end(), {e.name + "_mod", e.name + "_kut"});
    for (const named_node& e : l.currents)
        n.insert(n.end(), {e.name + "_mod", e.name + "_kut"});
    for (int k : l.elements)
        n.insert(n.end(), {"U" + node_numbers(t, k) + "_mod", "U" + node_numbers(t, k) + "_kut"});
    return l;
}

void list_values(const quantity_layout& l, const tree_solution& s, std::vector<Real>& values)
{
    // Cleared first, so a vector reused across many solutions of one shape holds only this
    // solution's values.
    values.clear();
    for (const named_node& e : l.impedances)
        values.insert(values.end(), {s.Z[e.node].re, s.Z[e.node].im});
    for (const named_node& e : l.currents)
        values.insert(values.end(), {s.I[e.node].re, s.I[e.node].im});
    for (const named_node& e : l.currents)
        values.push_back(s.I_ef[e.node]);
    for (int k : l.elements)
        values.insert(values.end(), {s.U[k].re, s.U[k].im});
    for (int k : l.elements)
        values.insert(values.end(), {s.P_element[k], s.Q_element[k]});
    values.insert(values.end(), {s.P, s.Q, s.S_source, s.cos_fi, s.P_sum, s.Q_sum});
    for (const named_node& e : l.impedances)
        values.insert(values.end(), {s.Z_polar[e.node].modulus, s.Z_polar[e.node].angle});
    for (const named_node& e : l.currents)
        values.insert(values.end(), {s.I_polar[e.node].modulus, s.I_polar[e.node].angle});
    for (int k : l.elements)
        values.insert(values.end(), {s.U_polar[k].modulus, s.U_polar[k].angle});
}

std::vector<named_quantity> list_tree_quantities(const network_tree& t, const tree_solution& s)
{
    const quantity_layout l = lay_out_quantities(t);
    std::vector<Real> values;
    list_values(l, s, values);
    std::vector<named_quantity> q;
    // The pairing takes names by the values' index, so it relies on both lists having the same
    // length.
    for (std::size_t k = 0; k < values.size(); ++k)
        q.push_back({l.names[k], values[k]});
    return q;
}
