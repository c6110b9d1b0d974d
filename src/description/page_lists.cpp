/*
 * Turns a solved network into lists for a page: the input fields a tree-form network needs, and
 * the arrows of its phasor diagram. `value_fields` walks the tree's element nodes in order and
 * adds the frequency and source fields after them. `phasor_arrows` uses `arrow_list` to lay
 * currents and voltages tip to tail, each arrow starting where an earlier one ended. `node_arrows`
 * draws each node's voltage from the origin instead.
 */
#include "page_lists.h"

namespace {

struct point {
    double x = 0, y = 0;
};

point plus(point p, const complex_value& v)
{
    return {p.x + double(v.re), p.y + double(v.im)};
}

// Holds references to the tree and its solution, so both must outlive it; arrows stay in the order
// they are added.
struct arrow_list {
    const network_tree& t;
    const tree_solution& s;
    std::vector<phasor_arrow> arrows;

    void add(bool currents, const std::string& name, bool dashed, point from, point to)
    {
        arrows.push_back({currents, name, dashed, from.x, from.y, to.x, to.y});
    }

    // Each pair below node: its branches' currents from start, tip to tail.
    void currents(int node, point start)
    {
        const network_node& n = t.nodes[node];
        if (n.kind == node_kind::element)
            return;
        if (n.kind == node_kind::series) {
            for (int part : n.parts)
                currents(part, start);
            return;
        }
        // Only the first two parts of a parallel node are used. Its second branch's arrow starts
        // at the first's tip, so with `I[a]` = 2+1j from the origin, b's arrow starts at (2, 1).
        const int a = n.parts[0], b = n.parts[1];
        const point middle = plus(start, s.I[a]);
        add(true, current_name(t, a), false, start, middle);
        add(true, current_name(t, b), false, middle, plus(middle, s.I[b]));
        currents(a, start);
        currents(b, middle);
    }

    // The elements' voltages of node from start; returns where they end.
    point voltages(int node, point start, bool dashed)
    {
        const network_node& n = t.nodes[node];
        if (n.kind == node_kind::element) {
            const point end = plus(start, s.U[node]);
            add(false, "U" + std::to_string(n.number), dashed, start, end);
            return end;
        }
        if (n.kind == node_kind::series) {
            for (int part : n.parts)
                start = voltages(part, start, dashed);
            return start;
        }
        // The path goes on from the first branch's end.
        const point end = voltages(n.parts[0], start, dashed);
        // The second branch starts from the same point and is dashed, and its end is dropped, so
        // the arrows that follow do not fork.
        voltages(n.parts[1], start, true);
        return end;
    }
};

}  // namespace

std::vector<value_field> value_fields(const network_tree& t)
{
    std::vector<value_field> fields;
    // Nodes stand in the order their elements are written.
    for (const network_node& n : t.nodes) {
        if (n.kind != node_kind::element)
            continue;
        const std::string name = element_name(n);
        switch (n.element) {
        case element_kind::impedance:
            fields.push_back({name + "re", name + " - realni dio"});
            fields.push_back({name + "im", name + " - imaginarni dio"});
            break;
        case element_kind::resistor:
            fields.push_back({name, name + " (ohm)"});
            break;
        case element_kind::inductor:
            fields.push_back({name, name + " (H)"});
            break;
        case element_kind::capacitor:
            fields.push_back({name, name + " (F)"});
            break;
        }
    }
    // The frequency field is added only when `needs_frequency(t)` holds.
    if (needs_frequency(t))
        fields.push_back({"f", "f (Hz)"});
    fields.push_back({"U", "U (V)"});
    fields.push_back({"U_kut", "U - kut (stupnjevi)"});
    return fields;
}

std::vector<phasor_arrow> phasor_arrows(const network_description& d, const tree_solution& s)
{
    arrow_list l{d.tree, s, {}};
    const int top = top_node(d.tree);
    const point origin;
    // The top node's current is drawn first. `currents` then starts from the same origin, so the
    // branch arrows split that current.
    l.add(true, current_name(d.tree, top), false, origin, plus(origin, s.I[top]));
    l.currents(top, origin);
    l.add(false, "U", false, origin, plus(origin, d.values.U));
    l.voltages(top, origin, false);
    return l.arrows;
}

std::vector<phasor_arrow> node_arrows(const node_network& n, const node_solution& s)
{
    std::vector<phasor_arrow> arrows;
    for (std::size_t i = 0; i < n.nodes.size(); ++i)
        arrows.push_back({false, "V" + std::to_string(n.nodes[i]), false, 0, 0, double(s.full.x[i].re),
                          double(s.full.x[i].im)});
    return arrows;
}
