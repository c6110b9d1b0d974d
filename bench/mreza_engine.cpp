// The general engine on a table of networks of one shape, as acnet-zadaci
// will run it: each row's cells read by the description's number rule,
// the tree solved, every quantity written at ten decimals as CSV. bench/mreza
// times it against acnet-zadaci on the same table of the exercise.
//
// Usage: mreza_engine LINE TABLE, TABLE a CSV whose header names the
// element columns (Z1re, Z1im, R2, ...) and an untouched first column.

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "floating_point_state.h"
#include "network_line.h"
#include "quantity_text.h"
#include "tree_solution.h"

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    set_floating_point_state();
    network_tree t;
    line_error e;
    if (!read_network_line(argv[1], t, e))
        return 1;
    std::ifstream table(argv[2]);
    std::string line;
    std::getline(table, line);
    // The columns, by the header: a node and a part (0 re or amount, 1 im).
    std::vector<std::pair<int, int>> column;
    for (std::size_t from = line.find(',') + 1; from != 0; from = line.find(',', from) + 1) {
        const std::string name = line.substr(from, line.find(',', from) - from);
        int node = -1;
        for (std::size_t k = 0; k < t.nodes.size(); ++k)
            if (t.nodes[k].kind == node_kind::element && name.compare(0, name.find_first_of("ri", 1), element_name(t.nodes[k])) == 0)
                node = int(k);
        column.push_back({node, name.size() > 2 && name.compare(name.size() - 2, 2, "im") == 0});
    }
    network_values v;
    v.impedance.assign(t.nodes.size(), {});
    v.amount.assign(t.nodes.size(), 0);
    v.f = 50;
    tree_solution s;
    const quantity_layout layout = lay_out_quantities(t);
    std::vector<Real> values;
    std::string out;
    for (std::size_t k = 0; k < layout.names.size(); ++k)
        out += (k ? "," : "") + layout.names[k];
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    while (std::getline(table, line)) {
        std::size_t at = line.find(',') + 1;
        for (const auto& c : column) {
            const std::size_t end = line.find(',', at);
            Real x = 0;
            read_quantity(line.substr(at, end - at), x);
            at = end + 1;
            if (t.nodes[c.first].element == element_kind::impedance)
                (c.second ? v.impedance[c.first].im : v.impedance[c.first].re) = x;
            else
                v.amount[c.first] = x;
        }
        solve_tree(t, v, s);
        list_values(layout, s, values);
        out.clear();
        for (std::size_t k = 0; k < values.size(); ++k) {
            out += k ? "," : "";
            out += decimal_text(values[k], 10).text;
        }
        out += '\n';
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    return 0;
}
