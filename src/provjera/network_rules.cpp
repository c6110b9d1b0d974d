// The rules for any network: each row an instance of a rule the exercise
// uses (routes.cpp, slips.cpp), its operands taken from the network's tree:
// a step's parts, a pair's branches and its current, an element's value
// and f. A row that does not fit the node (a series rule on a pair, a
// capacitor's rule on an inductor) does not apply.

#include "network_checks.h"
#include "slip_names.h"

namespace {

using kind = check_kind;

const network_node& node_of(const network_operands& o, const network_check& q)
{
    return o.tree->nodes[q.node];
}

bool is_element(const network_operands& o, const network_check& q, element_kind e)
{
    return node_of(o, q).kind == node_kind::element && node_of(o, q).element == e;
}

// A pair's branches, when node is a pair and both are known.
bool branches(const network_operands& o, int node, exact_complex& A, exact_complex& B)
{
    const network_node& n = o.tree->nodes[node];
    if (n.kind != node_kind::parallel || !o.Z_known[n.parts[0]] || !o.Z_known[n.parts[1]])
        return false;
    A = o.Z[n.parts[0]];
    B = o.Z[n.parts[1]];
    return true;
}

// The sum of a series step's parts, when every one is known.
bool series_sum(const network_operands& o, int node, exact_complex& sum)
{
    const network_node& n = o.tree->nodes[node];
    if (n.kind != node_kind::series)
        return false;
    sum = {exact_integer(0), exact_integer(0)};
    for (int part : n.parts) {
        if (!o.Z_known[part])
            return false;
        sum = sum + o.Z[part];
    }
    return true;
}

// omega = 2 pi f, and the element's own value.
exact_number omega(const network_operands& o)
{
    return exact_integer(2) * exact_pi() * o.f;
}

// The branch of a pair whose current check q is: its own node, or, for a
// part of a series step, the step it carries the current of (I5 is the
// current of the branch Z5 + Z23). The pair, its current, this branch's
// and the other's impedance, and whether this is the second branch.
struct branch_of_pair {
    int pair = -1, node = -1;
    exact_complex I, own, other;
    bool second = false;
};

bool branch(const network_operands& o, const network_check& q, branch_of_pair& b)
{
    int node = q.node;
    if (o.parent[node] >= 0 && o.tree->nodes[o.parent[node]].kind == node_kind::series)
        node = current_node(o, o.parent[node]);
    const int pair = o.parent[node];
    if (pair < 0 || o.tree->nodes[pair].kind != node_kind::parallel)
        return false;
    const network_node& p = o.tree->nodes[pair];
    const int current = current_node(o, pair);
    b.second = p.parts[1] == node;
    const int other = p.parts[b.second ? 0 : 1];
    if (!o.I_known[current] || !o.Z_known[node] || !o.Z_known[other])
        return false;
    b.pair = pair;
    b.node = node;
    b.I = o.I[current];
    b.own = o.Z[node];
    b.other = o.Z[other];
    return true;
}

int top_of(const network_operands& o)
{
    return int(o.tree->nodes.size()) - 1;
}

// Whether check q's current is the source's: q is the whole network, or a
// part of its series step (through parentheses too).
bool carries_the_source_current(const network_operands& o, const network_check& q)
{
    if (q.node == top_of(o))
        return true;
    const int step = o.parent[q.node];
    return step >= 0 && o.tree->nodes[step].kind == node_kind::series && current_node(o, step) == top_of(o);
}

// The source's current's slips, for I and for a part of the whole
// network's series step alike: |U| over the modulus of Zekv, part by part,
// the conjugate.
bool source_by_modulus(const network_operands& o, const network_check& q, candidate& c)
{
    const int top = top_of(o);
    if (!carries_the_source_current(o, q) || !o.Z_known[top])
        return false;
    const exact_number m2 = squared_modulus(o.Z[top]);
    if (sign(m2) == 0)
        return false;
    root(c, squared_modulus(o.source) / m2);
    c.part[1] = part_value();
    return true;
}

bool source_by_parts(const network_operands& o, const network_check& q, candidate& c)
{
    return carries_the_source_current(o, q) && o.Z_known[top_of(o)] && parts_quotient(c, o.source, o.Z[top_of(o)]);
}

bool source_conjugated(const network_operands& o, const network_check& q, candidate& c);

bool known_current(const network_operands& o, const network_check& q)
{
    return o.I_known[q.node] && o.Z_known[q.node];
}

exact_complex power(const exact_complex& U, const exact_complex& I)
{
    return U * conjugate(I);
}

// The voltage on the branch node of pair, by the loop through the source:
// the source less the voltages of the top series step's other parts, when
// the pair is one of its parts and they are elements.
bool voltage_by_the_loop(const network_operands& o, int pair, exact_complex& U)
{
    const int top = int(o.tree->nodes.size()) - 1;
    if (o.parent[pair] != top || o.tree->nodes[top].kind != node_kind::series)
        return false;
    U = o.source;
    for (int part : o.tree->nodes[top].parts) {
        if (part == pair)
            continue;
        if (o.tree->nodes[part].kind != node_kind::element || !o.U_known[part])
            return false;
        U = U - o.U[part];
    }
    return true;
}

using namespace slip_name;

bool source_conjugated(const network_operands& o, const network_check& q, candidate& c)
{
    return carries_the_source_current(o, q) && o.Z_known[top_of(o)] &&
           conjugate_quotient(c, o.source, o.Z[top_of(o)]);
}

}  // namespace

const network_rule network_routes[] = {
    // An element's impedance from its value and f: R + 0i, 0 + 2 pi f L i,
    // 0 - 1/(2 pi f C) i.
    {kind::element_impedance, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         return is_element(o, q, element_kind::resistor) &&
                complex_number(c, {o.amount[q.node], exact_integer(0)});
     }},
    {kind::element_impedance, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         return is_element(o, q, element_kind::inductor) &&
                complex_number(c, {exact_integer(0), omega(o) * o.amount[q.node]});
     }},
    {kind::element_impedance, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         return is_element(o, q, element_kind::capacitor) &&
                complex_number(c, {exact_integer(0), exact_integer(-1) / (omega(o) * o.amount[q.node])});
     }},

    // A step from its parts: their sum; a pair's product over their sum.
    {kind::step_impedance, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         exact_complex sum;
         return series_sum(o, q.node, sum) && complex_number(c, sum);
     }},
    {kind::step_impedance, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         exact_complex A, B;
         return branches(o, q.node, A, B) && complex_quotient(c, A * B, A + B);
     }},

    // The source's current: U / Zekv.
    {kind::source_current, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         return o.Z_known[q.node] && complex_quotient(c, o.source, o.Z[q.node]);
     }},

    // A branch of a pair: the divider, the pair's current times the other
    // branch over the sum; the second branch also as the pair's current
    // less the first's.
    {kind::current, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         branch_of_pair b;
         return branch(o, q, b) && complex_quotient(c, b.I * b.other, b.own + b.other);
     }},
    {kind::current, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         branch_of_pair b;
         if (!branch(o, q, b) || !b.second)
             return false;
         const int first = o.tree->nodes[b.pair].parts[0];
         return o.I_known[first] && complex_number(c, b.I - o.I[first]);
     }},
    // A part of the whole network's series step carries the source's
    // current: U / Zekv.
    {kind::current, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         return carries_the_source_current(o, q) && o.Z_known[top_of(o)] &&
                complex_quotient(c, o.source, o.Z[top_of(o)]);
     }},
    // A part of a series step carries the step's current (unless that is
    // this very element's value standing for it).
    {kind::current, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         const int step = o.parent[q.node];
         if (step < 0 || o.tree->nodes[step].kind != node_kind::series)
             return false;
         const int current = current_node(o, step);
         return o.I_known[current] && o.I_from[current] != q.node && complex_number(c, o.I[current]);
     }},
    // An effective value: the modulus of its current.
    {kind::effective, nullptr,
     [](const network_operands& o, const network_check&, candidate& c) {
         return o.X_known && root(c, squared_modulus(o.X));
     }},

    // The voltages: Z_k I_k; the other branch's when the two elements are
    // alone a pair's branches; the pair's Z I when k alone is a branch; the
    // source less the other elements of the top series step.
    {kind::voltage, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         return known_current(o, q) && complex_number(c, o.Z[q.node] * o.I[q.node]);
     }},
    {kind::voltage, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         const int pair = o.parent[q.node];
         if (pair < 0 || o.tree->nodes[pair].kind != node_kind::parallel)
             return false;
         const network_node& p = o.tree->nodes[pair];
         const int other = p.parts[p.parts[0] == q.node ? 1 : 0];
         return o.tree->nodes[other].kind == node_kind::element && o.U_known[other] &&
                complex_number(c, o.U[other]);
     }},
    {kind::voltage, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         const int pair = o.parent[q.node];
         if (pair < 0 || o.tree->nodes[pair].kind != node_kind::parallel)
             return false;
         const int current = current_node(o, pair);
         return o.Z_known[pair] && o.I_known[current] && complex_number(c, o.Z[pair] * o.I[current]);
     }},
    {kind::voltage, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         const int pair = o.parent[q.node];
         exact_complex U;
         return pair >= 0 && o.tree->nodes[pair].kind == node_kind::parallel && voltage_by_the_loop(o, pair, U) &&
                complex_number(c, U);
     }},

    // The powers: P_k + Q_k i = U_k conj(I_k), or I_k^2 R_k and I_k^2 X_k
    // as the program computes them; the source's U conj(I).
    {kind::element_P, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         return o.U_known[q.node] && o.I_known[q.node] && scalar(c, power(o.U[q.node], o.I[q.node]).re);
     }},
    {kind::element_P, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         return known_current(o, q) && scalar(c, o.Z[q.node].re * squared_modulus(o.I[q.node]));
     }},
    {kind::element_Q, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         return o.U_known[q.node] && o.I_known[q.node] && scalar(c, power(o.U[q.node], o.I[q.node]).im);
     }},
    {kind::element_Q, nullptr,
     [](const network_operands& o, const network_check& q, candidate& c) {
         return known_current(o, q) && scalar(c, o.Z[q.node].im * squared_modulus(o.I[q.node]));
     }},
    {kind::source_P, nullptr,
     [](const network_operands& o, const network_check&, candidate& c) {
         const int top = int(o.tree->nodes.size()) - 1;
         return o.I_known[top] && scalar(c, power(o.source, o.I[top]).re);
     }},
    {kind::source_Q, nullptr,
     [](const network_operands& o, const network_check&, candidate& c) {
         const int top = int(o.tree->nodes.size()) - 1;
         return o.I_known[top] && scalar(c, power(o.source, o.I[top]).im);
     }},
    {kind::apparent, nullptr,  // sqrt(P^2 + Q^2)
     [](const network_operands& o, const network_check&, candidate& c) {
         return o.P_known && o.Q_known && root(c, o.P * o.P + o.Q * o.Q);
     }},
    {kind::power_factor, nullptr,  // P / S
     [](const network_operands& o, const network_check&, candidate& c) {
         return o.P_known && o.S_known && scalar_quotient(c, o.P, o.S);
     }},

    // A polar form: the modulus and the angle of the rectangular value.
    {kind::polar, nullptr,
     [](const network_operands& o, const network_check&, candidate& c) { return o.X_known && polar(c, o.X); }},
};

const int network_route_count = sizeof network_routes / sizeof network_routes[0];

const network_rule network_slips[] = {
    // Reactances: 2 pi left out, the capacitor's sign, omega C for its
    // reciprocal.
    {kind::element_impedance, without_two_pi,
     [](const network_operands& o, const network_check& q, candidate& c) {
         if (is_element(o, q, element_kind::inductor))
             return complex_number(c, {exact_integer(0), o.f * o.amount[q.node]});
         return is_element(o, q, element_kind::capacitor) &&
                complex_number(c, {exact_integer(0), exact_integer(-1) / (o.f * o.amount[q.node])});
     }},
    {kind::element_impedance, capacitor_positive,
     [](const network_operands& o, const network_check& q, candidate& c) {
         return is_element(o, q, element_kind::capacitor) &&
                complex_number(c, {exact_integer(0), exact_integer(1) / (omega(o) * o.amount[q.node])});
     }},
    {kind::element_impedance, omega_C,
     [](const network_operands& o, const network_check& q, candidate& c) {
         return is_element(o, q, element_kind::capacitor) &&
                complex_number(c, {exact_integer(0), exact_integer(-1) * omega(o) * o.amount[q.node]});
     }},

    // Steps: a pair taken in series, two parts in series taken in
    // parallel, a quotient part by part, the conjugate.
    {kind::step_impedance, series,
     [](const network_operands& o, const network_check& q, candidate& c) {
         exact_complex A, B;
         return branches(o, q.node, A, B) && complex_number(c, A + B);
     }},
    {kind::step_impedance, parallel,
     [](const network_operands& o, const network_check& q, candidate& c) {
         const network_node& n = node_of(o, q);
         if (n.kind != node_kind::series || n.parts.size() != 2 || !o.Z_known[n.parts[0]] || !o.Z_known[n.parts[1]])
             return false;
         const exact_complex A = o.Z[n.parts[0]], B = o.Z[n.parts[1]];
         return complex_quotient(c, A * B, A + B);
     }},
    {kind::step_impedance, by_parts,
     [](const network_operands& o, const network_check& q, candidate& c) {
         exact_complex A, B;
         return branches(o, q.node, A, B) && parts_quotient(c, A * B, A + B);
     }},
    {kind::step_impedance, conjugated,
     [](const network_operands& o, const network_check& q, candidate& c) {
         exact_complex A, B, sum;
         if (branches(o, q.node, A, B))
             return conjugate_quotient(c, A * B, A + B);
         return series_sum(o, q.node, sum) && complex_number(c, conjugate(sum));
     }},

    // The source's current, and a part's of the whole network's series
    // step: |U| over the modulus of Zekv, part by part, the conjugate.
    {kind::source_current, by_modulus, source_by_modulus},
    {kind::source_current, by_parts, source_by_parts},
    {kind::source_current, conjugated, source_conjugated},
    {kind::current, by_modulus, source_by_modulus},
    {kind::current, by_parts, source_by_parts},
    {kind::current, conjugated, source_conjugated},

    // A branch: its own impedance above the line, part by part, the
    // conjugate.
    {kind::current, swapped_branches,
     [](const network_operands& o, const network_check& q, candidate& c) {
         branch_of_pair b;
         return branch(o, q, b) && complex_quotient(c, b.I * b.own, b.own + b.other);
     }},
    {kind::current, by_parts,
     [](const network_operands& o, const network_check& q, candidate& c) {
         branch_of_pair b;
         return branch(o, q, b) && parts_quotient(c, b.I * b.other, b.own + b.other);
     }},
    {kind::current, conjugated,
     [](const network_operands& o, const network_check& q, candidate& c) {
         branch_of_pair b;
         return branch(o, q, b) && conjugate_quotient(c, b.I * b.other, b.own + b.other);
     }},

    // A voltage: the conjugate.
    {kind::voltage, conjugated,
     [](const network_operands& o, const network_check& q, candidate& c) {
         return known_current(o, q) && complex_number(c, conjugate(o.Z[q.node] * o.I[q.node]));
     }},

    // The powers: U I without the conjugate of I.
    {kind::element_P, no_conjugate,
     [](const network_operands& o, const network_check& q, candidate& c) {
         return o.U_known[q.node] && o.I_known[q.node] && scalar(c, (o.U[q.node] * o.I[q.node]).re);
     }},
    {kind::element_Q, no_conjugate,
     [](const network_operands& o, const network_check& q, candidate& c) {
         return o.U_known[q.node] && o.I_known[q.node] && scalar(c, (o.U[q.node] * o.I[q.node]).im);
     }},
    {kind::source_Q, no_conjugate,
     [](const network_operands& o, const network_check&, candidate& c) {
         const int top = int(o.tree->nodes.size()) - 1;
         return o.I_known[top] && scalar(c, (o.source * o.I[top]).im);
     }},
    {kind::apparent, sum_of_parts,
     [](const network_operands& o, const network_check&, candidate& c) {
         return o.P_known && o.Q_known && scalar(c, o.P + o.Q);
     }},
    {kind::apparent, no_root,
     [](const network_operands& o, const network_check&, candidate& c) {
         return o.P_known && o.Q_known && scalar(c, o.P * o.P + o.Q * o.Q);
     }},
    // An effective value's and a polar form's: value_slips.cpp.
};

const int network_slip_count = sizeof network_slips / sizeof network_slips[0];
