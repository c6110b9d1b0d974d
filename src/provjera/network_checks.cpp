/*
 * Lists a network's checked quantities in computing order, reads the program's value for each, and
 * judges a student's results against them. judge_network_work first builds the operands once
 * through operands_of: the program's values everywhere, replaced by the student's given ones, with
 * an element's given current also standing for its series step's current. Each given result is
 * then right if it matches the program's value within one unit of its last decimal. Otherwise it
 * follows if any route from those operands matches, or is wrong with the first matching slip. The
 * index into work.checks is the same index into work.result and every judgement vector.
 */
#include "network_checks.h"

#include <cmath>

std::vector<network_check> network_checks(const network_tree& t)
{
    std::vector<network_check> checks;
    const std::vector<int> elements = elements_by_number(t);
    const std::vector<named_node> impedances = impedance_entries(t), currents = current_entries(t);
    // Only R, L and C elements get an element_impedance check; an element typed directly as an
    // impedance is skipped.
    for (int k : elements)
        if (t.nodes[k].element != element_kind::impedance)
            checks.push_back({impedance_name(t, k), check_kind::element_impedance, quantity_kind::complex_value, k});
    // The non-element entries are the steps. Zekv is kept even when its node is an element, so a
    // one-element network still has its equivalent impedance checked.
    for (const named_node& e : impedances)
        if (t.nodes[e.node].kind != node_kind::element || e.name == "Zekv")
            checks.push_back({e.name, check_kind::step_impedance, quantity_kind::complex_value, e.node});
    for (const named_node& e : currents)
        checks.push_back({e.name, e.name == "I" ? check_kind::source_current : check_kind::current,
                          quantity_kind::complex_value, e.node});
    for (const named_node& e : currents)
        checks.push_back({e.name + "_ef", check_kind::effective, quantity_kind::scalar, e.node, 'I'});
    for (int k : elements)
        checks.push_back({"U" + node_numbers(t, k), check_kind::voltage, quantity_kind::complex_value, k});
    for (int k : elements) {
        checks.push_back({"P" + node_numbers(t, k), check_kind::element_P, quantity_kind::scalar, k});
        checks.push_back({"Q" + node_numbers(t, k), check_kind::element_Q, quantity_kind::scalar, k});
    }
    // The source's quantities keep node -1, and program_values reads them from the solution's own
    // fields, not by node.
    checks.push_back({"P", check_kind::source_P, quantity_kind::scalar});
    checks.push_back({"Q", check_kind::source_Q, quantity_kind::scalar});
    checks.push_back({"S", check_kind::apparent, quantity_kind::scalar});
    checks.push_back({"cos_fi", check_kind::power_factor, quantity_kind::scalar});
    for (const named_node& e : impedances)
        checks.push_back({e.name + "_pol", check_kind::polar, quantity_kind::polar, e.node, 'Z'});
    for (const named_node& e : currents)
        checks.push_back({e.name + "_pol", check_kind::polar, quantity_kind::polar, e.node, 'I'});
    for (int k : elements)
        checks.push_back({"U" + node_numbers(t, k) + "_pol", check_kind::polar, quantity_kind::polar, k, 'U'});
    return checks;
}

// Scalar kinds write only value[0], so value[1] keeps whatever the caller put there. For polar,
// any letter other than 'Z' or 'I' reads U_polar.
void program_values(const network_check& q, const tree_solution& s, Real value[2])
{
    const int k = q.node;
    switch (q.kind) {
    case check_kind::element_impedance:
    case check_kind::step_impedance:
        value[0] = s.Z[k].re, value[1] = s.Z[k].im;
        return;
    case check_kind::source_current:
    case check_kind::current:
        value[0] = s.I[k].re, value[1] = s.I[k].im;
        return;
    case check_kind::effective: value[0] = s.I_ef[k]; return;
    case check_kind::voltage: value[0] = s.U[k].re, value[1] = s.U[k].im; return;
    case check_kind::element_P: value[0] = s.P_element[k]; return;
    case check_kind::element_Q: value[0] = s.Q_element[k]; return;
    case check_kind::source_P: value[0] = s.P; return;
    case check_kind::source_Q: value[0] = s.Q; return;
    case check_kind::apparent: value[0] = s.S_source; return;
    case check_kind::power_factor: value[0] = s.cos_fi; return;
    case check_kind::polar: {
        const polar_value p = q.of == 'Z' ? s.Z_polar[k] : q.of == 'I' ? s.I_polar[k] : s.U_polar[k];
        value[0] = p.modulus, value[1] = p.angle;
        return;
    }
    }
}

// Climbs from a step or pair while its parent is a series step; an element returns itself at once.
// For example, a pair inside the top series step climbs to the top node, while a series step that
// is a branch of a pair stops at itself.
int current_node(const network_operands& o, int node)
{
    // A part of a series step, or a pair that is one, carries its step's
    // current: up to a branch of a pair or the whole network.
    while (o.parent[node] >= 0 && o.tree->nodes[o.parent[node]].kind == node_kind::series &&
           !(o.tree->nodes[node].kind == node_kind::element))
        node = o.parent[node];
    return node;
}

namespace {

bool finite(complex_value z)
{
    return std::isfinite(z.re) && std::isfinite(z.im);
}

// The student's value where given, else the program's, else unknown.
void take(const student_result& r, quantity_kind parts, complex_value program, exact_complex& value, char& known)
{
    // A scalar result reads only part[0] and gets zero as its imaginary part. The program's value
    // is used only when both parts are finite; otherwise value is left unchanged and known is
    // false.
    known = true;
    if (r.given)
        value = {exact_of(r.part[0]), parts == quantity_kind::scalar ? exact_integer(0) : exact_of(r.part[1])};
    else if (finite(program))
        value = {exact_of(program.re), exact_of(program.im)};
    else
        known = false;
}

void take(const student_result& r, Real program, exact_number& value, bool& known)
{
    known = true;
    if (r.given)
        value = exact_of(r.part[0]);
    else if (std::isfinite(program))
        value = exact_of(program);
    else
        known = false;
}

network_operands operands_of(const network_work& work, const tree_solution& s)
{
    const network_tree& t = work.network.tree;
    const network_values& v = work.network.values;
    network_operands o;
    o.tree = &t;
    o.parent = parents(t);
    const std::size_t count = t.nodes.size();
    o.Z.resize(count);
    o.I.resize(count);
    o.U.resize(count);
    // Every flag starts unknown and I_from starts at -1, meaning that no element's value stands
    // for the node's current.
    o.Z_known.assign(count, 0);
    o.I_known.assign(count, 0);
    o.U_known.assign(count, 0);
    o.I_from.assign(count, -1);
    o.amount.resize(count);
    // The values as given; the program's everywhere, then the student's
    // where given.
    const student_result none;
    for (std::size_t k = 0; k < count; ++k) {
        take(none, quantity_kind::complex_value, s.Z[k], o.Z[k], o.Z_known[k]);
        take(none, quantity_kind::complex_value, s.I[k], o.I[k], o.I_known[k]);
        take(none, quantity_kind::complex_value, s.U[k], o.U[k], o.U_known[k]);
        // Only R, L and C elements get an amount; the element_impedance routes read it together
        // with f.
        if (t.nodes[k].kind == node_kind::element && t.nodes[k].element != element_kind::impedance)
            o.amount[k] = exact_of(v.amount[k]);
    }
    o.f = exact_of(v.f);
    o.source = {exact_of(v.U.re), exact_of(v.U.im)};
    take(none, s.P, o.P, o.P_known);
    take(none, s.Q, o.Q, o.Q_known);
    take(none, s.S_source, o.S, o.S_known);
    // Only impedances, currents, voltages and the source's P, Q and S feed the operands. Given
    // effective values, polar forms, element powers and cos_fi are judged but never read by
    // another rule.
    for (std::size_t n = 0; n < work.checks.size(); ++n) {
        const network_check& q = work.checks[n];
        const student_result& r = work.result[n];
        if (!r.given)
            continue;
        switch (q.kind) {
        case check_kind::element_impedance:
        case check_kind::step_impedance:
            take(r, q.parts, s.Z[q.node], o.Z[q.node], o.Z_known[q.node]);
            break;
        case check_kind::source_current:
        case check_kind::current:
            take(r, q.parts, s.I[q.node], o.I[q.node], o.I_known[q.node]);
            break;
        case check_kind::voltage: take(r, q.parts, s.U[q.node], o.U[q.node], o.U_known[q.node]); break;
        case check_kind::source_P: take(r, s.P, o.P, o.P_known); break;
        case check_kind::source_Q: take(r, s.Q, o.Q, o.Q_known); break;
        case check_kind::apparent: take(r, s.S_source, o.S, o.S_known); break;
        default: break;
        }
    }
    // An element's current is its series step's: where the student gave an
    // element's current (I5, I1) and not the step's (I235, I), that value
    // is the student's own value of the step's current too. The first such
    // element in the order written.
    std::vector<char> step_given(count, 0);
    // The first pass marks the steps whose own current the student gave, so that an element's
    // value never replaces it.
    for (std::size_t n = 0; n < work.checks.size(); ++n) {
        const network_check& q = work.checks[n];
        if ((q.kind == check_kind::current || q.kind == check_kind::source_current) && work.result[n].given &&
            t.nodes[q.node].kind != node_kind::element)
            step_given[q.node] = 1;
    }
    for (std::size_t n = 0; n < work.checks.size(); ++n) {
        const network_check& q = work.checks[n];
        if (q.kind != check_kind::current || !work.result[n].given || t.nodes[q.node].kind != node_kind::element)
            continue;
        const int step = o.parent[q.node];
        // An element that is not a part of a series step carries its own node's current, so there
        // is nothing to promote.
        if (step < 0 || t.nodes[step].kind != node_kind::series)
            continue;
        const int carried = current_node(o, step);
        // The first element in check order claims the step. For example, with I5 given but not
        // I235, o.I of node 235 becomes I5 and I_from records node 5, so the route copying the
        // step's current into I5 does not apply.
        if (step_given[carried])
            continue;
        o.I[carried] = o.I[q.node];
        o.I_known[carried] = 1;
        o.I_from[carried] = q.node;
        step_given[carried] = 1;
    }
    return o;
}

// Within one unit of the last decimal of the program's stored value; an
// angle modulo 360 degrees.
bool right(const student_result& r, const network_check& q, const tree_solution& s)
{
    // Zeroed because a scalar check fills only value[0], and part_count reads no further than the
    // parts the check has.
    Real value[2] = {0, 0};
    program_values(q, s, value);
    for (int k = 0; k < part_count(q.parts); ++k)
        if (!within_program_value(r.part[k], value[k], q.parts == quantity_kind::polar && k == 1))
            return false;
    return true;
}

}  // namespace

void judge_network_work(const network_work& work, const tree_solution& s, network_judgement& j)
{
    const std::size_t count = work.checks.size();
    j.result.assign(count, verdict::not_given);
    j.slip.assign(count, nullptr);
    j.first_wrong = -1;
    network_operands o = operands_of(work, s);
    for (std::size_t k = 0; k < count; ++k) {
        const network_check& q = work.checks[k];
        const student_result& r = work.result[k];
        if (!r.given)
            continue;
        // X is set before judging because the effective and polar rows read only o.X. It is left
        // unchanged for other checks, whose rows never read it.
        if (q.kind == check_kind::effective || q.kind == check_kind::polar) {
            const int n = q.node;
            o.X = q.of == 'Z' ? o.Z[n] : q.of == 'I' ? o.I[n] : o.U[n];
            o.X_known = q.of == 'Z' ? o.Z_known[n] : q.of == 'I' ? o.I_known[n] : o.U_known[n];
            o.X_letter = q.of;
        }
        // A right result needs no candidate, so no route or slip is tried for it.
        if (right(r, q, s)) {
            j.result[k] = verdict::right;
            continue;
        }
        j.result[k] = verdict::wrong;
        candidate c;
        // The candidate c is refilled by each row tried, and the loop stops at the first route
        // whose candidate matches.
        for (int n = 0; n < network_route_count && j.result[k] == verdict::wrong; ++n)
            if (network_routes[n].kind == q.kind && network_routes[n].value(o, q, c) && candidate_within(r, q.parts, c))
                j.result[k] = verdict::follows;
        // A result that follows from the student's own earlier values gets no slip and does not
        // count as the first wrong one.
        if (j.result[k] == verdict::follows)
            continue;
        for (int n = 0; n < network_slip_count && j.slip[k] == nullptr; ++n)
            if (network_slips[n].kind == q.kind && network_slips[n].value(o, q, c) && candidate_within(r, q.parts, c))
                j.slip[k] = network_slips[n].slip;
        // The value slips replace whatever the table loop left, including null, whenever the
        // complex value is known.
        if ((q.kind == check_kind::effective || q.kind == check_kind::polar) && o.X_known)
            j.slip[k] = value_slip_of(r, q.parts, q.kind == check_kind::polar, o.X, o.X_letter);
        // first_wrong is the index of the first result judged wrong, whether or not a slip was
        // named for it.
        if (j.first_wrong < 0)
            j.first_wrong = int(k);
    }
}
