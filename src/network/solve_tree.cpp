#include <cmath>

#include "tree_solution.h"

using E = Extended;

// Three floats whose sum is exact. Summed at each call, after the
// floating-point state is set, never before main (Windows starts the x87
// unit at 53 bits).
E extended_pi()
{
    return E(0x1.921fb6p+1f) + E(-0x1.777a5cp-24f) + E(-0x1.ee58p-49f);
}

namespace {

// A series step: the parts' real parts added from left to right in one
// formula, and their imaginary parts.
complex_value series_sum(const tree_solution& s, const std::vector<int>& parts)
{
    E re = E(s.Z[parts[0]].re), im = E(s.Z[parts[0]].im);
    for (std::size_t k = 1; k < parts.size(); ++k) {
        re = re + E(s.Z[parts[k]].re);
        im = im + E(s.Z[parts[k]].im);
    }
    return {Real(re), Real(im)};
}

// A parallel pair A || B: P = A B and S = A + B, each part stored, then
// Z = P / S, each part one quotient over D = |S|^2.
complex_value pair_product(complex_value A, complex_value B)
{
    return {Real(E(A.re) * E(B.re) - E(A.im) * E(B.im)), Real(E(A.re) * E(B.im) + E(A.im) * E(B.re))};
}

complex_value pair_sum(complex_value A, complex_value B)
{
    return {Real(E(A.re) + E(B.re)), Real(E(A.im) + E(B.im))};
}

complex_value pair_impedance(complex_value P, complex_value S)
{
    return {Real((E(P.re) * E(S.re) + E(P.im) * E(S.im)) / squared_magnitude(S)),
            Real((E(S.re) * E(P.im) - E(S.im) * E(P.re)) / squared_magnitude(S))};
}

}  // namespace

complex_value inductor_impedance(Real f, Real L)
{
    return {0.0f, Real(E(2.0f) * extended_pi() * E(f) * E(L))};
}

complex_value capacitor_impedance(Real f, Real C)
{
    return {0.0f, Real(E(-1.0f) / (E(2.0f) * extended_pi() * E(f) * E(C)))};
}

void solve_tree(const network_tree& t, const network_values& v, tree_solution& s)
{
    const std::size_t count = t.nodes.size();
    s.Z.assign(count, {});
    s.P_pair.assign(count, {});
    s.S_pair.assign(count, {});
    s.I.assign(count, {});
    s.U.assign(count, {});
    s.I_ef.assign(count, 0);
    s.P_element.assign(count, 0);
    s.Q_element.assign(count, 0);
    s.Z_polar.assign(count, {});
    s.I_polar.assign(count, {});
    s.U_polar.assign(count, {});

    // The impedances, from the elements up: parts come before their step.
    for (std::size_t k = 0; k < count; ++k) {
        const network_node& n = t.nodes[k];
        if (n.kind == node_kind::element) {
            switch (n.element) {
            case element_kind::impedance:
                s.Z[k] = v.impedance[k];
                break;
            case element_kind::resistor:
                s.Z[k] = {v.amount[k], 0.0f};
                break;
            case element_kind::inductor:
                s.Z[k] = inductor_impedance(v.f, v.amount[k]);
                break;
            case element_kind::capacitor:
                s.Z[k] = capacitor_impedance(v.f, v.amount[k]);
                break;
            }
        } else if (n.kind == node_kind::series) {
            s.Z[k] = series_sum(s, n.parts);
        } else {
            const complex_value A = s.Z[n.parts[0]], B = s.Z[n.parts[1]];
            s.P_pair[k] = pair_product(A, B);
            s.S_pair[k] = pair_sum(A, B);
            s.Z[k] = pair_impedance(s.P_pair[k], s.S_pair[k]);
        }
    }

    // The currents, from the source down: a step's parts come before it,
    // so the reverse order meets every step before its parts.
    const int top = top_node(t);
    s.I[top] = quotient(v.U, s.Z[top]);  // the source's current, U / Zekv
    for (int k = top; k >= 0; --k) {
        const network_node& n = t.nodes[k];
        if (n.kind == node_kind::series) {
            for (int part : n.parts)
                s.I[part] = s.I[k];
        } else if (n.kind == node_kind::parallel) {
            // Each branch carries I * (the other branch) / S.
            s.I[n.parts[0]] = current_divider(s.Z[n.parts[1]], s.S_pair[k], s.I[k]);
            s.I[n.parts[1]] = current_divider(s.Z[n.parts[0]], s.S_pair[k], s.I[k]);
        }
    }
    for (std::size_t k = 0; k < count; ++k)
        s.I_ef[k] = magnitude(s.I[k]);

    // The elements' voltages and powers; the source's power and balance.
    const std::vector<int> elements = elements_by_number(t);
    for (int k : elements) {
        s.U[k] = voltage(s.Z[k], s.I[k]);
        s.P_element[k] = absorbed_real_power(s.Z[k], s.I[k]);
        s.Q_element[k] = absorbed_reactive_power(s.Z[k], s.I[k]);
    }
    s.P = real_power(v.U, s.I[top]);
    s.Q = reactive_power(v.U, s.I[top]);
    s.S_source = magnitude({s.P, s.Q});
    s.cos_fi = Real(E(s.P) / E(s.S_source));
    E P_sum = E(s.P_element[elements[0]]), Q_sum = E(s.Q_element[elements[0]]);
    for (std::size_t k = 1; k < elements.size(); ++k) {
        P_sum = P_sum + E(s.P_element[elements[k]]);
        Q_sum = Q_sum + E(s.Q_element[elements[k]]);
    }
    s.P_sum = Real(P_sum);
    s.Q_sum = Real(Q_sum);

    for (std::size_t k = 0; k < count; ++k) {
        s.Z_polar[k] = polar_form(s.Z[k]);
        s.I_polar[k] = polar_form(s.I[k]);
        if (t.nodes[k].kind == node_kind::element)
            s.U_polar[k] = polar_form(s.U[k]);
    }
}

bool pair_resonates(const tree_solution& s, int node)
{
    return !std::isfinite(s.Z[node].re) || !std::isfinite(s.Z[node].im);
}
