#include <cmath>
#include <limits>

#include "node_solution.h"
#include "tree_solution.h"

namespace {

using E = Extended;

// What one solve of the network keeps: which sources drive it, which
// passive element is left out, and, for Z_th, 1 A driven into node a and
// out of node b in place of every source.
struct solve_setting {
    std::vector<bool> source_on;  // by element
    int removed = -1;
    bool test_current = false;
    int into = 0, out_of = 0;
};

bool nonzero(complex_value z)
{
    return z.re != 0 || z.im != 0;  // a NaN is nonzero
}

complex_value negated(complex_value z)
{
    return {-z.re, -z.im};
}

// A sum of complex terms from the left, one formula per part: the first
// term as it is (its zero's sign kept), each next one added.
struct running_sum {
    E re = E(0.0f), im = E(0.0f);
    bool started = false;
    void add(complex_value z)
    {
        if (!started) {
            re = E(z.re);
            im = E(z.im);
            started = true;
        } else {
            re = re + E(z.re);
            im = im + E(z.im);
        }
    }
    // The Ic sums: a term driven out is subtracted, and negated exactly when
    // it comes first.
    void subtract(complex_value z)
    {
        if (!started) {
            re = E(-z.re);
            im = E(-z.im);
            started = true;
        } else {
            re = re - E(z.re);
            im = im - E(z.im);
        }
    }
    complex_value stored() const { return started ? complex_value{Real(re), Real(im)} : complex_value{}; }
};

// V_a - V_b; a term at node 0 left out, V_b's negation exact.
complex_value difference(const node_network& n, const std::vector<complex_value>& x, int a, int b)
{
    const int i = node_index(n, a), j = node_index(n, b);
    if (j < 0)
        return x[i];
    if (i < 0)
        return negated(x[j]);
    return {Real(E(x[i].re) - E(x[j].re)), Real(E(x[i].im) - E(x[j].im))};
}

// The equations by inspection: a row for each node but 0, then one for
// each voltage source.
node_system inspection_system(const node_network& n, const std::vector<complex_value>& Y, const solve_setting& set)
{
    node_system sys;
    sys.size = unknown_count(n);
    sys.a.assign(std::size_t(sys.size) * sys.size, {});
    sys.b.assign(sys.size, {});
    const int nodes = int(n.nodes.size());

    // Row by row, each entry's terms in ascending element number, since the
    // elements are in that order.
    std::vector<running_sum> row(nodes);
    for (int i = 0; i < nodes; ++i) {
        const int node = n.nodes[i];
        for (running_sum& r : row)
            r = running_sum();
        running_sum Ic;
        for (std::size_t k = 0; k < n.elements.size(); ++k) {
            const node_element& e = n.elements[k];
            if (e.a != node && e.b != node)
                continue;
            const int other = node_index(n, e.a == node ? e.b : e.a);
            if (e.kind == branch_kind::passive && int(k) != set.removed) {
                row[i].add(Y[k]);
                if (other >= 0)
                    row[other].add(Y[k]);
            } else if (e.kind == branch_kind::current_source && set.source_on[k] && !set.test_current) {
                if (e.b == node)
                    Ic.add(e.value);
                else
                    Ic.subtract(e.value);
            }
        }
        // An entry with no element stays +0 +0, not negated.
        for (int j = 0; j < nodes; ++j)
            sys.at(i, j) = j == i || !row[j].started ? row[j].stored() : negated(row[j].stored());
        sys.b[i] = Ic.stored();
    }
    if (set.test_current) {
        if (set.into != 0)
            sys.b[node_index(n, set.into)] = {1.0f, 0.0f};
        if (set.out_of != 0)
            sys.b[node_index(n, set.out_of)] = {-1.0f, 0.0f};
    }

    int m = nodes;
    for (std::size_t k = 0; k < n.elements.size(); ++k) {
        const node_element& e = n.elements[k];
        if (e.kind != branch_kind::voltage_source)
            continue;
        const int plus = node_index(n, e.a), minus = node_index(n, e.b);
        if (plus >= 0) {
            sys.at(plus, m) = {-1.0f, 0.0f};
            sys.at(m, plus) = {1.0f, 0.0f};
        }
        if (minus >= 0) {
            sys.at(minus, m) = {1.0f, 0.0f};
            sys.at(m, minus) = {-1.0f, 0.0f};
        }
        sys.b[m] = set.source_on[k] && !set.test_current ? e.value : complex_value{};
        ++m;
    }
    return sys;
}

// Whether D(d) beats the pivot so far: compared as Extended values, a NaN
// below every number. By the sign of their difference, which both the
// hardware and the software format have: two sums of squares of floats
// that differ differ by far more than double's smallest value, and inf -
// inf is NaN, no win.
bool larger(E d, E best)
{
    if (std::isnan(double(d)))
        return false;
    return std::isnan(double(best)) || double(d - best) > 0;
}

// Row i's entry a_ij less l a_cj, one formula per part.
complex_value eliminated(complex_value a, complex_value l, complex_value p)
{
    return {Real((E(a.re) - E(l.re) * E(p.re)) + E(l.im) * E(p.im)),
            Real((E(a.im) - E(l.re) * E(p.im)) - E(l.im) * E(p.re))};
}

// The pivot of column c: the row r >= c with the largest D(a_rc), the
// lowest on a tie.
int pivot_row(const node_system& sys, int c)
{
    int pivot = c;
    E best = squared_magnitude(sys.at(c, c));
    for (int r = c + 1; r < sys.size; ++r) {
        const E d = squared_magnitude(sys.at(r, c));
        if (larger(d, best)) {
            best = d;
            pivot = r;
        }
    }
    return pivot;
}

void swap_rows(node_system& sys, int r, int c)
{
    for (int j = 0; j < sys.size; ++j)
        std::swap(sys.at(c, j), sys.at(r, j));
    std::swap(sys.b[c], sys.b[r]);
}

// One elimination step: column c cleared below its pivot, in every row
// where it is not zero already.
void eliminate_column(node_system& sys, int c)
{
    const complex_value p = sys.at(c, c);
    for (int i = c + 1; i < sys.size; ++i) {
        if (!nonzero(sys.at(i, c)))
            continue;
        const complex_value l = quotient(sys.at(i, c), p);
        for (int j = c + 1; j < sys.size; ++j)
            sys.at(i, j) = eliminated(sys.at(i, j), l, sys.at(c, j));
        sys.b[i] = eliminated(sys.b[i], l, sys.b[c]);
    }
}

// From the last unknown up: N_i = b_i less each a_ij x_j, then N_i / a_ii.
std::vector<complex_value> back_substituted(const node_system& sys)
{
    std::vector<complex_value> x(sys.size);
    for (int i = sys.size - 1; i >= 0; --i) {
        E re = E(sys.b[i].re), im = E(sys.b[i].im);
        for (int j = i + 1; j < sys.size; ++j) {
            const complex_value a = sys.at(i, j);
            if (!nonzero(a))
                continue;
            re = (re - E(a.re) * E(x[j].re)) + E(a.im) * E(x[j].im);
            im = (im - E(a.re) * E(x[j].im)) - E(a.im) * E(x[j].re);
        }
        x[i] = quotient({Real(re), Real(im)}, sys.at(i, i));
    }
    return x;
}

// Gaussian elimination with partial pivoting, then back substitution;
// zero_pivot is the first column whose pivot was exactly 0, -1 for none.
std::vector<complex_value> solved(node_system sys, int& zero_pivot)
{
    zero_pivot = -1;
    for (int c = 0; c < sys.size; ++c) {
        const int r = pivot_row(sys, c);
        if (r != c)
            swap_rows(sys, r, c);
        const complex_value p = sys.at(c, c);
        if (p.re == 0 && p.im == 0 && zero_pivot < 0)
            zero_pivot = c;
        eliminate_column(sys, c);
    }
    return back_substituted(sys);
}

// One solve: the unknowns and, unless only the terminals matter, every
// element's current and voltage.
node_state solve_once(const node_network& n, const node_solution& s, const solve_setting& set, bool elements)
{
    node_state st;
    st.x = solved(inspection_system(n, s.Y, set), st.zero_pivot);
    if (!elements)
        return st;
    const std::size_t count = n.elements.size();
    st.I.assign(count, {});
    st.U.assign(count, {});
    int m = int(n.nodes.size());
    for (std::size_t k = 0; k < count; ++k) {
        const node_element& e = n.elements[k];
        switch (e.kind) {
        case branch_kind::passive:
            st.U[k] = difference(n, st.x, e.a, e.b);
            st.I[k] = quotient(st.U[k], s.Z[k]);
            break;
        case branch_kind::current_source:
            st.U[k] = difference(n, st.x, e.a, e.b);
            st.I[k] = set.source_on[k] ? e.value : complex_value{};
            break;
        case branch_kind::voltage_source:
            st.U[k] = set.source_on[k] ? e.value : complex_value{};
            st.I[k] = st.x[m++];
            break;
        }
    }
    return st;
}

void solve_thevenin(const node_network& n, node_solution& s)
{
    const thevenin_request& r = n.thevenin;
    thevenin_solution& th = s.thevenin;
    solve_setting set;
    set.source_on.assign(n.elements.size(), true);
    set.removed = r.element;
    const node_state open = solve_once(n, s, set, false);
    th.U_th = difference(n, open.x, r.a, r.b);

    set.source_on.assign(n.elements.size(), false);
    set.test_current = true;
    set.into = r.a;
    set.out_of = r.b;
    const node_state driven = solve_once(n, s, set, false);
    th.Z_th = difference(n, driven.x, r.a, r.b);
    th.zero_pivot = open.zero_pivot >= 0 ? open.zero_pivot : driven.zero_pivot;

    th.I_N = quotient(th.U_th, th.Z_th);
    if (r.element >= 0) {
        const complex_value Zk = s.Z[r.element];
        const complex_value loop = {Real(E(th.Z_th.re) + E(Zk.re)), Real(E(th.Z_th.im) + E(Zk.im))};
        th.I_load = quotient(th.U_th, loop);
    }
    // The largest power, into the load conj(Z_th): none where R_th <= 0.
    th.has_P_max = th.Z_th.re > 0;
    th.P_max = th.has_P_max ? Real(squared_magnitude(th.U_th) / (E(4.0f) * E(th.Z_th.re)))
                            : std::numeric_limits<Real>::quiet_NaN();
    th.U_th_polar = polar_form(th.U_th);
    th.Z_th_polar = polar_form(th.Z_th);
    th.I_N_polar = polar_form(th.I_N);
    th.I_load_polar = polar_form(th.I_load);
}

void superpose(const node_network& n, node_solution& s)
{
    const std::size_t count = n.elements.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (n.elements[k].kind == branch_kind::passive)
            continue;
        solve_setting set;
        set.source_on.assign(count, false);
        set.source_on[k] = true;
        s.sources.push_back(int(k));
        s.shares.push_back(solve_once(n, s, set, true));
    }
    s.I_sum.assign(count, {});
    s.U_sum.assign(count, {});
    for (std::size_t k = 0; k < count; ++k) {
        running_sum I, U;
        for (const node_state& share : s.shares) {
            I.add(share.I[k]);
            U.add(share.U[k]);
        }
        s.I_sum[k] = I.stored();
        s.U_sum[k] = U.stored();
    }
}

}  // namespace

complex_value passive_impedance(const node_element& e, Real f)
{
    switch (e.passive) {
    case element_kind::impedance:
        return e.value;
    case element_kind::resistor:
        return {e.amount, 0.0f};
    case element_kind::inductor:
        return inductor_impedance(f, e.amount);
    case element_kind::capacitor:
        return capacitor_impedance(f, e.amount);
    }
    return {};
}

complex_value admittance(complex_value Z)
{
    return {Real(E(Z.re) / squared_magnitude(Z)), Real((E(0.0f) - E(Z.im)) / squared_magnitude(Z))};
}

void solve_nodes(const node_network& n, node_solution& s)
{
    const std::size_t count = n.elements.size();
    s = node_solution();
    s.Z.assign(count, {});
    s.Y.assign(count, {});
    for (std::size_t k = 0; k < count; ++k) {
        if (n.elements[k].kind != branch_kind::passive)
            continue;
        s.Z[k] = passive_impedance(n.elements[k], n.f);
        s.Y[k] = admittance(s.Z[k]);
    }

    solve_setting all;
    all.source_on.assign(count, true);
    s.system = inspection_system(n, s.Y, all);
    s.full = solve_once(n, s, all, true);

    s.I_ef.assign(count, 0);
    s.P.assign(count, 0);
    s.Q.assign(count, 0);
    running_sum delivered, absorbed;
    for (std::size_t k = 0; k < count; ++k) {
        const node_element& e = n.elements[k];
        const complex_value I = s.full.I[k], U = s.full.U[k];
        s.I_ef[k] = magnitude(I);
        switch (e.kind) {
        case branch_kind::passive:
            s.P[k] = absorbed_real_power(s.Z[k], I);
            s.Q[k] = absorbed_reactive_power(s.Z[k], I);
            absorbed.add({s.P[k], s.Q[k]});
            break;
        case branch_kind::voltage_source:
            s.P[k] = real_power(U, I);
            s.Q[k] = reactive_power(U, I);
            delivered.add({s.P[k], s.Q[k]});
            break;
        case branch_kind::current_source:
            // What it delivers: its U conj(I) is what it would take.
            s.P[k] = -real_power(U, I);
            s.Q[k] = -reactive_power(U, I);
            delivered.add({s.P[k], s.Q[k]});
            break;
        }
    }
    const complex_value sources = delivered.stored(), passives = absorbed.stored();
    s.P_total = sources.re;
    s.Q_total = sources.im;
    s.P_sum = passives.re;
    s.Q_sum = passives.im;

    s.Z_polar.assign(count, {});
    s.I_polar.assign(count, {});
    s.U_polar.assign(count, {});
    for (std::size_t k = 0; k < count; ++k) {
        if (n.elements[k].kind == branch_kind::passive)
            s.Z_polar[k] = polar_form(s.Z[k]);
        s.I_polar[k] = polar_form(s.full.I[k]);
        s.U_polar[k] = polar_form(s.full.U[k]);
    }
    for (std::size_t i = 0; i < n.nodes.size(); ++i)
        s.V_polar.push_back(polar_form(s.full.x[i]));

    if (n.thevenin.asked)
        solve_thevenin(n, s);
    if (n.superposition)
        superpose(n, s);
}
