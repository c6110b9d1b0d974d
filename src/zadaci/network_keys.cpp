#include "network_keys.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "exercise_solution.h"
#include "given_values.h"
#include "input_text.h"
#include "network_description.h"
#include "network_svg.h"
#include "node_keys.h"
#include "si_prefix.h"
#include "quantity_text.h"
#include "table_rows.h"
#include "tree_solution.h"
#include "variants.h"

namespace {

// What a value column holds.
enum class value_kind { impedance_re, impedance_im, amount, frequency, source_modulus, source_angle };

struct value_column {
    std::string name;
    value_kind kind;
    int node = -1;  // the element's, for an element's value
};

// The value columns of a network in the order of its element numbers: a
// Z's two parts (Z1re, Z1im), an R's, L's or C's one (R2, L3, C4); then,
// where the table may give them, f and the source's U and U_kut.
std::vector<value_column> value_columns(const network_tree& t, bool with_f_and_source)
{
    std::vector<value_column> columns;
    for (int k : elements_by_number(t)) {
        const network_node& n = t.nodes[k];
        if (n.element == element_kind::impedance) {
            columns.push_back({"Z" + std::to_string(n.number) + "re", value_kind::impedance_re, k});
            columns.push_back({"Z" + std::to_string(n.number) + "im", value_kind::impedance_im, k});
        } else {
            columns.push_back({element_name(n), value_kind::amount, k});
        }
    }
    if (with_f_and_source) {
        columns.push_back({"f", value_kind::frequency});
        columns.push_back({"U", value_kind::source_modulus});
        columns.push_back({"U_kut", value_kind::source_angle});
    }
    return columns;
}

// One network of the table: its values, and the texts they were given as
// (for the drawing and the questions).
struct network_entry {
    network_values values;
    std::vector<value_text> text;  // by node
    std::string f_text;
    Real U_modulus = 220, U_angle = 0;
    std::string U_text = "220", U_angle_text = "0";
};

network_entry file_entry(const network_description& d)
{
    network_entry e;
    e.values = d.values;
    e.text = d.text;
    e.f_text = d.f_text;
    e.U_modulus = d.U_modulus;
    e.U_angle = d.U_angle;
    if (!d.source_text.first.empty()) {
        e.U_text = d.source_text.first;
        e.U_angle_text = d.source_text.polar ? d.source_text.second : "0";
    }
    return e;
}

// The Real a value column holds in e.
Real value_of(const value_column& c, const network_entry& e)
{
    switch (c.kind) {
    case value_kind::impedance_re: return e.values.impedance[c.node].re;
    case value_kind::impedance_im: return e.values.impedance[c.node].im;
    case value_kind::amount: return e.values.amount[c.node];
    case value_kind::frequency: return e.values.f;
    case value_kind::source_modulus: return e.U_modulus;
    case value_kind::source_angle: return e.U_angle;
    }
    return 0;
}

// Reads cell into column c of e by the description's number rule and its
// kind's limits; false with the message's text after the column's name.
bool apply(const network_tree& t, const value_column& c, const std::string& cell, char separator, network_entry& e,
           std::string& message)
{
    const std::string text = trimmed(cell);
    Real x = 0;
    if (!read_value_cell(cell, separator, x, message))
        return false;
    switch (c.kind) {
    case value_kind::impedance_re:
    case value_kind::impedance_im: {
        set_impedance_part(e.values.impedance[c.node], e.text[c.node], c.kind == value_kind::impedance_re, x, text);
        return true;
    }
    case value_kind::amount: {
        if (!amount_allowed(t.nodes[c.node].element, x, message))
            return false;
        e.values.amount[c.node] = x;
        e.text[c.node].first = text;
        return true;
    }
    case value_kind::frequency:
        if (!(x > 0)) {
            message = "mora biti veci od 0";
            return false;
        }
        e.values.f = x;
        e.f_text = text;
        return true;
    case value_kind::source_modulus:
        e.U_modulus = x;
        e.U_text = text;
        return true;
    case value_kind::source_angle:
        e.U_angle = x;
        e.U_angle_text = text;
        return true;
    }
    return true;
}

// What the keys of every network of one shape share: its description
// (the file's) and the names of its quantities.
struct network_shape {
    const network_description& d;
    quantity_layout layout;
    std::vector<Real> values;  // room for a network's values
};

// The key of one network: label and cells as the caller set them.
void make_key(const network_shape& m, const network_entry& e, const tree_solution& s, network_key& k)
{
    network_description shown = m.d;
    shown.text = e.text;
    shown.source_text = {e.U_text, e.U_angle_text, true};
    k.svg = network_svg(shown, &k.svg_width, &k.svg_height);
    k.svg_description = network_svg_description(shown);
    // The numbers stand as read (a point, a comma, a prefix): each has
    // passed the description's rule, so none can be markup.
    k.source_sentence = "Izvor: " + e.U_text + " V pod kutem " + e.U_angle_text + " stupnjeva.";
    k.given_heading = "Vrijednosti:";
    k.given.clear();
    for (int node : elements_by_number(m.d.tree)) {
        const network_node& n = m.d.tree.nodes[node];
        k.given.push_back(passive_given(n.element, element_name(n), e.text[node]));
    }
    if (needs_frequency(m.d.tree))
        k.given.push_back(frequency_given(e.f_text));
    k.names = &m.layout.names;
    list_values(m.layout, s, k.values);
}

// The default questions: Zekv, every element's current, its effective
// value, every element's voltage, P, Q, S and cos_fi.
std::string default_asked_of(const network_tree& t)
{
    const std::vector<int> elements = elements_by_number(t);
    std::string list = "Zekv";
    for (const char* form : {"I%s", "I%s_ef", "U%s"})
        for (int k : elements) {
            char name[32];
            std::snprintf(name, sizeof name, form, node_numbers(t, k).c_str());
            list += std::string(",") + name;
        }
    return list + ",P,Q,S,cos_fi";
}

// Whether a drawn network is refused: a quantity not finite, or a parallel
// pair that nearly resonates.
bool refused(const network_tree& t, const tree_solution& s, const std::vector<Real>& values)
{
    for (Real x : values)
        if (!std::isfinite(x))
            return true;
    for (std::size_t k = 0; k < t.nodes.size(); ++k) {
        const network_node& n = t.nodes[k];
        if (n.kind == node_kind::parallel && nearly_resonates(s.Z[n.parts[0]], s.Z[n.parts[1]], s.S_pair[k]))
            return true;
    }
    return false;
}

// Draws the next variant into e and s: each element in the order of its
// number, a Z's real and imaginary part from --re and --im, an R, L or C
// from its kind's range, each an index by random_below. Refused as the
// exercise's are; false after tries_per_variant refusals in a row.
bool draw_network_variant(const zadaci_options& o, const network_description& d, random_source& random,
                          std::set<std::vector<long long>>& drawn, network_entry& e, tree_solution& s,
                          std::vector<Real>& values, const quantity_layout& layout)
{
    const std::vector<int> elements = elements_by_number(d.tree);
    for (int attempt = 0; attempt < tries_per_variant; ++attempt) {
        std::vector<long long> units;
        for (int k : elements)
            draw_passive_value(o, d.tree.nodes[k].element, random, units, e.text[k], e.values.impedance[k],
                               e.values.amount[k]);
        if (drawn.count(units) != 0)
            continue;
        solve_tree(d.tree, e.values, s);
        list_values(layout, s, values);
        if (refused(d.tree, s, values))
            continue;
        drawn.insert(units);
        return true;
    }
    return false;
}

int generate(const zadaci_options& o, const network_description& d, network_shape& m, table_writer& w,
             output_target& t)
{
    const std::vector<value_column> columns = value_columns(d.tree, false);
    std::vector<std::string> cell_names = {"id"};
    for (const value_column& c : columns)
        cell_names.push_back(c.name);
    write_start(w, t.pending, cell_names, m.layout.names, o);
    int status = 0;
    random_source random{o.seed};
    std::set<std::vector<long long>> drawn;
    network_entry e = file_entry(d);
    tree_solution s;
    network_key key;
    for (long made = 0; made < o.count; ++made) {
        if (!draw_network_variant(o, d, random, drawn, e, s, m.values, m.layout)) {
            std::fprintf(stderr, "Greska: u zadanom rasponu nema vise prihvatljivih varijanti (napravljeno %ld od %ld)\n",
                         made, o.count);
            status = 1;
            break;
        }
        key.label = variant_id(made + 1, o.count);
        key.cells.assign(1, key.label);
        key.number_cell.assign(1, false);
        for (const value_column& c : columns) {
            key.cells.push_back(decimal_text(value_of(c, e), o.decimals).text);
            key.number_cell.push_back(true);
        }
        make_key(m, e, s, key);
        if (o.choices > 0)
            fill_slips(planned_sources(w.plan, o.asked, key.names), key,
                       [&](const std::string& name, slip_values& out) {
                           tree_slip_values(d.tree, e.values, s, name, out);
                       });
        if (!answer(w, t, made + 1, key, o))
            status = 1;
    }
    write_end(w, t.pending, o);
    return close_output(t, true) ? status : 1;
}

int read_network_table(const zadaci_options& o, const network_description& d, network_shape& m, table_writer& w,
                       output_target& t)
{
    csv_reader r;
    std::vector<std::string> header;
    long line = 1;
    if (!open_table(o.input, r, header, line)) {
        close_output(t, false);
        return 1;
    }
    // Which cell holds which value; the other cells are carried as text.
    const std::vector<value_column> known = value_columns(d.tree, true);
    std::vector<std::string> names;
    for (const value_column& c : known)
        names.push_back(c.name);
    std::vector<int> column_of;
    const bool ok = find_value_columns(header, names, line, column_of);
    if (!ok) {
        close_table(r);
        close_output(t, false);
        return 1;
    }

    write_start(w, t.pending, header, m.layout.names, o);
    int status = 0;
    std::vector<std::string> cells;
    const network_entry from_file = file_entry(d);
    network_entry e;
    tree_solution s;
    network_key key;
    for (;;) {
        const row_outcome got = next_row(r, cells, line, header.size(), status);
        if (got == row_outcome::end)
            break;
        if (got == row_outcome::skipped)
            continue;
        e = from_file;
        bool row_ok = true;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            std::string message;
            // An empty cell takes the file's value, as a missing column does.
            if (column_of[k] >= 0 && !trimmed(cells[k]).empty() &&
                !apply(d.tree, known[column_of[k]], cells[k], r.separator, e, message)) {
                std::fprintf(stderr, "Greska: redak %ld, %s: %s\n", line, known[column_of[k]].name.c_str(),
                             message.c_str());
                row_ok = false;
            }
        }
        if (!row_ok) {
            status = 1;
            continue;
        }
        e.values.U = rectangular_form(e.U_modulus, e.U_angle);
        solve_tree(d.tree, e.values, s);

        std::vector<Real> known_values;
        for (const value_column& c : known)
            known_values.push_back(value_of(c, e));
        table_key_cells(cells, column_of, line, o.decimals, known_values, key);
        make_key(m, e, s, key);
        if (o.choices > 0)
            fill_slips(planned_sources(w.plan, o.asked, key.names), key,
                       [&](const std::string& name, slip_values& out) {
                           tree_slip_values(d.tree, e.values, s, name, out);
                       });
        if (!answer(w, t, line, key, o))
            status = 1;
    }
    close_table(r);
    write_end(w, t.pending, o);
    return close_output(t, true) ? status : 1;
}

}  // namespace

int write_network_keys(const zadaci_options& given, table_writer& w, output_target& t)
{
    // Variants draw every element's value, so the description need not
    // give them; f it must, where an L or a C needs it.
    network_description d;
    const bool drawn = given.count > 0;
    description_error e;
    if (!read_description_file(given.network, d, !drawn, nullptr, true) ||
        (drawn && !d.has_nodes && !check_complete(d, std::vector<bool>(d.tree.nodes.size(), true), e))) {
        if (!e.message.empty())
            std::fputs(error_text(e).c_str(), stderr);
        close_output(t, false);
        return 1;
    }
    if (d.has_nodes)
        return write_node_keys(given, d.nodes, w, t);
    zadaci_options o = given;
    network_shape m{d, lay_out_quantities(d.tree), {}};
    std::string unknown;
    if (!parse_asked(o.ask_list.empty() ? default_asked_of(d.tree) : o.ask_list, m.layout.names, o.asked,
                     unknown)) {
        std::fprintf(stderr, "acnet-zadaci: nepoznata velicina u --ask: '%s'\nPokusajte 'acnet-zadaci --help'.\n",
                     shown_in_message(unknown).c_str());
        close_output(t, false);
        return 2;
    }
    return o.count > 0 ? generate(o, d, m, w, t) : read_network_table(o, d, m, w, t);
}
