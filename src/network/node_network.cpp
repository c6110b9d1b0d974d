#include "node_network.h"

#include <algorithm>

std::string element_name(const node_element& e)
{
    const char letter = e.kind == branch_kind::voltage_source   ? 'E'
                        : e.kind == branch_kind::current_source ? 'J'
                                                                : "ZRLC"[int(e.passive)];
    return letter + std::to_string(e.number);
}

int node_index(const node_network& n, int node)
{
    if (node == 0)
        return -1;
    // The nodes are few and ascending.
    int low = 0, high = int(n.nodes.size()) - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (n.nodes[middle] == node)
            return middle;
        if (n.nodes[middle] < node)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

int unknown_count(const node_network& n)
{
    int count = int(n.nodes.size());
    for (const node_element& e : n.elements)
        count += e.kind == branch_kind::voltage_source;
    return count;
}

namespace {

struct node_builder {
    const network_tree& t;
    const network_values& v;
    node_network& n;
    int next_node = 2;

    void place(int k, int a, int b)
    {
        const network_node& node = t.nodes[k];
        switch (node.kind) {
        case node_kind::element: {
            node_element e;
            e.passive = node.element;
            e.number = node.number;
            e.a = a;
            e.b = b;
            e.value = v.impedance[k];
            e.amount = v.amount[k];
            n.elements.push_back(e);
            break;
        }
        case node_kind::series:
            for (std::size_t p = 0; p < node.parts.size(); ++p) {
                const int end = p + 1 == node.parts.size() ? b : next_node++;
                place(node.parts[p], a, end);
                a = end;
            }
            break;
        case node_kind::parallel:
            place(node.parts[0], a, b);
            place(node.parts[1], a, b);
            break;
        }
    }
};

}  // namespace

node_network as_node_network(const network_tree& t, const network_values& v, Real U_modulus, Real U_angle)
{
    node_network n;
    node_element source;
    source.kind = branch_kind::voltage_source;
    source.number = 0;
    source.a = 1;
    source.value = v.U;
    source.modulus = U_modulus;
    source.angle = U_angle;
    n.elements.push_back(source);
    node_builder b{t, v, n};
    b.place(top_node(t), 1, 0);
    std::sort(n.elements.begin(), n.elements.end(),
              [](const node_element& x, const node_element& y) { return x.number < y.number; });
    for (int node = 1; node < b.next_node; ++node)
        n.nodes.push_back(node);
    n.f = v.f;
    return n;
}
