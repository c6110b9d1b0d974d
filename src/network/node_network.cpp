#include "node_network.h"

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
