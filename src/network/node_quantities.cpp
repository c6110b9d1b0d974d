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

// Each quantity in the CSV's order, handed to a sink with its value and a
// function that builds its name: the names are built only where a sink
// keeps them, not once a variant.
template <class Sink>
void each_node_quantity(const node_network& n, const node_solution& s, Sink& l)
{
    const std::size_t count = n.elements.size();
    const auto number = [&n](std::size_t k) { return element_number(n.elements[k]); };
    for (std::size_t k = 0; k < count; ++k) {
        if (n.elements[k].kind != branch_kind::passive)
            continue;
        l.add([&] { return "Z" + number(k); }, s.Z[k]);
        l.add([&] { return "Y" + number(k); }, s.Y[k]);
    }
    for (const matrix_entry& m : matrix_entries(n))
        l.add([&] { return m.name; }, s.system.at(m.row, m.column));
    for (std::size_t i = 0; i < n.nodes.size(); ++i) {
        l.add([&] { return "Ic" + std::to_string(n.nodes[i]); }, s.system.b[i]);
        l.add([&] { return "V" + std::to_string(n.nodes[i]); }, s.full.x[i]);
    }
    for (std::size_t k = 0; k < count; ++k)
        l.add([&] { return "I" + number(k); }, s.full.I[k]);
    for (std::size_t k = 0; k < count; ++k)
        l.add([&] { return "I" + number(k) + "_ef"; }, s.I_ef[k]);
    for (std::size_t k = 0; k < count; ++k)
        l.add([&] { return "U" + number(k); }, s.full.U[k]);
    for (std::size_t k = 0; k < count; ++k) {
        l.add([&] { return "P" + number(k); }, s.P[k]);
        l.add([&] { return "Q" + number(k); }, s.Q[k]);
    }
    l.add([] { return std::string("P"); }, s.P_total);
    l.add([] { return std::string("Q"); }, s.Q_total);
    l.add([] { return std::string("P_sum"); }, s.P_sum);
    l.add([] { return std::string("Q_sum"); }, s.Q_sum);
    const thevenin_solution& th = s.thevenin;
    const int load = n.thevenin.element;
    const auto load_name = [&] { return "I" + number(std::size_t(load)) + "_th"; };
    if (n.thevenin.asked) {
        l.add([] { return std::string("U_th"); }, th.U_th);
        l.add([] { return std::string("Z_th"); }, th.Z_th);
        l.add([] { return std::string("I_N"); }, th.I_N);
        if (load >= 0)
            l.add(load_name, th.I_load);
        l.add([] { return std::string("P_max"); }, th.P_max);
    }
    if (n.superposition) {
        for (std::size_t j = 0; j < s.sources.size(); ++j) {
            const auto source = [&] { return "_" + element_name(n.elements[s.sources[j]]); };
            for (std::size_t k = 0; k < count; ++k) {
                l.add([&] { return "I" + number(k) + source(); }, s.shares[j].I[k]);
                l.add([&] { return "U" + number(k) + source(); }, s.shares[j].U[k]);
            }
        }
        for (std::size_t k = 0; k < count; ++k) {
            l.add([&] { return "I" + number(k) + "_zbroj"; }, s.I_sum[k]);
            l.add([&] { return "U" + number(k) + "_zbroj"; }, s.U_sum[k]);
        }
    }
    for (std::size_t k = 0; k < count; ++k)
        if (n.elements[k].kind == branch_kind::passive)
            l.add([&] { return "Z" + number(k); }, s.Z_polar[k]);
    for (std::size_t k = 0; k < count; ++k)
        l.add([&] { return "I" + number(k); }, s.I_polar[k]);
    for (std::size_t k = 0; k < count; ++k)
        l.add([&] { return "U" + number(k); }, s.U_polar[k]);
    for (std::size_t i = 0; i < n.nodes.size(); ++i)
        l.add([&] { return "V" + std::to_string(n.nodes[i]); }, s.V_polar[i]);
    if (n.thevenin.asked) {
        l.add([] { return std::string("U_th"); }, th.U_th_polar);
        l.add([] { return std::string("Z_th"); }, th.Z_th_polar);
        l.add([] { return std::string("I_N"); }, th.I_N_polar);
        if (load >= 0)
            l.add(load_name, th.I_load_polar);
    }
}

// A complex value as its two parts, a polar one as modulus and angle.
template <class Keep>
struct parts_sink {
    Keep keep;
    template <class Name>
    void add(const Name& name, Real x)
    {
        keep(name, "", x);
    }
    template <class Name>
    void add(const Name& name, complex_value z)
    {
        keep(name, "re", z.re);
        keep(name, "im", z.im);
    }
    template <class Name>
    void add(const Name& name, polar_value p)
    {
        keep(name, "_mod", p.modulus);
        keep(name, "_kut", p.angle);
    }
};

}  // namespace

std::vector<named_quantity> list_node_quantities(const node_network& n, const node_solution& s)
{
    std::vector<named_quantity> q;
    auto keep = [&q](const auto& name, const char* part, Real x) { q.push_back({name() + part, x}); };
    parts_sink<decltype(keep)> sink{keep};
    each_node_quantity(n, s, sink);
    return q;
}

void node_quantity_values(const node_network& n, const node_solution& s, std::vector<Real>& values)
{
    values.clear();
    auto keep = [&values](const auto&, const char*, Real x) { values.push_back(x); };
    parts_sink<decltype(keep)> sink{keep};
    each_node_quantity(n, s, sink);
}
