#include <algorithm>

#include "node_solution.h"

std::vector<matrix_entry> matrix_entries(const node_network& n)
{
    const int nodes = int(n.nodes.size());
    std::vector<bool> joined(std::size_t(nodes) * nodes, false);
    for (const node_element& e : n.elements) {
        const int i = node_index(n, e.a), j = node_index(n, e.b);
        if (e.kind == branch_kind::passive && i >= 0 && j >= 0)
            joined[std::size_t(std::min(i, j)) * nodes + std::max(i, j)] = true;
    }
    std::vector<matrix_entry> entries;
    for (int i = 0; i < nodes; ++i)
        for (int j = i; j < nodes; ++j)
            if (i == j || joined[std::size_t(i) * nodes + j])
                entries.push_back({i, j, "Y" + std::to_string(n.nodes[i]) + "_" + std::to_string(n.nodes[j])});
    return entries;
}

std::string element_number(const node_element& e)
{
    return std::to_string(e.number);
}

std::string unknown_name(const node_network& n, int c)
{
    if (c < int(n.nodes.size()))
        return "V" + std::to_string(n.nodes[c]);
    int m = int(n.nodes.size());
    for (const node_element& e : n.elements)
        if (e.kind == branch_kind::voltage_source && m++ == c)
            return "I" + element_number(e);
    return "";
}

namespace {

struct quantity_list {
    std::vector<named_quantity> q;
    void add(const std::string& name, Real x) { q.push_back({name, x}); }
    void add(const std::string& name, complex_value z)
    {
        add(name + "re", z.re);
        add(name + "im", z.im);
    }
    void add(const std::string& name, polar_value p)
    {
        add(name + "_mod", p.modulus);
        add(name + "_kut", p.angle);
    }
};

}  // namespace

std::vector<named_quantity> list_node_quantities(const node_network& n, const node_solution& s)
{
    quantity_list l;
    const std::size_t count = n.elements.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (n.elements[k].kind != branch_kind::passive)
            continue;
        l.add("Z" + element_number(n.elements[k]), s.Z[k]);
        l.add("Y" + element_number(n.elements[k]), s.Y[k]);
    }
    for (const matrix_entry& m : matrix_entries(n))
        l.add(m.name, s.system.at(m.row, m.column));
    for (std::size_t i = 0; i < n.nodes.size(); ++i) {
        l.add("Ic" + std::to_string(n.nodes[i]), s.system.b[i]);
        l.add("V" + std::to_string(n.nodes[i]), s.full.x[i]);
    }
    for (std::size_t k = 0; k < count; ++k)
        l.add("I" + element_number(n.elements[k]), s.full.I[k]);
    for (std::size_t k = 0; k < count; ++k)
        l.add("I" + element_number(n.elements[k]) + "_ef", s.I_ef[k]);
    for (std::size_t k = 0; k < count; ++k)
        l.add("U" + element_number(n.elements[k]), s.full.U[k]);
    for (std::size_t k = 0; k < count; ++k) {
        l.add("P" + element_number(n.elements[k]), s.P[k]);
        l.add("Q" + element_number(n.elements[k]), s.Q[k]);
    }
    l.add("P", s.P_total);
    l.add("Q", s.Q_total);
    l.add("P_sum", s.P_sum);
    l.add("Q_sum", s.Q_sum);
    const thevenin_solution& th = s.thevenin;
    const bool load = n.thevenin.element >= 0;
    const std::string load_name = load ? "I" + element_number(n.elements[n.thevenin.element]) + "_th" : "";
    if (n.thevenin.asked) {
        l.add("U_th", th.U_th);
        l.add("Z_th", th.Z_th);
        l.add("I_N", th.I_N);
        if (load)
            l.add(load_name, th.I_load);
        l.add("P_max", th.P_max);
    }
    if (n.superposition) {
        for (std::size_t j = 0; j < s.sources.size(); ++j) {
            const std::string source = "_" + element_name(n.elements[s.sources[j]]);
            for (std::size_t k = 0; k < count; ++k) {
                l.add("I" + element_number(n.elements[k]) + source, s.shares[j].I[k]);
                l.add("U" + element_number(n.elements[k]) + source, s.shares[j].U[k]);
            }
        }
        for (std::size_t k = 0; k < count; ++k) {
            l.add("I" + element_number(n.elements[k]) + "_zbroj", s.I_sum[k]);
            l.add("U" + element_number(n.elements[k]) + "_zbroj", s.U_sum[k]);
        }
    }
    for (std::size_t k = 0; k < count; ++k)
        if (n.elements[k].kind == branch_kind::passive)
            l.add("Z" + element_number(n.elements[k]), s.Z_polar[k]);
    for (std::size_t k = 0; k < count; ++k)
        l.add("I" + element_number(n.elements[k]), s.I_polar[k]);
    for (std::size_t k = 0; k < count; ++k)
        l.add("U" + element_number(n.elements[k]), s.U_polar[k]);
    for (std::size_t i = 0; i < n.nodes.size(); ++i)
        l.add("V" + std::to_string(n.nodes[i]), s.V_polar[i]);
    if (n.thevenin.asked) {
        l.add("U_th", th.U_th_polar);
        l.add("Z_th", th.Z_th_polar);
        l.add("I_N", th.I_N_polar);
        if (load)
            l.add(load_name, th.I_load_polar);
    }
    return l.q;
}
