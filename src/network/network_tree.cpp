#include "network_tree.h"

#include <algorithm>

int top_node(const network_tree& t)
{
    return int(t.nodes.size()) - 1;
}

bool two_digit_numbers(const network_tree& t)
{
    for (const network_node& n : t.nodes)
        if (n.kind == node_kind::element && n.number >= 10)
            return true;
    return false;
}

namespace {

void collect_numbers(const network_tree& t, int node, std::vector<int>& numbers)
{
    std::vector<int> pending = {node};
    while (!pending.empty()) {
        const network_node& n = t.nodes[pending.back()];
        pending.pop_back();
        if (n.kind == node_kind::element)
            numbers.push_back(n.number);
        else
            pending.insert(pending.end(), n.parts.begin(), n.parts.end());
    }
}

}  // namespace

std::string node_numbers(const network_tree& t, int node)
{
    std::vector<int> numbers;
    collect_numbers(t, node, numbers);
    std::sort(numbers.begin(), numbers.end());
    const bool joined = two_digit_numbers(t);
    std::string text;
    for (int k : numbers) {
        if (joined && !text.empty())
            text += '_';
        text += std::to_string(k);
    }
    return text;
}

std::string impedance_name(const network_tree& t, int node)
{
    const bool whole = node == top_node(t) && t.nodes[node].kind != node_kind::element;
    return whole ? "Zekv" : "Z" + node_numbers(t, node);
}

std::string current_name(const network_tree& t, int node)
{
    const bool whole = node == top_node(t) && t.nodes[node].kind != node_kind::element;
    return whole ? "I" : "I" + node_numbers(t, node);
}

std::string element_name(const network_node& n)
{
    const char letter[] = {'Z', 'R', 'L', 'C'};
    return letter[int(n.element)] + std::to_string(n.number);
}

std::vector<int> elements_by_number(const network_tree& t)
{
    std::vector<int> elements;
    for (int k = 0; k < int(t.nodes.size()); ++k)
        if (t.nodes[k].kind == node_kind::element)
            elements.push_back(k);
    std::sort(elements.begin(), elements.end(),
              [&t](int a, int b) { return t.nodes[a].number < t.nodes[b].number; });
    return elements;
}

std::vector<int> parents(const network_tree& t)
{
    std::vector<int> parent(t.nodes.size(), -1);
    for (int k = 0; k < int(t.nodes.size()); ++k)
        for (int part : t.nodes[k].parts)
            parent[part] = k;
    return parent;
}

std::vector<named_node> impedance_entries(const network_tree& t)
{
    std::vector<named_node> entries;
    for (int k : elements_by_number(t))
        entries.push_back({impedance_name(t, k), k});
    for (int k = 0; k < int(t.nodes.size()); ++k)
        if (t.nodes[k].kind != node_kind::element)
            entries.push_back({impedance_name(t, k), k});
    if (t.nodes[top_node(t)].kind == node_kind::element)
        entries.push_back({"Zekv", top_node(t)});
    return entries;
}

std::vector<named_node> current_entries(const network_tree& t)
{
    const std::vector<int> parent = parents(t);
    std::vector<named_node> entries = {{"I", top_node(t)}};
    std::vector<int> pending = {top_node(t)};
    while (!pending.empty()) {
        const int k = pending.back();
        pending.pop_back();
        const bool branch = parent[k] >= 0 && t.nodes[parent[k]].kind == node_kind::parallel;
        if (t.nodes[k].kind == node_kind::element || branch)
            entries.push_back({current_name(t, k), k});
        const std::vector<int>& parts = t.nodes[k].parts;
        pending.insert(pending.end(), parts.rbegin(), parts.rend());
    }
    return entries;
}

namespace {

void write_parenthesised(const network_tree& t, int node, bool outermost, std::string& text)
{
    const network_node& n = t.nodes[node];
    if (n.kind == node_kind::element) {
        text += element_name(n);
        return;
    }
    if (!outermost)
        text += '(';
    for (std::size_t k = 0; k < n.parts.size(); ++k) {
        if (k > 0)
            text += n.kind == node_kind::series ? " + " : " || ";
        // The depth is bounded by the count of elements, at most 99.
        write_parenthesised(t, n.parts[k], false, text);
    }
    if (!outermost)
        text += ')';
}

}  // namespace

std::string parenthesised(const network_tree& t)
{
    std::string text;
    write_parenthesised(t, top_node(t), true, text);
    return text;
}

std::string combined_names(const network_tree& t, int node)
{
    const network_node& n = t.nodes[node];
    std::string text;
    for (std::size_t k = 0; k < n.parts.size(); ++k) {
        if (k > 0)
            text += n.kind == node_kind::series ? " + " : " || ";
        text += impedance_name(t, n.parts[k]);
    }
    return text;
}
