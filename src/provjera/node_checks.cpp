/*
 * Solves a node network for checking, lists every quantity a student may report as a named check
 * in the order of computing, gives the program's value of each check, and matches a student's
 * result line to its check by name. solve_for_checking must run first. node_checks reads its
 * solution, Cramer values and converted network to decide which entry, determinant, Thevenin and
 * share checks exist. node_program_values reads the same program through each check's indices.
 * Effective values and polar forms point back through `of` to the position of the check whose
 * complex value they restate. A parsed result is stored at its check's position, so work.result
 * needs one slot per check.
 */
#include "node_checks.h"

#include <algorithm>

#include "provjera.h"

void solve_for_checking(const node_network& n, node_program& p)
{
    // Every source's share is asked for by its name alone.
    p.network = n;
    // Set on the copy only, so n stays as given.
    p.network.superposition = true;
    solve_nodes(p.network, p.solution);
    // Cramer's values and the converted form both take the solution, so the nodes are solved
    // before either.
    p.cramer = cramer(p.network, p.solution);
    p.norton = norton_converted(p.network, p.solution);
}

namespace {

// Gives the node's number, not its index, as text: index 0 of a network whose nodes are numbered 1
// and 2 gives "1".
std::string node_name(const node_network& n, int index)
{
    return std::to_string(n.nodes[std::size_t(index)]);
}

// The entries of both forms, by node numbers, row by row.
std::vector<std::pair<int, int>> entry_pairs(const node_program& p)
{
    std::vector<std::pair<int, int>> pairs;
    for (const matrix_entry& m : matrix_entries(p.network))
        pairs.push_back({p.network.nodes[std::size_t(m.row)], p.network.nodes[std::size_t(m.column)]});
    if (p.norton.exists)
        for (const matrix_entry& m : matrix_entries(p.norton.network))
            pairs.push_back({p.norton.network.nodes[std::size_t(m.row)], p.norton.network.nodes[std::size_t(m.column)]});
    // Sorting orders by row node number, then column; unique then drops an entry both forms share.
    // If the given form has (1,1), (1,2), (2,2) and the converted form has (1,1), (1,2), three
    // pairs remain.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

}  // namespace

std::vector<node_check> node_checks(const node_program& p)
{
    using kind = node_check_kind;
    const node_network& n = p.network;
    const quantity_kind complex = quantity_kind::complex_value, scalar = quantity_kind::scalar,
                        polar = quantity_kind::polar;
    std::vector<node_check> checks;
    const int count = int(n.elements.size());
    const auto number = [&n](int k) { return element_number(n.elements[std::size_t(k)]); };
    const auto passive = [&n](int k) { return n.elements[std::size_t(k)].kind == branch_kind::passive; };
    // Positions of the current, voltage and node-voltage checks, recorded as each is pushed, so
    // the effective and polar checks added later can name their source check in `of`.
    std::vector<int> I_check(n.elements.size()), U_check(n.elements.size()), V_check(n.nodes.size());

    // Only an R, L or C gets a Z check: an element given as an impedance has its value stated.
    for (int k = 0; k < count; ++k)
        if (passive(k) && n.elements[std::size_t(k)].passive != element_kind::impedance)
            checks.push_back({"Z" + number(k), kind::element_impedance, complex, k});
    for (int k = 0; k < count; ++k)
        if (passive(k))
            checks.push_back({"Y" + number(k), kind::admittance, complex, k});
    // The pairs are node numbers; node_index turns them back into indices of the given network for
    // row and column.
    for (const auto& pair : entry_pairs(p))
        checks.push_back({"Y" + std::to_string(pair.first) + "_" + std::to_string(pair.second), kind::entry,
                          complex, -1, node_index(n, pair.first), node_index(n, pair.second)});
    for (int i = 0; i < int(n.nodes.size()); ++i)
        checks.push_back({"Ic" + node_name(n, i), kind::right_side, complex, -1, i});
    // Determinant names follow the inspection form's Cramer values where they apply, else the
    // converted form's. With two unknowns this adds det, det1 and det2.
    const cramer_values& c = p.cramer.applies ? p.cramer : p.norton.cramer;
    if (c.applies) {
        // Brace order follows node_check's fields: name, kind, parts, element, row, column, share,
        // det, of, letter; det 0 marks the main determinant.
        checks.push_back({"det", kind::determinant, complex, -1, -1, -1, -1, 0});
        for (int k = 1; k <= int(c.unknown.size()); ++k)
            checks.push_back({"det" + std::to_string(k), kind::determinant, complex, -1, -1, -1, -1, k});
    }
    for (int i = 0; i < int(n.nodes.size()); ++i) {
        V_check[std::size_t(i)] = int(checks.size());
        checks.push_back({"V" + node_name(n, i), kind::node_voltage, complex, -1, i});
    }
    for (int k = 0; k < count; ++k) {
        I_check[std::size_t(k)] = int(checks.size());
        checks.push_back({"I" + number(k), kind::current, complex, k});
    }
    for (int k = 0; k < count; ++k)
        checks.push_back({"I" + number(k) + "_ef", kind::effective, scalar, k, -1, -1, -1, -1,
                          I_check[std::size_t(k)], 'I'});
    for (int k = 0; k < count; ++k) {
        U_check[std::size_t(k)] = int(checks.size());
        checks.push_back({"U" + number(k), kind::voltage, complex, k});
    }
    for (int k = 0; k < count; ++k) {
        checks.push_back({"P" + number(k), kind::element_P, scalar, k});
        checks.push_back({"Q" + number(k), kind::element_Q, scalar, k});
    }
    checks.push_back({"P", kind::total_P, scalar});
    checks.push_back({"Q", kind::total_Q, scalar});
    // Positions of the U_th, Z_th, I_N and load-current checks, -1 for any not added, read when
    // their polar forms are built at the end.
    int thevenin[4] = {-1, -1, -1, -1};
    if (n.thevenin.asked) {
        thevenin[0] = int(checks.size());
        checks.push_back({"U_th", kind::thevenin_U, complex});
        thevenin[1] = int(checks.size());
        checks.push_back({"Z_th", kind::thevenin_Z, complex});
        thevenin[2] = int(checks.size());
        checks.push_back({"I_N", kind::norton_current, complex});
        // The load current is added only when the network names a load element.
        if (n.thevenin.element >= 0) {
            thevenin[3] = int(checks.size());
            checks.push_back({"I" + number(n.thevenin.element) + "_th", kind::load_current, complex,
                              n.thevenin.element});
        }
        checks.push_back({"P_max", kind::max_power, scalar});
    }
    for (int j = 0; j < int(p.solution.sources.size()); ++j) {
        // j indexes both solution.sources and solution.shares; the suffix is the source element's
        // name, so each element k gets an Ik and a Uk check for that source.
        const std::string source = "_" + element_name(n.elements[std::size_t(p.solution.sources[std::size_t(j)])]);
        for (int k = 0; k < count; ++k) {
            checks.push_back({"I" + number(k) + source, kind::share_current, complex, k, -1, -1, j});
            checks.push_back({"U" + number(k) + source, kind::share_voltage, complex, k, -1, -1, j});
        }
    }
    for (int k = 0; k < count; ++k) {
        checks.push_back({"I" + number(k) + "_zbroj", kind::sum_current, complex, k});
        checks.push_back({"U" + number(k) + "_zbroj", kind::sum_voltage, complex, k});
    }
    for (int k = 0; k < count; ++k) {
        if (!passive(k))
            continue;
        // Searched rather than recorded, since Z checks exist only for R, L and C; for an
        // impedance element `of` stays -1, which the judge reads as the element's given value.
        int of = -1;
        for (std::size_t q = 0; q < checks.size(); ++q)
            if (checks[q].kind == kind::element_impedance && checks[q].element == k)
                of = int(q);
        checks.push_back({"Z" + number(k) + "_pol", kind::polar, polar, k, -1, -1, -1, -1, of, 'Z'});
    }
    for (int k = 0; k < count; ++k)
        checks.push_back({"I" + number(k) + "_pol", kind::polar, polar, k, -1, -1, -1, -1, I_check[std::size_t(k)], 'I'});
    for (int k = 0; k < count; ++k)
        checks.push_back({"U" + number(k) + "_pol", kind::polar, polar, k, -1, -1, -1, -1, U_check[std::size_t(k)], 'U'});
    for (int i = 0; i < int(n.nodes.size()); ++i)
        checks.push_back({"V" + node_name(n, i) + "_pol", kind::polar, polar, -1, i, -1, -1, -1,
                          V_check[std::size_t(i)], 'V'});
    // The fourth name is null because the load check's polar name is built from its own name, so
    // I3_th becomes I3_th_pol. t is stored in det, where node_program_values uses it to choose
    // among the Thevenin polar values.
    const char* const thevenin_names[] = {"U_th", "Z_th", "I_N", nullptr};
    for (int t = 0; t < 4; ++t)
        if (thevenin[t] >= 0)
            checks.push_back({(t < 3 ? std::string(thevenin_names[t]) : checks[std::size_t(thevenin[t])].name) + "_pol",
                              kind::polar, polar, -1, -1, -1, -1, t, thevenin[t], 'T'});
    return checks;
}

namespace {

// Rectangular parts into the two slots; the overload below writes modulus and angle.
void parts_of(complex_value z, Real value[2])
{
    value[0] = z.re;
    value[1] = z.im;
}

void parts_of(polar_value z, Real value[2])
{
    value[0] = z.modulus;
    value[1] = z.angle;
}

}  // namespace

void node_program_values(const node_check& q, const node_program& p, Real value[2])
{
    const node_solution& s = p.solution;
    const thevenin_solution& th = s.thevenin;
    const std::size_t k = std::size_t(q.element);
    using kind = node_check_kind;
    // Scalar kinds write only value[0]; callers start value at {0, 0}. k is indexed only for kinds
    // that carry an element.
    switch (q.kind) {
    case kind::element_impedance: parts_of(s.Z[k], value); return;
    case kind::admittance: parts_of(s.Y[k], value); return;
    case kind::entry: parts_of(s.system.at(q.row, q.column), value); return;
    case kind::right_side: parts_of(s.system.b[std::size_t(q.row)], value); return;
    case kind::determinant: {
        const cramer_values& c = p.cramer.applies ? p.cramer : p.norton.cramer;
        // det 0 is the main determinant; det k reads det_k[k - 1], so det2 is the second entry.
        parts_of(q.det == 0 ? c.det : c.det_k[std::size_t(q.det - 1)], value);
        return;
    }
    case kind::node_voltage: parts_of(s.full.x[std::size_t(q.row)], value); return;
    case kind::current: parts_of(s.full.I[k], value); return;
    case kind::effective: value[0] = s.I_ef[k]; return;
    case kind::voltage: parts_of(s.full.U[k], value); return;
    case kind::element_P: value[0] = s.P[k]; return;
    case kind::element_Q: value[0] = s.Q[k]; return;
    case kind::total_P: value[0] = s.P_total; return;
    case kind::total_Q: value[0] = s.Q_total; return;
    case kind::thevenin_U: parts_of(th.U_th, value); return;
    case kind::thevenin_Z: parts_of(th.Z_th, value); return;
    case kind::norton_current: parts_of(th.I_N, value); return;
    case kind::load_current: parts_of(th.I_load, value); return;
    case kind::max_power: value[0] = th.P_max; return;
    case kind::share_current: parts_of(s.shares[std::size_t(q.share)].I[k], value); return;
    case kind::share_voltage: parts_of(s.shares[std::size_t(q.share)].U[k], value); return;
    case kind::sum_current: parts_of(s.I_sum[k], value); return;
    case kind::sum_voltage: parts_of(s.U_sum[k], value); return;
    // Z, I, U and V pick the element's or node's polar value; letter T falls through the default
    // to the Thevenin choice by det.
    case kind::polar:
        switch (q.letter) {
        case 'Z': parts_of(s.Z_polar[k], value); return;
        case 'I': parts_of(s.I_polar[k], value); return;
        case 'U': parts_of(s.U_polar[k], value); return;
        case 'V': parts_of(s.V_polar[std::size_t(q.row)], value); return;
        default: break;
        }
        // Thevenin's: U_th, Z_th, I_N, the load's current.
        parts_of(q.det == 0   ? th.U_th_polar
                 : q.det == 1 ? th.Z_th_polar
                 : q.det == 2 ? th.I_N_polar
                              : th.I_load_polar,
                 value);
        return;
    }
}

bool read_node_result_line(const std::string& line, node_work& work, std::string& reason)
{
    const std::vector<std::string> words = result_words(line);
    // An empty line gives an empty name, which the search below compares with each check's name.
    std::string name = words.empty() ? "" : words[0];
    // The matrix is symmetric: Y2_1 is Y1_2. Node numbers have no leading
    // zero, so the shorter number is the smaller.
    const std::size_t bar = name.find('_');
    // Applies only to Y, one or more digits, an underscore and one or more digits; any other name
    // is looked up unchanged.
    if (name.size() > 1 && name[0] == 'Y' && bar != std::string::npos && bar > 1 && bar + 1 < name.size() &&
        name.find_first_not_of("0123456789", 1) == bar &&
        name.find_first_not_of("0123456789", bar + 1) == std::string::npos) {
        const std::string i = name.substr(1, bar - 1), j = name.substr(bar + 1);
        // Y10_2 has j = "2", shorter than "10", and becomes Y2_10. Y3_1 becomes Y1_3, and Y1_3
        // stays as it is.
        if (j.size() < i.size() || (j.size() == i.size() && j < i))
            name = "Y" + j + "_" + i;
    }
    for (std::size_t k = 0; k < work.checks.size(); ++k) {
        if (work.checks[k].name != name)
            continue;
        student_result r;
        // The first check of that name is read with as many parts as its kind has; words[0] passes
        // the name as written, not the reordered one.
        if (!read_result_values(words, words[0], part_count(work.checks[k].parts), r, reason))
            return false;
        // Given again, the later value stands: a correction.
        work.result[k] = r;
        return true;
    }
    reason = "nepoznato ime u ovoj mrezi (npr. Y1_2, Ic1, V1, I2, I2_ef, U2_pol)";
    return false;
}
