#include "node_checking.h"

#include <algorithm>
#include <cmath>

#include "phasor_solution.h"

namespace {

using E = Extended;

// A complex value held in Extended: the terms of one formula, rounded only
// when stored.
struct wide_complex {
    E re, im;
};

wide_complex widened(complex_value z)
{
    return {E(z.re), E(z.im)};
}

wide_complex operator*(wide_complex a, wide_complex b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

wide_complex operator+(wide_complex a, wide_complex b)
{
    return {a.re + b.re, a.im + b.im};
}

wide_complex operator-(wide_complex a, wide_complex b)
{
    return {a.re - b.re, a.im - b.im};
}

complex_value stored(wide_complex z)
{
    return {Real(z.re), Real(z.im)};
}

// The determinant of a 2 by 2 or 3 by 3 matrix, by its expansion (Sarrus's
// rule for 3 by 3), row by row.
wide_complex determinant(const std::vector<wide_complex>& m, int size)
{
    const auto a = [&](int i, int j) { return m[std::size_t(i * size + j)]; };
    if (size == 2)
        return a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    return a(0, 0) * a(1, 1) * a(2, 2) + a(0, 1) * a(1, 2) * a(2, 0) + a(0, 2) * a(1, 0) * a(2, 1) -
           a(0, 2) * a(1, 1) * a(2, 0) - a(0, 0) * a(1, 2) * a(2, 1) - a(0, 1) * a(1, 0) * a(2, 2);
}

// The nodes the elements touch, but 0, ascending.
void find_nodes(node_network& n)
{
    n.nodes.clear();
    for (const node_element& e : n.elements)
        for (int node : {e.a, e.b})
            if (node != 0 && std::find(n.nodes.begin(), n.nodes.end(), node) == n.nodes.end())
                n.nodes.push_back(node);
    std::sort(n.nodes.begin(), n.nodes.end());
}

int element_numbered(const node_network& n, int number)
{
    for (std::size_t k = 0; k < n.elements.size(); ++k)
        if (n.elements[k].number == number)
            return int(k);
    return -1;
}

}  // namespace

std::vector<bool> fixed_nodes(const node_network& n)
{
    std::vector<bool> fixed(n.nodes.size(), false);
    for (bool grew = true; grew;) {
        grew = false;
        for (const node_element& e : n.elements) {
            if (e.kind != branch_kind::voltage_source)
                continue;
            const int a = node_index(n, e.a), b = node_index(n, e.b);
            const bool a_known = a < 0 || fixed[std::size_t(a)], b_known = b < 0 || fixed[std::size_t(b)];
            if (a_known != b_known) {
                fixed[std::size_t(a_known ? b : a)] = true;
                grew = true;
            }
        }
    }
    return fixed;
}

cramer_values cramer(const node_network& n, const node_solution& s)
{
    cramer_values c;
    const std::vector<bool> fixed = fixed_nodes(n);
    for (const node_element& e : n.elements) {
        const int a = node_index(n, e.a), b = node_index(n, e.b);
        if (e.kind == branch_kind::voltage_source && ((a >= 0 && !fixed[std::size_t(a)]) ||
                                                      (b >= 0 && !fixed[std::size_t(b)])))
            return c;
    }
    for (std::size_t i = 0; i < fixed.size(); ++i)
        if (!fixed[i])
            c.unknown.push_back(int(i));
    const int size = int(c.unknown.size());
    if (size < 2 || size > 3)
        return c;
    c.applies = true;
    std::vector<wide_complex> m, right(std::size_t(size), wide_complex{});
    for (int r = 0; r < size; ++r) {
        const int i = c.unknown[std::size_t(r)];
        for (int j : c.unknown)
            m.push_back(widened(s.system.at(i, j)));
        wide_complex b = widened(s.system.b[std::size_t(i)]);
        for (std::size_t j = 0; j < fixed.size(); ++j)
            if (fixed[j])
                b = b - widened(s.system.at(i, int(j))) * widened(s.full.x[j]);
        right[std::size_t(r)] = b;
    }
    c.det = stored(determinant(m, size));
    for (int k = 0; k < size; ++k) {
        std::vector<wide_complex> replaced = m;
        for (int i = 0; i < size; ++i)
            replaced[std::size_t(i * size + k)] = right[std::size_t(i)];
        c.det_k.push_back(stored(determinant(replaced, size)));
    }
    return c;
}

norton_form norton_converted(const node_network& n, const node_solution& s)
{
    norton_form f;
    node_network& c = f.network;
    c.f = n.f;
    std::vector<bool> taken(n.elements.size(), false);
    std::vector<node_element> added;
    struct origin {
        int source, series;
        bool turned;
    };
    std::vector<origin> origins;
    for (std::size_t k = 0; k < n.elements.size(); ++k) {
        const node_element& e = n.elements[k];
        if (e.kind != branch_kind::voltage_source)
            continue;
        for (int inner : {e.a, e.b}) {
            if (inner == 0 || (n.thevenin.asked && (inner == n.thevenin.a || inner == n.thevenin.b)))
                continue;
            int series = -1, count = 0;
            for (std::size_t m = 0; m < n.elements.size(); ++m)
                if (n.elements[m].a == inner || n.elements[m].b == inner) {
                    ++count;
                    if (m != k)
                        series = int(m);
                }
            if (count != 2 || n.elements[std::size_t(series)].kind != branch_kind::passive ||
                taken[std::size_t(series)])
                continue;
            const node_element& z = n.elements[std::size_t(series)];
            const int p = e.a == inner ? e.b : e.a, q = z.a == inner ? z.b : z.a;
            if (p == q)
                continue;
            node_element moved = z;
            (z.a == inner ? moved.a : moved.b) = p;
            node_element source;
            source.kind = branch_kind::current_source;
            source.number = e.number;
            source.a = p;
            source.b = q;
            // E_k Y_m, or -E_k Y_m where the inner node is E_k's -.
            const complex_value E_k = e.a == inner ? e.value : complex_value{-e.value.re, -e.value.im};
            source.value = stored(widened(E_k) * widened(s.Y[series]));
            taken[k] = taken[std::size_t(series)] = true;
            added.push_back(moved);
            added.push_back(source);
            origins.push_back({int(k), series, e.a != inner});
            break;
        }
    }
    if (added.empty())
        return f;
    f.exists = true;
    for (std::size_t k = 0; k < n.elements.size(); ++k)
        if (!taken[k])
            c.elements.push_back(n.elements[k]);
    c.elements.insert(c.elements.end(), added.begin(), added.end());
    std::sort(c.elements.begin(), c.elements.end(),
              [](const node_element& x, const node_element& y) { return x.number < y.number; });
    for (const node_element& e : c.elements) {
        int source = -1, series = -1;
        bool turned = false;
        for (const origin& o : origins)
            if (e.kind == branch_kind::current_source && n.elements[std::size_t(o.source)].number == e.number) {
                source = o.source;
                series = o.series;
                turned = o.turned;
            }
        f.source.push_back(source);
        f.series.push_back(series);
        f.turned.push_back(turned);
    }
    find_nodes(c);
    solve_nodes(c, f.solution);
    f.cramer = cramer(c, f.solution);
    return f;
}

bool altered_thevenin_impedance(const node_network& n, int k, complex_value& Z_th)
{
    if (!n.thevenin.asked)
        return false;
    node_network a = n;
    a.superposition = false;
    node_element& e = a.elements[std::size_t(k)];
    if (e.kind == branch_kind::voltage_source)
        a.elements.erase(a.elements.begin() + k);
    else if (e.kind == branch_kind::current_source) {
        e.kind = branch_kind::voltage_source;  // a short: 0 V
        e.value = {};
        e.modulus = e.angle = 0;
    }
    else
        return false;
    if (n.thevenin.element >= 0)
        a.thevenin.element = element_numbered(a, n.elements[std::size_t(n.thevenin.element)].number);
    find_nodes(a);
    // A terminal no element touches any more, or a node left without a
    // path to node 0: no Z_th.
    for (int t : {a.thevenin.a, a.thevenin.b})
        if (t != 0 && node_index(a, t) < 0)
            return false;
    node_solution s;
    solve_nodes(a, s);
    Z_th = s.thevenin.Z_th;
    return s.thevenin.zero_pivot < 0 && std::isfinite(Z_th.re) && std::isfinite(Z_th.im);
}
