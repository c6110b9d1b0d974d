#include "slip_values.h"

#include <cmath>

#include "node_checking.h"
#include "slip_names.h"

namespace {

using E = Extended;
using namespace slip_name;

// A complex value in Extended, not yet rounded: a slip's formula is worked
// whole in it and rounded once, part by part, when its value is kept.
struct wide {
    E re, im;
};

wide w(complex_value z)
{
    return {E(z.re), E(z.im)};
}

wide operator+(wide a, wide b)
{
    return {a.re + b.re, a.im + b.im};
}

wide operator*(wide a, wide b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

wide conjugate(wide a)
{
    return {a.re, E(0.0f) - a.im};
}

// n / d over D = |d|^2; a zero divisor gives no finite value, and the slip
// is left out, as the judge leaves out a slip whose divisor is zero.
wide quotient(wide n, wide d)
{
    const E D = d.re * d.re + d.im * d.im;
    return {(n.re * d.re + n.im * d.im) / D, (n.im * d.re - n.re * d.im) / D};
}

// Each part of n over the same part of d: a quotient taken part by part.
wide parts_quotient(wide n, wide d)
{
    return {n.re / d.re, n.im / d.im};
}

// The root of an Extended square, as magnitude takes it: rounded to double,
// its double root rounded to Real.
Real root(E square)
{
    return Real(std::sqrt(double(square)));
}

bool finite(const slip_value& v)
{
    return std::isfinite(v.part[0]) && std::isfinite(v.part[1]);
}

void keep(slip_values& out, const char* slip, wide z)
{
    const slip_value v{slip, {Real(z.re), Real(z.im)}};
    if (finite(v))
        out.push_back(v);
}

void keep_one(slip_values& out, const char* slip, Real x)
{
    const slip_value v{slip, {x, 0.0f}};
    if (finite(v))
        out.push_back(v);
}

// The reactances' slips of an element of the given kind, amount and f:
// 2 pi left out, the capacitor's sign, omega C for its reciprocal.
void reactance_slips(element_kind kind, Real amount, Real f, slip_values& out)
{
    const E f_ = E(f), x = E(amount);
    if (kind == element_kind::inductor)
        keep(out, without_two_pi, {E(0.0f), f_ * x});
    if (kind != element_kind::capacitor)
        return;
    keep(out, without_two_pi, {E(0.0f), E(-1.0f) / (f_ * x)});
    keep(out, capacitor_positive, {E(0.0f), E(1.0f) / (E(2.0f) * extended_pi() * f_ * x)});
    keep(out, omega_C, {E(0.0f), E(-1.0f) * (E(2.0f) * extended_pi() * f_ * x)});
}

// The source's current over an impedance Z of the source U: |U| over |Z|
// (a real number), part by part, the conjugate.
void source_current_slips(complex_value U, complex_value Z, slip_values& out)
{
    const E U2 = E(U.re) * E(U.re) + E(U.im) * E(U.im);
    const E Z2 = E(Z.re) * E(Z.re) + E(Z.im) * E(Z.im);
    keep_one(out, by_modulus, root(U2 / Z2));
    keep(out, by_parts, parts_quotient(w(U), w(Z)));
    keep(out, conjugated, conjugate(quotient(w(U), w(Z))));
}

// A branch of a pair carrying I, the branch's impedance own and the
// other's: its own above the line, part by part, the conjugate.
void divider_slips(complex_value I, complex_value own, complex_value other, const char* swapped,
                   slip_values& out)
{
    keep(out, swapped, quotient(w(I) * w(own), w(own) + w(other)));
    keep(out, by_parts, parts_quotient(w(I) * w(other), w(own) + w(other)));
    keep(out, conjugated, conjugate(quotient(w(I) * w(other), w(own) + w(other))));
}

// A pair A || B: taken in series, its quotient part by part, the conjugate.
void pair_slips(complex_value A, complex_value B, slip_values& out)
{
    keep(out, series, w(A) + w(B));
    keep(out, by_parts, parts_quotient(w(A) * w(B), w(A) + w(B)));
    keep(out, conjugated, conjugate(quotient(w(A) * w(B), w(A) + w(B))));
}

// U I without the conjugate of I: its real or imaginary part.
Real plain_power(complex_value U, complex_value I, bool reactive)
{
    return reactive ? Real(E(U.re) * E(I.im) + E(U.im) * E(I.re)) : Real(E(U.re) * E(I.re) - E(U.im) * E(I.im));
}

// S from P and Q: the parts added, the root left out.
void apparent_slips(Real P, Real Q, slip_values& out)
{
    keep_one(out, sum_of_parts, Real(E(P) + E(Q)));
    keep_one(out, no_root, Real(E(P) * E(P) + E(Q) * E(Q)));
}

// "P4" or "Q4": the letter's kind and the number; false for any other
// name.
bool power_name(const std::string& name, bool& reactive, int& number)
{
    if (name.size() < 2 || (name[0] != 'P' && name[0] != 'Q'))
        return false;
    number = 0;
    for (std::size_t k = 1; k < name.size(); ++k) {
        if (name[k] < '0' || name[k] > '9' || number > 99)
            return false;
        number = number * 10 + (name[k] - '0');
    }
    reactive = name[0] == 'Q';
    return true;
}

}  // namespace

void effective_slip_values(complex_value X, slip_values& out)
{
    keep_one(out, sum_of_parts, Real(E(X.re) + E(X.im)));
    keep_one(out, no_root, Real(squared_magnitude(X)));
    keep_one(out, peak, root(E(2.0f) * squared_magnitude(X)));
}

void polar_slip_values(complex_value X, char letter, slip_values& out)
{
    const polar_value p = polar_form(X);
    const auto polar = [&out](const char* slip, Real modulus, Real angle) {
        const slip_value v{slip, {modulus, angle}};
        if (finite(v))
            out.push_back(v);
    };
    polar(sum_of_parts, Real(E(X.re) + E(X.im)), p.angle);
    polar(no_root, Real(squared_magnitude(X)), p.angle);
    if (letter != 'Z')
        polar(peak, root(E(2.0f) * squared_magnitude(X)), p.angle);
    const polar_value c = polar_form({X.re, -X.im});
    polar(conjugated, c.modulus, c.angle);
    polar(radians, p.modulus, Real(E(p.angle) * extended_pi() / E(180.0f)));
    if (X.re < 0)
        polar(half_turn, p.modulus, p.angle > 0 ? Real(E(p.angle) - E(180.0f)) : Real(E(p.angle) + E(180.0f)));
}

void exercise_slip_values(const impedance_set& z, const exercise_solution& e, const std::string& name,
                          slip_values& out)
{
    const network_solution& s = e.network;
    const phasor_solution& p = e.phasors;
    const complex_value source = {220.0f, 0.0f};
    if (name == "Z23") {
        pair_slips(z.Z2, z.Z3, out);
    } else if (name == "Z235") {
        keep(out, conjugated, conjugate(w(s.Z23) + w(z.Z5)));
    } else if (name == "Z2345") {
        pair_slips(s.Z235, z.Z4, out);
    } else if (name == "Zekv") {
        keep(out, parallel, quotient(w(z.Z1) * w(s.Z2345), w(z.Z1) + w(s.Z2345)));
        keep(out, conjugated, conjugate(w(z.Z1) + w(s.Z2345)));
    } else if (name == "I1") {
        source_current_slips(source, s.Zekv, out);
    } else if (name == "I4") {
        divider_slips(s.I1, z.Z4, s.Z235, swapped_branches, out);
    } else if (name == "I5") {
        divider_slips(s.I1, s.Z235, z.Z4, swapped_branches, out);
    } else if (name == "I3") {
        divider_slips(s.I5, z.Z3, z.Z2, swapped_currents, out);
    } else if (name == "I2") {
        divider_slips(s.I5, z.Z2, z.Z3, swapped_currents, out);
    } else if (name == "Iab") {
        keep(out, conjugated, conjugate(w(s.I3) + w(s.I4)));
    } else if (name == "Q") {
        keep_one(out, no_conjugate, Real(E(220.0f) * E(s.I1.im)));
    } else if (name == "S") {
        apparent_slips(p.P, p.Q, out);
    }
    const complex_value Z[5] = {z.Z1, z.Z2, z.Z3, z.Z4, z.Z5};
    const complex_value I[5] = {s.I1, s.I2, s.I3, s.I4, s.I5};
    const complex_value U[5] = {p.U1, p.U2, p.U3, p.U4, p.U5};
    bool reactive = false;
    int k = 0;
    if (name.size() == 2 && name[0] == 'U' && name[1] >= '1' && name[1] <= '5') {
        k = name[1] - '1';
        keep(out, conjugated, conjugate(w(Z[k]) * w(I[k])));
    } else if (power_name(name, reactive, k) && k >= 1 && k <= 5) {
        keep_one(out, no_conjugate, plain_power(U[k - 1], I[k - 1], reactive));
    }
}

namespace {

// The node whose current a node carries: a part of a series step, or a
// step that is one, carries its step's, up to a branch of a pair or the
// whole network.
int carried_current(const network_tree& t, const std::vector<int>& parent, int node)
{
    while (parent[node] >= 0 && t.nodes[parent[node]].kind == node_kind::series &&
           t.nodes[node].kind != node_kind::element)
        node = parent[node];
    return node;
}

}  // namespace

void tree_slip_values(const network_tree& t, const network_values& v, const tree_solution& s,
                      const std::string& name, slip_values& out)
{
    const int top = top_node(t);
    const std::vector<int> parent = parents(t);
    for (const named_node& z : impedance_entries(t)) {
        if (z.name != name)
            continue;
        const network_node& n = t.nodes[z.node];
        if (n.kind == node_kind::element) {
            reactance_slips(n.element, v.amount[z.node], v.f, out);
        } else if (n.kind == node_kind::parallel) {
            const complex_value A = s.Z[n.parts[0]], B = s.Z[n.parts[1]];
            pair_slips(A, B, out);
        } else {
            if (n.parts.size() == 2) {
                const complex_value A = s.Z[n.parts[0]], B = s.Z[n.parts[1]];
                keep(out, parallel, quotient(w(A) * w(B), w(A) + w(B)));
            }
            wide sum = w(s.Z[n.parts[0]]);
            for (std::size_t k = 1; k < n.parts.size(); ++k)
                sum = sum + w(s.Z[n.parts[k]]);
            keep(out, conjugated, conjugate(sum));
        }
        return;
    }
    for (const named_node& c : current_entries(t)) {
        if (c.name != name)
            continue;
        // The source's current, and a part's of the whole network's series
        // step; then a branch of a pair (a part of a series step by the
        // step it is a part of).
        const int step = parent[c.node];
        if (c.node == top ||
            (step >= 0 && t.nodes[step].kind == node_kind::series && carried_current(t, parent, step) == top))
            source_current_slips(v.U, s.Z[top], out);
        if (c.node == top)
            return;
        int branch = c.node;
        if (step >= 0 && t.nodes[step].kind == node_kind::series)
            branch = carried_current(t, parent, step);
        const int pair = parent[branch];
        if (pair < 0 || t.nodes[pair].kind != node_kind::parallel)
            return;
        const network_node& p = t.nodes[pair];
        const int other = p.parts[p.parts[0] == branch ? 1 : 0];
        divider_slips(s.I[carried_current(t, parent, pair)], s.Z[branch], s.Z[other], swapped_branches, out);
        return;
    }
    bool reactive = false;
    int number = 0;
    if (name == "Q") {
        keep_one(out, no_conjugate, plain_power(v.U, s.I[top], true));
        return;
    }
    if (name == "S") {
        apparent_slips(s.P, s.Q, out);
        return;
    }
    const bool voltage = name.size() >= 2 && name[0] == 'U';
    if (voltage && !power_name("P" + name.substr(1), reactive, number))
        return;
    if (!voltage && !power_name(name, reactive, number))
        return;
    for (int k : elements_by_number(t)) {
        if (t.nodes[k].number != number)
            continue;
        if (voltage)
            keep(out, conjugated, conjugate(w(s.Z[k]) * w(s.I[k])));
        else
            keep_one(out, no_conjugate, plain_power(s.U[k], s.I[k], reactive));
    }
}

namespace {

// An element of a network with nodes by its number, -1 for none.
int element_numbered(const node_network& n, int number)
{
    for (std::size_t k = 0; k < n.elements.size(); ++k)
        if (n.elements[k].number == number)
            return int(k);
    return -1;
}

// A whole number 0 to 99 from text, all digits; -1 otherwise.
int number_of(const std::string& text)
{
    if (text.empty() || text.size() > 2)
        return -1;
    int x = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        x = x * 10 + (c - '0');
    }
    return x;
}

// Entry (i, j) by node numbers from the passive elements' admittances (or
// impedances): Y_i_i the sum at node i, Y_i_j the sum's negation over the
// elements between i and j; left_out an element not counted; plus: the
// mutual sum not negated. Ascending element number, as the program adds.
wide entry_sum(const node_network& n, const node_solution& s, int i, int j, int left_out, bool plus,
               bool impedances)
{
    wide sum = {E(0.0f), E(0.0f)};
    for (std::size_t k = 0; k < n.elements.size(); ++k) {
        const node_element& e = n.elements[k];
        const bool counted = i == j ? (e.a == i || e.b == i) : ((e.a == i && e.b == j) || (e.a == j && e.b == i));
        if (e.kind != branch_kind::passive || !counted || int(k) == left_out)
            continue;
        sum = sum + w(impedances ? s.Z[k] : s.Y[k]);
    }
    if (i != j && !plus)
        sum = {E(0.0f) - sum.re, E(0.0f) - sum.im};
    return sum;
}

}  // namespace

void node_slip_values(const node_network& n, const node_solution& s, const std::string& name, slip_values& out)
{
    const std::size_t count = n.elements.size();
    if (name == "Z_th") {
        // A voltage source taken out, then a current source shorted.
        for (branch_kind b : {branch_kind::voltage_source, branch_kind::current_source})
            for (std::size_t k = 0; k < count; ++k) {
                complex_value Z;
                if (n.elements[k].kind == b && altered_thevenin_impedance(n, int(k), Z))
                    keep(out, b == branch_kind::voltage_source ? source_opened : source_shorted, w(Z));
            }
        return;
    }
    // An entry Yi_j (i <= j as named): a mutual one with a plus; an element
    // left out of a diagonal one, each in turn, then the impedances added.
    const std::size_t bar = name.find('_');
    if (name[0] == 'Y' && bar != std::string::npos) {
        const int i = number_of(name.substr(1, bar - 1)), j = number_of(name.substr(bar + 1));
        if (i <= 0 || j <= 0 || node_index(n, i) < 0 || node_index(n, j) < 0)
            return;
        if (i != j) {
            keep(out, mutual_plus, entry_sum(n, s, i, j, -1, true, false));
            return;
        }
        for (std::size_t k = 0; k < count; ++k) {
            const node_element& e = n.elements[k];
            if (e.kind == branch_kind::passive && (e.a == i || e.b == i))
                keep(out, element_left_out, entry_sum(n, s, i, i, int(k), false, false));
        }
        keep(out, impedances_added, entry_sum(n, s, i, i, -1, false, true));
        return;
    }
    // Ic_i with one current source's direction turned, each in turn.
    if (name.compare(0, 2, "Ic") == 0) {
        const int node = number_of(name.substr(2));
        if (node <= 0 || node_index(n, node) < 0)
            return;
        for (std::size_t turned = 0; turned < count; ++turned) {
            const node_element& t = n.elements[turned];
            if (t.kind != branch_kind::current_source || (t.a != node && t.b != node))
                continue;
            wide sum = {E(0.0f), E(0.0f)};
            for (std::size_t k = 0; k < count; ++k) {
                const node_element& e = n.elements[k];
                if (e.kind != branch_kind::current_source || (e.a != node && e.b != node))
                    continue;
                const bool into = (e.b == node) != (k == turned);
                sum = into ? sum + w(e.value) : wide{sum.re - E(e.value.re), sum.im - E(e.value.im)};
            }
            keep(out, current_source_turned, sum);
        }
        return;
    }
    // Vi from a voltage source at it with E's sign turned: V_a = V_b - E,
    // V_b = V_a + E, each source at the node in turn.
    if (name[0] == 'V') {
        const int node = number_of(name.substr(1));
        if (node <= 0 || node_index(n, node) < 0)
            return;
        for (const node_element& e : n.elements) {
            if (e.kind != branch_kind::voltage_source || (e.a != node && e.b != node))
                continue;
            const int other = e.a == node ? e.b : e.a;
            const wide V = other == 0 ? wide{E(0.0f), E(0.0f)} : w(s.full.x[std::size_t(node_index(n, other))]);
            const wide E_ = w(e.value);
            keep(out, voltage_source_turned,
                 e.a == node ? wide{V.re - E_.re, V.im - E_.im} : V + E_);
        }
        return;
    }
    // Ik, Uk and the shares Ik_Ej, Uk_Ej; Zk; Pk and Qk.
    const char letter = name[0];
    const std::size_t end = bar == std::string::npos ? name.size() : bar;
    const int k = element_numbered(n, number_of(name.substr(1, end - 1)));
    if (k < 0)
        return;
    const node_element& e = n.elements[std::size_t(k)];
    if (bar != std::string::npos) {
        // A share with every source left on: the whole solution's value.
        if (name.compare(bar, std::string::npos, "_zbroj") == 0 || name.compare(bar, std::string::npos, "_th") == 0 ||
            name.compare(bar, std::string::npos, "_ef") == 0)
            return;
        if (letter == 'I' || letter == 'U')
            keep(out, source_left_on, w(letter == 'I' ? s.full.I[std::size_t(k)] : s.full.U[std::size_t(k)]));
        return;
    }
    bool reactive = false;
    int number = 0;
    if (letter == 'Z' && e.kind == branch_kind::passive) {
        reactance_slips(e.passive, e.amount, n.f, out);
    } else if (letter == 'I' && e.kind == branch_kind::current_source) {
        keep(out, current_source_turned, {E(0.0f) - E(e.value.re), E(0.0f) - E(e.value.im)});
    } else if (letter == 'U' && e.kind == branch_kind::voltage_source) {
        keep(out, voltage_source_turned, {E(0.0f) - E(e.value.re), E(0.0f) - E(e.value.im)});
    } else if (power_name(name, reactive, number)) {
        // What an element takes, or what a source delivers: a current
        // source's U runs along its current, so it delivers -U conj(I).
        const complex_value U = s.full.U[std::size_t(k)], I = s.full.I[std::size_t(k)];
        const Real x = plain_power(U, I, reactive);
        keep_one(out, no_conjugate, e.kind == branch_kind::current_source ? Real(E(0.0f) - E(x)) : x);
    }
}

namespace {

const char* const sign_turned = "suprotan predznak";
const char* const conjugate_value = "konjugirana vrijednost";
const char* const times_two_pi = "pomnozeno s 2 pi";
const char* const over_two_pi = "podijeljeno s 2 pi";
const char* const parts_swapped = "zamijenjeni realni i imaginarni dio";
const char* const times_ten = "pomnozeno s 10";
const char* const over_ten = "podijeljeno s 10";
const char* const shifted = "pomaknuta vrijednost";

// An angle in degrees moved by a whole turn's half, within (-180, 180].
Real turned_half(Real angle)
{
    return angle > 0 ? Real(E(angle) - E(180.0f)) : Real(E(angle) + E(180.0f));
}

}  // namespace

void near_values(value_shape shape, const Real right[2], slip_values& out)
{
    const auto near = [&out](const char* what, Real a, Real b) {
        const slip_value v{what, {a, b}};
        if (finite(v))
            out.push_back(v);
    };
    const Real x = right[0], y = right[1];
    // 0 - x, not -x: a zero turned stays +0, and is written "0.00".
    const Real minus_x = Real(E(0.0f) - E(x)), minus_y = Real(E(0.0f) - E(y));
    const E two_pi = E(2.0f) * extended_pi();
    if (shape == value_shape::rectangular) {
        near(sign_turned, minus_x, minus_y);
        near(conjugate_value, x, minus_y);
        near(times_two_pi, Real(E(x) * two_pi), Real(E(y) * two_pi));
        near(over_two_pi, Real(E(x) / two_pi), Real(E(y) / two_pi));
        near(parts_swapped, y, x);
    } else if (shape == value_shape::polar) {
        near(sign_turned, x, turned_half(y));
        near(conjugate_value, x, minus_y);
        near(times_two_pi, Real(E(x) * two_pi), y);
        near(over_two_pi, Real(E(x) / two_pi), y);
        // b + ai lies at 90 degrees less the angle of a + bi.
        const Real swapped = Real(E(90.0f) - E(y));
        near(parts_swapped, x, swapped > 180 ? Real(E(swapped) - E(360.0f)) : swapped);
    } else {
        near(sign_turned, minus_x, 0.0f);
        near(times_two_pi, Real(E(x) * two_pi), 0.0f);
        near(over_two_pi, Real(E(x) / two_pi), 0.0f);
    }
    near(times_ten, Real(E(x) * E(10.0f)), y);
    near(over_ten, Real(E(x) / E(10.0f)), y);
    const E step = E(std::fabs(x)) / E(10.0f) + E(1.0f);
    for (int k = 1; k <= 6; ++k)
        near(shifted, Real(E(x) + E(Real(k)) * step), y);
}
