// The rules for a network with nodes, and its judge: each route a way a
// student takes through the node method (the equations by inspection, or
// with voltage sources turned into current sources; a node a voltage
// source fixes; Cramer's rule; the currents from the node voltages), each
// slip one the node method invites, its value computed from the student's
// own earlier values.

#include <cmath>

#include "node_checks.h"
#include "slip_names.h"

namespace {

using kind = node_check_kind;

const exact_complex zero = {exact_integer(0), exact_integer(0)};

// The values the rules read, by check: the student's where given, else
// the program's; unknown where that is no finite number.
struct node_operands {
    const node_program* p = nullptr;
    const std::vector<node_check>* checks = nullptr;
    std::vector<exact_complex> v;
    std::vector<char> known, given;
    // An entry's, a right side's or a determinant's in the network with
    // voltage sources turned into current sources: the student's where
    // given, else that network's own.
    std::vector<exact_complex> converted;
    std::vector<char> converted_known;
    std::vector<int> Z_of, Y_of, I_of, U_of, P_of, Q_of;  // by element, -1 for none
    std::vector<int> V_of, Ic_of;                           // by node index
    std::vector<int> entry_of;                              // by row * nodes + column, row <= column
    std::vector<int> share_I, share_U;                      // by share * elements + element
    std::vector<int> det_of;                                // det, det1, ...
    int U_th = -1, Z_th = -1;
    std::vector<exact_complex> element_value;  // a Z's value and a source's phasor, as stored
    exact_complex X;
    bool X_known = false;
    char X_letter = 'Z';
};

const node_network& network_of(const node_operands& o)
{
    return o.p->network;
}

const node_element& element_of(const node_operands& o, int k)
{
    return network_of(o).elements[std::size_t(k)];
}

int element_count(const node_operands& o)
{
    return int(network_of(o).elements.size());
}

bool operand(const node_operands& o, int check, exact_complex& z)
{
    if (check < 0 || !o.known[std::size_t(check)])
        return false;
    z = o.v[std::size_t(check)];
    return true;
}

bool Z_of(const node_operands& o, int k, exact_complex& z)
{
    const node_element& e = element_of(o, k);
    if (e.kind == branch_kind::passive && e.passive == element_kind::impedance) {
        z = o.element_value[std::size_t(k)];
        return true;
    }
    return operand(o, o.Z_of[std::size_t(k)], z);
}

bool Y_of(const node_operands& o, int k, exact_complex& y)
{
    return operand(o, o.Y_of[std::size_t(k)], y);
}

// A node's voltage by its number; node 0's is 0.
bool V_at(const node_operands& o, int node, exact_complex& v)
{
    if (node == 0) {
        v = zero;
        return true;
    }
    const int i = node_index(network_of(o), node);
    return i >= 0 && operand(o, o.V_of[std::size_t(i)], v);
}

// The two forms a student writes the equations in: 0 by inspection on the
// description's nodes, 1 with the voltage sources turned into current
// sources.
const node_network* form_network(const node_operands& o, int form)
{
    if (form == 0)
        return &o.p->network;
    return o.p->norton.exists ? &o.p->norton.network : nullptr;
}

// The element of the network given with the same number.
int original_element(const node_operands& o, const node_element& e)
{
    for (int k = 0; k < element_count(o); ++k)
        if (element_of(o, k).number == e.number)
            return k;
    return -1;
}

// Entry (i, j) of a form, by node numbers, from the elements' admittances:
// Y_i_i the sum of the Yk at node i, Y_i_j the sum's negation over the
// elements between i and j. left_out: an element (of the network given)
// not counted; plus: the mutual sum not negated; impedances: the Zk summed.
bool entry_sum(const node_operands& o, int form, int i, int j, int left_out, bool plus, bool impedances,
               exact_complex& sum)
{
    const node_network* n = form_network(o, form);
    if (n == nullptr || node_index(*n, i) < 0 || node_index(*n, j) < 0)
        return false;
    sum = zero;
    for (const node_element& e : n->elements) {
        if (e.kind != branch_kind::passive)
            continue;
        const bool counted = i == j ? (e.a == i || e.b == i) : ((e.a == i && e.b == j) || (e.a == j && e.b == i));
        const int k = original_element(o, e);
        if (!counted || k == left_out)
            continue;
        exact_complex y;
        if (!(impedances ? Z_of(o, k, y) : Y_of(o, k, y)))
            return false;
        sum = sum + y;
    }
    if (i != j && !plus)
        sum = zero - sum;
    return true;
}

// The student's entry of a form, by node numbers: the one given, else the
// form's own.
bool entry_operand(const node_operands& o, int form, int i, int j, exact_complex& y)
{
    const node_network& n = network_of(o);
    const int a = node_index(n, i < j ? i : j), b = node_index(n, i < j ? j : i);
    const int check = o.entry_of[std::size_t(a) * n.nodes.size() + std::size_t(b)];
    if (check < 0)
        return entry_sum(o, form, i, j, -1, false, false, y);
    if (form == 0)
        return operand(o, check, y);
    if (!o.converted_known[std::size_t(check)])
        return false;
    y = o.converted[std::size_t(check)];
    return true;
}

bool right_side_operand(const node_operands& o, int form, int node, exact_complex& b)
{
    const int check = o.Ic_of[std::size_t(node_index(network_of(o), node))];
    if (form == 0)
        return operand(o, check, b);
    if (!o.converted_known[std::size_t(check)])
        return false;
    b = o.converted[std::size_t(check)];
    return true;
}

// Ic of a node in a form: the current sources' phasors driven into it less
// those driven out; in the converted network E_k Y_m (or E_k / Z_m) for a
// converted source. turned: an element whose sign is taken the wrong way.
bool right_side_sum(const node_operands& o, int form, int node, bool by_impedance, int turned, exact_complex& sum)
{
    const node_network* n = form_network(o, form);
    if (n == nullptr || node_index(*n, node) < 0)
        return false;
    sum = zero;
    for (std::size_t m = 0; m < n->elements.size(); ++m) {
        const node_element& e = n->elements[m];
        if (e.kind != branch_kind::current_source || (e.a != node && e.b != node))
            continue;
        const int k = original_element(o, e);
        exact_complex value = o.element_value[std::size_t(k)];
        if (form == 1 && o.p->norton.source[m] >= 0) {
            const int series = o.p->norton.series[m];
            exact_complex through;
            if (by_impedance) {
                if (!Z_of(o, series, through) || is_zero(through))
                    return false;
                value = o.element_value[std::size_t(k)] / through;
            } else {
                if (!Y_of(o, series, through))
                    return false;
                value = o.element_value[std::size_t(k)] * through;
            }
            if (o.p->norton.turned[m])
                value = zero - value;
        }
        if (k == turned)
            value = zero - value;
        sum = e.b == node ? sum + value : sum - value;
    }
    return true;
}

// The unknown nodes of a form (by number, ascending) where Cramer's rule
// solves it: one to three, every voltage source fixing its nodes; their
// equations' matrix and right side, a fixed node's term moved across.
struct reduced_system {
    std::vector<int> unknown;
    std::vector<exact_complex> a, b;
};

bool reduce(const node_operands& o, int form, reduced_system& r)
{
    const node_network* n = form_network(o, form);
    if (n == nullptr)
        return false;
    const std::vector<bool> fixed = fixed_nodes(*n);
    for (const node_element& e : n->elements) {
        const int a = node_index(*n, e.a), b = node_index(*n, e.b);
        if (e.kind == branch_kind::voltage_source &&
            ((a >= 0 && !fixed[std::size_t(a)]) || (b >= 0 && !fixed[std::size_t(b)])))
            return false;
    }
    for (std::size_t i = 0; i < fixed.size(); ++i)
        if (!fixed[i])
            r.unknown.push_back(n->nodes[i]);
    if (r.unknown.empty() || r.unknown.size() > 3)
        return false;
    for (int i : r.unknown) {
        exact_complex b;
        if (!right_side_operand(o, form, i, b))
            return false;
        for (std::size_t j = 0; j < fixed.size(); ++j) {
            exact_complex y, v;
            if (!fixed[j])
                continue;
            if (!entry_operand(o, form, i, n->nodes[j], y) || !V_at(o, n->nodes[j], v))
                return false;
            b = b - y * v;
        }
        r.b.push_back(b);
        for (int j : r.unknown) {
            exact_complex y;
            if (!entry_operand(o, form, i, j, y))
                return false;
            r.a.push_back(y);
        }
    }
    return true;
}

// det of the reduced matrix, or with column k (from 1) replaced by the
// right side.
exact_complex determinant(const reduced_system& r, int k)
{
    const int size = int(r.unknown.size());
    const auto a = [&](int i, int j) { return j + 1 == k ? r.b[std::size_t(i)] : r.a[std::size_t(i * size + j)]; };
    if (size == 1)
        return a(0, 0);
    if (size == 2)
        return a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    return a(0, 0) * a(1, 1) * a(2, 2) + a(0, 1) * a(1, 2) * a(2, 0) + a(0, 2) * a(1, 0) * a(2, 1) -
           a(0, 2) * a(1, 1) * a(2, 0) - a(0, 0) * a(1, 2) * a(2, 1) - a(0, 1) * a(1, 0) * a(2, 2);
}

// The determinants a student reads Cramer's rule from: those given where
// the form is the one the names stand for (its unknowns are then the
// names'), else the form's from the entries.
bool determinant_operand(const node_operands& o, int form, const reduced_system& r, int k, exact_complex& d)
{
    const bool named_form = (form == 0) == o.p->cramer.applies;
    const int check = k < int(o.det_of.size()) ? o.det_of[std::size_t(k)] : -1;
    if (named_form && check >= 0 && o.given[std::size_t(check)]) {
        d = o.v[std::size_t(check)];
        return true;
    }
    d = determinant(r, k);
    return true;
}

// The current leaving node through element e: a passive element's and a
// current source's run from a to b; a voltage source's leaves its +.
bool leaving(const node_operands& o, int e, int node, exact_complex& I)
{
    if (!operand(o, o.I_of[std::size_t(e)], I))
        return false;
    const node_element& x = element_of(o, e);
    const bool out = x.kind == branch_kind::voltage_source ? x.b == node : x.a == node;
    if (!out)
        I = zero - I;
    return true;
}

exact_complex power(const exact_complex& U, const exact_complex& I)
{
    return U * conjugate(I);
}

// The element's U and I, as operands.
bool U_and_I(const node_operands& o, int k, exact_complex& U, exact_complex& I)
{
    return operand(o, o.U_of[std::size_t(k)], U) && operand(o, o.I_of[std::size_t(k)], I);
}

// What a source delivers: a voltage source U conj(I), a current source
// -U conj(I), since its U runs from a to b along its current.
exact_complex delivered(const node_element& e, const exact_complex& S)
{
    return e.kind == branch_kind::current_source ? zero - S : S;
}

bool thevenin_operands(const node_operands& o, exact_complex& U, exact_complex& Z)
{
    return operand(o, o.U_th, U) && operand(o, o.Z_th, Z);
}

bool is_kind(const node_operands& o, int k, branch_kind b)
{
    return k >= 0 && element_of(o, k).kind == b;
}

bool is_passive(const node_operands& o, int k, element_kind p)
{
    return is_kind(o, k, branch_kind::passive) && element_of(o, k).passive == p;
}

exact_number omega(const node_operands& o)
{
    return exact_integer(2) * exact_pi() * exact_of(network_of(o).f);
}

exact_number amount(const node_operands& o, int k)
{
    return exact_of(element_of(o, k).amount);
}

// A node voltage from a voltage source at it: V_a = V_b + E, V_b = V_a - E;
// the sign turned for the slip.
bool through_source(const node_operands& o, const node_check& q, int k, bool turned, candidate& c)
{
    if (!is_kind(o, k, branch_kind::voltage_source))
        return false;
    const node_element& e = element_of(o, k);
    const int node = network_of(o).nodes[std::size_t(q.row)];
    if (e.a != node && e.b != node)
        return false;
    exact_complex other, E = o.element_value[std::size_t(k)];
    if (turned)
        E = zero - E;
    if (!V_at(o, e.a == node ? e.b : e.a, other))
        return false;
    return complex_number(c, e.a == node ? other + E : other - E);
}

// V by Cramer's rule in a form: det_k / det.
bool by_cramer(const node_operands& o, const node_check& q, int form, candidate& c)
{
    reduced_system r;
    if (!reduce(o, form, r))
        return false;
    const int node = network_of(o).nodes[std::size_t(q.row)];
    for (std::size_t k = 0; k < r.unknown.size(); ++k) {
        if (r.unknown[k] != node)
            continue;
        exact_complex det, det_k;
        determinant_operand(o, form, r, 0, det);
        determinant_operand(o, form, r, int(k) + 1, det_k);
        return complex_quotient(c, det_k, det);
    }
    return false;
}

// Z_th with a source altered, as the program computes that wrong network.
bool altered(const node_operands& o, int k, branch_kind b, candidate& c)
{
    complex_value Z;
    return is_kind(o, k, b) && altered_thevenin_impedance(network_of(o), k, Z) &&
           complex_number(c, {exact_of(Z.re), exact_of(Z.im)});
}

// A share equal to the whole solution's value: the other sources left on.
bool not_set_to_zero(const node_operands&, complex_value whole, candidate& c)
{
    return std::isfinite(whole.re) && std::isfinite(whole.im) &&
           complex_number(c, {exact_of(whole.re), exact_of(whole.im)});
}

using namespace slip_name;

// A rule: for a check of its kind, the candidate for each variant (a form,
// an element), false where that one does not apply.
struct node_rule {
    node_check_kind kind;
    const char* slip;  // none for a route
    bool (*value)(const node_operands& o, const node_check& q, int variant, candidate& c);
};

// The variants a rule is tried with: both forms, and every element of the
// network given in either.
int variant_count(const node_operands& o)
{
    return 2 * element_count(o);
}

int form_of(const node_operands& o, int variant)
{
    return variant / element_count(o);
}

int element_in(const node_operands& o, int variant)
{
    return variant % element_count(o);
}

bool first(const node_operands& o, int variant)
{
    return variant == 0 && element_count(o) > 0;
}

const node_rule node_routes[] = {
    // An element's impedance: R + 0i, 0 + 2 pi f L i, 0 - 1/(2 pi f C) i.
    {kind::element_impedance, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         if (!first(o, v))
             return false;
         if (is_passive(o, q.element, element_kind::resistor))
             return complex_number(c, {amount(o, q.element), exact_integer(0)});
         if (is_passive(o, q.element, element_kind::inductor))
             return complex_number(c, {exact_integer(0), omega(o) * amount(o, q.element)});
         return is_passive(o, q.element, element_kind::capacitor) &&
                complex_number(c, {exact_integer(0), exact_integer(-1) / (omega(o) * amount(o, q.element))});
     }},
    // Its admittance: 1 / Z.
    {kind::admittance, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex Z;
         return first(o, v) && Z_of(o, q.element, Z) && complex_quotient(c, {exact_integer(1), exact_integer(0)}, Z);
     }},
    // An entry by inspection, in either form: the sum of the admittances
    // at the node, or the negated sum of those between the two nodes.
    {kind::entry, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex y;
         const node_network& n = network_of(o);
         return element_in(o, v) == 0 &&
                entry_sum(o, form_of(o, v), n.nodes[std::size_t(q.row)], n.nodes[std::size_t(q.column)], -1, false,
                          false, y) &&
                complex_number(c, y);
     }},
    // A right side in either form; a converted source's E_k Y_m or E_k / Z_m.
    {kind::right_side, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex b;
         const int node = network_of(o).nodes[std::size_t(q.row)];
         return element_in(o, v) < 2 &&
                right_side_sum(o, form_of(o, v), node, element_in(o, v) == 1, -1, b) && complex_number(c, b);
     }},
    // Cramer's determinants from the student's entries, in either form.
    {kind::determinant, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         reduced_system r;
         return element_in(o, v) == 0 && reduce(o, form_of(o, v), r) && r.unknown.size() >= 2 &&
                q.det <= int(r.unknown.size()) && complex_number(c, determinant(r, q.det));
     }},
    // A node voltage: det_k / det, in either form; or from a voltage
    // source at it, the voltage at its other end and E.
    {kind::node_voltage, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         return element_in(o, v) == 0 && by_cramer(o, q, form_of(o, v), c);
     }},
    {kind::node_voltage, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         return form_of(o, v) == 0 && through_source(o, q, element_in(o, v), false, c);
     }},
    // An element's current: (V_a - V_b) / Z_k, (V_a - V_b) Y_k, U_k / Z_k;
    // a current source's own; a voltage source's by the other currents at
    // its + node, or at its - node where the + is node 0.
    {kind::current, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex a, b, Z;
         const node_element& e = element_of(o, q.element);
         return first(o, v) && e.kind == branch_kind::passive && V_at(o, e.a, a) && V_at(o, e.b, b) &&
                Z_of(o, q.element, Z) && complex_quotient(c, a - b, Z);
     }},
    {kind::current, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex a, b, Y;
         const node_element& e = element_of(o, q.element);
         return first(o, v) && e.kind == branch_kind::passive && V_at(o, e.a, a) && V_at(o, e.b, b) &&
                Y_of(o, q.element, Y) && complex_number(c, (a - b) * Y);
     }},
    {kind::current, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex U, Z;
         return first(o, v) && is_kind(o, q.element, branch_kind::passive) &&
                operand(o, o.U_of[std::size_t(q.element)], U) && Z_of(o, q.element, Z) && complex_quotient(c, U, Z);
     }},
    {kind::current, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         return first(o, v) && is_kind(o, q.element, branch_kind::current_source) &&
                complex_number(c, o.element_value[std::size_t(q.element)]);
     }},
    {kind::current, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         if (!first(o, v) || !is_kind(o, q.element, branch_kind::voltage_source))
             return false;
         const node_element& e = element_of(o, q.element);
         const int node = e.a != 0 ? e.a : e.b;
         exact_complex sum = zero;
         for (int k = 0; k < element_count(o); ++k) {
             const node_element& x = element_of(o, k);
             exact_complex I;
             if (k == q.element || (x.a != node && x.b != node))
                 continue;
             if (!leaving(o, k, node, I))
                 return false;
             sum = sum + I;
         }
         return complex_number(c, node == e.a ? sum : zero - sum);
     }},
    // An effective value: the modulus of its current.
    {kind::effective, nullptr,
     [](const node_operands& o, const node_check&, int v, candidate& c) {
         return first(o, v) && o.X_known && root(c, squared_modulus(o.X));
     }},
    // An element's voltage: V_a - V_b; a passive one's Z_k I_k; a voltage
    // source's E.
    {kind::voltage, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex a, b;
         const node_element& e = element_of(o, q.element);
         return first(o, v) && V_at(o, e.a, a) && V_at(o, e.b, b) && complex_number(c, a - b);
     }},
    {kind::voltage, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex Z, I;
         return first(o, v) && is_kind(o, q.element, branch_kind::passive) && Z_of(o, q.element, Z) &&
                operand(o, o.I_of[std::size_t(q.element)], I) && complex_number(c, Z * I);
     }},
    {kind::voltage, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         return first(o, v) && is_kind(o, q.element, branch_kind::voltage_source) &&
                complex_number(c, o.element_value[std::size_t(q.element)]);
     }},
    // Powers: U conj(I), a current source's what it delivers; a passive
    // element's also |I|^2 R and |I|^2 X.
    {kind::element_P, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex U, I;
         return first(o, v) && U_and_I(o, q.element, U, I) &&
                scalar(c, delivered(element_of(o, q.element), power(U, I)).re);
     }},
    {kind::element_Q, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex U, I;
         return first(o, v) && U_and_I(o, q.element, U, I) &&
                scalar(c, delivered(element_of(o, q.element), power(U, I)).im);
     }},
    {kind::element_P, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex Z, I;
         return first(o, v) && is_kind(o, q.element, branch_kind::passive) && Z_of(o, q.element, Z) &&
                operand(o, o.I_of[std::size_t(q.element)], I) && scalar(c, Z.re * squared_modulus(I));
     }},
    {kind::element_Q, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex Z, I;
         return first(o, v) && is_kind(o, q.element, branch_kind::passive) && Z_of(o, q.element, Z) &&
                operand(o, o.I_of[std::size_t(q.element)], I) && scalar(c, Z.im * squared_modulus(I));
     }},
    // P and Q: the sources' sums.
    {kind::total_P, nullptr,
     [](const node_operands& o, const node_check&, int v, candidate& c) {
         exact_number sum = exact_integer(0);
         for (int k = 0; k < element_count(o); ++k) {
             exact_complex P;
             if (is_kind(o, k, branch_kind::passive))
                 continue;
             if (!operand(o, o.P_of[std::size_t(k)], P))
                 return false;
             sum = sum + P.re;
         }
         return first(o, v) && scalar(c, sum);
     }},
    {kind::total_Q, nullptr,
     [](const node_operands& o, const node_check&, int v, candidate& c) {
         exact_number sum = exact_integer(0);
         for (int k = 0; k < element_count(o); ++k) {
             exact_complex Q;
             if (is_kind(o, k, branch_kind::passive))
                 continue;
             if (!operand(o, o.Q_of[std::size_t(k)], Q))
                 return false;
             sum = sum + Q.re;
         }
         return first(o, v) && scalar(c, sum);
     }},
    // Thevenin's: I_N = U_th / Z_th, the load's U_th / (Z_th + Z_k), P_max
    // = |U_th|^2 / (4 R_th).
    {kind::norton_current, nullptr,
     [](const node_operands& o, const node_check&, int v, candidate& c) {
         exact_complex U, Z;
         return first(o, v) && thevenin_operands(o, U, Z) && complex_quotient(c, U, Z);
     }},
    {kind::load_current, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex U, Z, Zk;
         return first(o, v) && thevenin_operands(o, U, Z) && Z_of(o, q.element, Zk) && complex_quotient(c, U, Z + Zk);
     }},
    {kind::max_power, nullptr,
     [](const node_operands& o, const node_check&, int v, candidate& c) {
         exact_complex U, Z;
         return first(o, v) && thevenin_operands(o, U, Z) && sign(Z.re) > 0 &&
                scalar_quotient(c, squared_modulus(U), exact_integer(4) * Z.re);
     }},
    // A share: a passive element's U / Z or Z I of that share; the sums of
    // the shares.
    {kind::share_current, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex U, Z;
         const int at = q.share * element_count(o) + q.element;
         return first(o, v) && is_kind(o, q.element, branch_kind::passive) &&
                operand(o, o.share_U[std::size_t(at)], U) && Z_of(o, q.element, Z) && complex_quotient(c, U, Z);
     }},
    {kind::share_voltage, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex I, Z;
         const int at = q.share * element_count(o) + q.element;
         return first(o, v) && is_kind(o, q.element, branch_kind::passive) &&
                operand(o, o.share_I[std::size_t(at)], I) && Z_of(o, q.element, Z) && complex_number(c, Z * I);
     }},
    {kind::sum_current, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex sum = zero;
         for (std::size_t j = 0; j < o.p->solution.shares.size(); ++j) {
             exact_complex I;
             if (!operand(o, o.share_I[j * std::size_t(element_count(o)) + std::size_t(q.element)], I))
                 return false;
             sum = sum + I;
         }
         return first(o, v) && complex_number(c, sum);
     }},
    {kind::sum_voltage, nullptr,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex sum = zero;
         for (std::size_t j = 0; j < o.p->solution.shares.size(); ++j) {
             exact_complex U;
             if (!operand(o, o.share_U[j * std::size_t(element_count(o)) + std::size_t(q.element)], U))
                 return false;
             sum = sum + U;
         }
         return first(o, v) && complex_number(c, sum);
     }},
    // A polar form: the modulus and the angle of the rectangular value.
    {kind::polar, nullptr,
     [](const node_operands& o, const node_check&, int v, candidate& c) {
         return first(o, v) && o.X_known && polar(c, o.X);
     }},
};

const node_rule node_slips[] = {
    // Reactances: 2 pi left out, the capacitor's sign, omega C for its
    // reciprocal.
    {kind::element_impedance, without_two_pi,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         const exact_number f = exact_of(network_of(o).f);
         if (!first(o, v))
             return false;
         if (is_passive(o, q.element, element_kind::inductor))
             return complex_number(c, {exact_integer(0), f * amount(o, q.element)});
         return is_passive(o, q.element, element_kind::capacitor) &&
                complex_number(c, {exact_integer(0), exact_integer(-1) / (f * amount(o, q.element))});
     }},
    {kind::element_impedance, capacitor_positive,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         return first(o, v) && is_passive(o, q.element, element_kind::capacitor) &&
                complex_number(c, {exact_integer(0), exact_integer(1) / (omega(o) * amount(o, q.element))});
     }},
    {kind::element_impedance, omega_C,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         return first(o, v) && is_passive(o, q.element, element_kind::capacitor) &&
                complex_number(c, {exact_integer(0), exact_integer(-1) * omega(o) * amount(o, q.element)});
     }},

    // The matrix: a mutual admittance's sum not negated, an element left
    // out of a node's sum, the impedances summed, in either form.
    {kind::entry, mutual_plus,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex y;
         const node_network& n = network_of(o);
         return element_in(o, v) == 0 && q.row != q.column &&
                entry_sum(o, form_of(o, v), n.nodes[std::size_t(q.row)], n.nodes[std::size_t(q.column)], -1, true,
                          false, y) &&
                complex_number(c, y);
     }},
    {kind::entry, element_left_out,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex y;
         const int node = network_of(o).nodes[std::size_t(q.row)], k = element_in(o, v);
         const node_element& e = element_of(o, k);
         return q.row == q.column && e.kind == branch_kind::passive &&
                entry_sum(o, form_of(o, v), node, node, k, false, false, y) && complex_number(c, y);
     }},
    {kind::entry, impedances_added,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex z;
         const int node = network_of(o).nodes[std::size_t(q.row)];
         return element_in(o, v) == 0 && q.row == q.column &&
                entry_sum(o, form_of(o, v), node, node, -1, false, true, z) && complex_number(c, z);
     }},
    // A right side: a current source's direction turned; in the converted
    // network, a voltage source's polarity.
    {kind::right_side, current_source_turned,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex b;
         const int k = element_in(o, v);
         return form_of(o, v) == 0 && is_kind(o, k, branch_kind::current_source) &&
                right_side_sum(o, 0, network_of(o).nodes[std::size_t(q.row)], false, k, b) && complex_number(c, b);
     }},
    {kind::right_side, voltage_source_turned,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex b;
         const int k = element_in(o, v);
         return form_of(o, v) == 0 && is_kind(o, k, branch_kind::voltage_source) &&
                right_side_sum(o, 1, network_of(o).nodes[std::size_t(q.row)], false, k, b) && complex_number(c, b);
     }},
    // A node a voltage source fixes, with E's sign turned.
    {kind::node_voltage, voltage_source_turned,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         return form_of(o, v) == 0 && through_source(o, q, element_in(o, v), true, c);
     }},
    // A current source's current turned; a voltage source's voltage.
    {kind::current, current_source_turned,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         return first(o, v) && is_kind(o, q.element, branch_kind::current_source) &&
                complex_number(c, zero - o.element_value[std::size_t(q.element)]);
     }},
    {kind::voltage, voltage_source_turned,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         return first(o, v) && is_kind(o, q.element, branch_kind::voltage_source) &&
                complex_number(c, zero - o.element_value[std::size_t(q.element)]);
     }},
    // The powers: U I without the conjugate.
    {kind::element_P, no_conjugate,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex U, I;
         return first(o, v) && U_and_I(o, q.element, U, I) &&
                scalar(c, delivered(element_of(o, q.element), U * I).re);
     }},
    {kind::element_Q, no_conjugate,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         exact_complex U, I;
         return first(o, v) && U_and_I(o, q.element, U, I) &&
                scalar(c, delivered(element_of(o, q.element), U * I).im);
     }},
    // Z_th with a voltage source taken out, or a current source shorted.
    {kind::thevenin_Z, source_opened,
     [](const node_operands& o, const node_check&, int v, candidate& c) {
         return form_of(o, v) == 0 && altered(o, element_in(o, v), branch_kind::voltage_source, c);
     }},
    {kind::thevenin_Z, source_shorted,
     [](const node_operands& o, const node_check&, int v, candidate& c) {
         return form_of(o, v) == 0 && altered(o, element_in(o, v), branch_kind::current_source, c);
     }},
    // A share with every source left on: the whole solution's value.
    {kind::share_current, source_left_on,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         return first(o, v) && not_set_to_zero(o, o.p->solution.full.I[std::size_t(q.element)], c);
     }},
    {kind::share_voltage, source_left_on,
     [](const node_operands& o, const node_check& q, int v, candidate& c) {
         return first(o, v) && not_set_to_zero(o, o.p->solution.full.U[std::size_t(q.element)], c);
     }},    // An effective value's and a polar form's: value_slips.cpp.
};

bool finite(complex_value z)
{
    return std::isfinite(z.re) && std::isfinite(z.im);
}

exact_complex exact_complex_of(complex_value z)
{
    return {exact_of(z.re), exact_of(z.im)};
}

// The value of a given result as an operand: a scalar's in the real part.
exact_complex given_value(const student_result& r, quantity_kind parts)
{
    return {exact_of(r.part[0]), parts == quantity_kind::complex_value ? exact_of(r.part[1]) : exact_integer(0)};
}

// The converted network's value of an entry, a right side or a
// determinant, where that network has one.
bool converted_value(const node_program& p, const node_check& q, complex_value& z)
{
    const norton_form& f = p.norton;
    if (!f.exists)
        return false;
    const node_network& n = p.network;
    if (q.kind == kind::entry || q.kind == kind::right_side) {
        const int i = node_index(f.network, n.nodes[std::size_t(q.row)]);
        if (i < 0)
            return false;
        if (q.kind == kind::right_side) {
            z = f.solution.system.b[std::size_t(i)];
            return true;
        }
        const int j = node_index(f.network, n.nodes[std::size_t(q.column)]);
        if (j < 0)
            return false;
        z = f.solution.system.at(i, j);
        return true;
    }
    // Determinants: the converted network's where the names are the
    // inspection's and both apply to as many unknowns.
    if (q.kind != kind::determinant || !p.cramer.applies || !f.cramer.applies ||
        f.cramer.unknown.size() != p.cramer.unknown.size())
        return false;
    z = q.det == 0 ? f.cramer.det : f.cramer.det_k[std::size_t(q.det - 1)];
    return true;
}

node_operands operands_of(const node_work& work, const node_program& p)
{
    node_operands o;
    o.p = &p;
    o.checks = &work.checks;
    const node_network& n = p.network;
    const std::size_t count = work.checks.size(), elements = n.elements.size(), nodes = n.nodes.size();
    o.v.resize(count);
    o.known.assign(count, 0);
    o.given.assign(count, 0);
    o.converted.resize(count);
    o.converted_known.assign(count, 0);
    for (std::vector<int>* by_element : {&o.Z_of, &o.Y_of, &o.I_of, &o.U_of, &o.P_of, &o.Q_of})
        by_element->assign(elements, -1);
    o.V_of.assign(nodes, -1);
    o.Ic_of.assign(nodes, -1);
    o.entry_of.assign(nodes * nodes, -1);
    o.share_I.assign(p.solution.shares.size() * elements, -1);
    o.share_U.assign(p.solution.shares.size() * elements, -1);
    for (const node_element& e : n.elements)
        o.element_value.push_back(exact_complex_of(e.value));
    for (std::size_t k = 0; k < count; ++k) {
        const node_check& q = work.checks[k];
        const student_result& r = work.result[k];
        Real value[2] = {0, 0};
        node_program_values(q, p, value);
        const complex_value program = {value[0], q.parts == quantity_kind::complex_value ? value[1] : Real(0)};
        if (r.given) {
            o.v[k] = given_value(r, q.parts);
            o.known[k] = o.given[k] = 1;
        } else if (finite(program)) {
            o.v[k] = exact_complex_of(program);
            o.known[k] = 1;
        }
        complex_value other;
        if (r.given) {
            o.converted[k] = o.v[k];
            o.converted_known[k] = 1;
        } else if (converted_value(p, q, other) && finite(other)) {
            o.converted[k] = exact_complex_of(other);
            o.converted_known[k] = 1;
        }
        const std::size_t e = std::size_t(q.element);
        switch (q.kind) {
        case kind::element_impedance: o.Z_of[e] = int(k); break;
        case kind::admittance: o.Y_of[e] = int(k); break;
        case kind::entry: o.entry_of[std::size_t(q.row) * nodes + std::size_t(q.column)] = int(k); break;
        case kind::right_side: o.Ic_of[std::size_t(q.row)] = int(k); break;
        case kind::determinant:
            if (o.det_of.size() <= std::size_t(q.det))
                o.det_of.resize(std::size_t(q.det) + 1, -1);
            o.det_of[std::size_t(q.det)] = int(k);
            break;
        case kind::node_voltage: o.V_of[std::size_t(q.row)] = int(k); break;
        case kind::current: o.I_of[e] = int(k); break;
        case kind::voltage: o.U_of[e] = int(k); break;
        case kind::element_P: o.P_of[e] = int(k); break;
        case kind::element_Q: o.Q_of[e] = int(k); break;
        case kind::thevenin_U: o.U_th = int(k); break;
        case kind::thevenin_Z: o.Z_th = int(k); break;
        case kind::share_current: o.share_I[std::size_t(q.share) * elements + e] = int(k); break;
        case kind::share_voltage: o.share_U[std::size_t(q.share) * elements + e] = int(k); break;
        default: break;
        }
    }
    return o;
}

// Within one unit of the last decimal of the program's stored value, or,
// for an entry, a right side or a determinant, of the converted network's.
bool right(const student_result& r, const node_check& q, const node_program& p)
{
    Real value[2] = {0, 0};
    node_program_values(q, p, value);
    bool within = true;
    for (int k = 0; k < part_count(q.parts); ++k)
        within = within && within_program_value(r.part[k], value[k], q.parts == quantity_kind::polar && k == 1);
    complex_value other;
    if (within || !converted_value(p, q, other))
        return within;
    return within_program_value(r.part[0], other.re, false) && within_program_value(r.part[1], other.im, false);
}

// Whether a rule of q's kind gives, for some variant, a value within the
// student's decimals.
bool any_variant(const node_rule& rule, const node_operands& o, const node_check& q, const student_result& r)
{
    if (rule.kind != q.kind)
        return false;
    candidate c;
    for (int v = 0; v < variant_count(o); ++v)
        if (rule.value(o, q, v, c) && candidate_within(r, q.parts, c))
            return true;
    return false;
}

}  // namespace

void judge_node_work(const node_work& work, const node_program& p, network_judgement& j)
{
    const std::size_t count = work.checks.size();
    j.result.assign(count, verdict::not_given);
    j.slip.assign(count, nullptr);
    j.first_wrong = -1;
    node_operands o = operands_of(work, p);
    for (std::size_t k = 0; k < count; ++k) {
        const node_check& q = work.checks[k];
        const student_result& r = work.result[k];
        if (!r.given)
            continue;
        if (q.kind == kind::effective || q.kind == kind::polar) {
            // Thevenin's by what each is: Z_th an impedance, with no peak.
            o.X_letter = q.letter != 'T' ? q.letter : q.det == 1 ? 'Z' : q.det == 0 ? 'U' : 'I';
            o.X_known = q.of >= 0 ? o.known[std::size_t(q.of)] != 0 : true;
            if (q.of >= 0)
                o.X = o.v[std::size_t(q.of)];
            else
                o.X = o.element_value[std::size_t(q.element)];
        }
        if (right(r, q, p)) {
            j.result[k] = verdict::right;
            continue;
        }
        j.result[k] = verdict::wrong;
        for (const node_rule& rule : node_routes)
            if (any_variant(rule, o, q, r)) {
                j.result[k] = verdict::follows;
                break;
            }
        if (j.result[k] == verdict::follows)
            continue;
        for (const node_rule& rule : node_slips)
            if (any_variant(rule, o, q, r)) {
                j.slip[k] = rule.slip;
                break;
            }
        if ((q.kind == kind::effective || q.kind == kind::polar) && o.X_known)
            j.slip[k] = value_slip_of(r, q.parts, q.kind == kind::polar, o.X, o.X_letter);
        if (j.first_wrong < 0)
            j.first_wrong = int(k);
    }
}
