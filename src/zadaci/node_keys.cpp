#include "node_keys.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "complex_value.h"
#include "given_values.h"
#include "input_text.h"
#include "network_description.h"
#include "network_svg.h"
#include "node_solution.h"
#include "phasor_solution.h"
#include "quantity_text.h"
#include "table_rows.h"
#include "variants.h"

namespace {

enum class value_kind { impedance_re, impedance_im, amount, frequency, source_modulus, source_angle };

struct value_column {
    std::string name;
    value_kind kind;
    int element = -1;
};

// The value columns: the passive elements' in the order of their numbers
// (Z5re and Z5im, R2, L3, C4); where a table may give them, then each
// source's modulus and angle (E1, E1_kut, J6, J6_kut) and f.
std::vector<value_column> value_columns(const node_network& n, bool with_sources_and_f)
{
    std::vector<value_column> columns;
    for (std::size_t k = 0; k < n.elements.size(); ++k) {
        const node_element& e = n.elements[k];
        if (e.kind != branch_kind::passive)
            continue;
        if (e.passive == element_kind::impedance) {
            columns.push_back({element_name(e) + "re", value_kind::impedance_re, int(k)});
            columns.push_back({element_name(e) + "im", value_kind::impedance_im, int(k)});
        } else {
            columns.push_back({element_name(e), value_kind::amount, int(k)});
        }
    }
    if (!with_sources_and_f)
        return columns;
    for (std::size_t k = 0; k < n.elements.size(); ++k) {
        const node_element& e = n.elements[k];
        if (e.kind == branch_kind::passive)
            continue;
        columns.push_back({element_name(e), value_kind::source_modulus, int(k)});
        columns.push_back({element_name(e) + "_kut", value_kind::source_angle, int(k)});
    }
    columns.push_back({"f", value_kind::frequency});
    return columns;
}

Real value_of(const value_column& c, const node_network& n)
{
    switch (c.kind) {
    case value_kind::impedance_re: return n.elements[c.element].value.re;
    case value_kind::impedance_im: return n.elements[c.element].value.im;
    case value_kind::amount: return n.elements[c.element].amount;
    case value_kind::frequency: return n.f;
    case value_kind::source_modulus: return n.elements[c.element].modulus;
    case value_kind::source_angle: return n.elements[c.element].angle;
    }
    return 0;
}

// Reads cell into column c of d; false with the message after the
// column's name. A source's phasor is made again once the row is read.
bool apply(const value_column& c, const std::string& cell, char separator, node_description& d,
           std::string& message)
{
    const std::string text = trimmed(cell);
    Real x = 0;
    if (!read_value_cell(cell, separator, x, message))
        return false;
    if (c.kind == value_kind::frequency) {
        if (!(x > 0)) {
            message = "mora biti veci od 0";
            return false;
        }
        d.network.f = x;
        d.f_text = text;
        return true;
    }
    node_element& e = d.network.elements[c.element];
    value_text& written = d.text[c.element];
    switch (c.kind) {
    case value_kind::impedance_re:
    case value_kind::impedance_im:
        set_impedance_part(e.value, written, c.kind == value_kind::impedance_re, x, text);
        return true;
    case value_kind::amount:
        if (!amount_allowed(e.passive, x, message))
            return false;
        e.amount = x;
        written.first = text;
        return true;
    case value_kind::source_modulus:
        e.modulus = x;
        written.first = text;
        return true;
    case value_kind::source_angle:
        e.angle = x;
        written.second = text;
        written.polar = true;
        return true;
    case value_kind::frequency:
        break;
    }
    return true;
}

// What the keys of every network of the description's shape share.
struct node_shape {
    const node_description& file;
    std::vector<std::string> names;  // every quantity's, as the CSV of acnet-mreza
    bool drawn = false;              // whether the format shows the drawing
    std::vector<Real> values;        // room for one network's
};

// "E1 220 V pod kutem 0 stupnjeva": a source as a question states it.
std::string source_text(const node_element& e, const value_text& v)
{
    return element_name(e) + " " + v.first + (e.kind == branch_kind::voltage_source ? " V" : " A") +
           " pod kutem " + (v.polar ? v.second : std::string("0")) + " stupnjeva";
}

// The key of one network: label and cells as the caller set them.
void make_key(node_shape& m, const network_description& shown, network_key& k)
{
    const node_description& d = shown.nodes;
    k.svg.clear();
    k.svg_width = k.svg_height = 0;
    if (m.drawn) {
        k.svg = network_svg(shown, &k.svg_width, &k.svg_height);
        k.svg_description = network_svg_description(shown);
    }
    // The numbers stand as read (a point, a comma, a prefix): each has
    // passed the description's rule, so none can be markup.
    std::string sources;
    int source_count = 0;
    k.given.clear();
    for (std::size_t j = 0; j < d.network.elements.size(); ++j) {
        const node_element& e = d.network.elements[j];
        if (e.kind == branch_kind::passive) {
            k.given.push_back(passive_given(e.passive, element_name(e), d.text[j]));
        } else {
            sources += (source_count++ == 0 ? "" : ", ") + source_text(e, d.text[j]);
        }
    }
    if (needs_frequency(d.network))
        k.given.push_back(frequency_given(d.f_text));
    k.source_sentence = (source_count == 1 ? "Izvor: " : "Izvori: ") + sources + ".";
    k.given_heading = "Vrijednosti:";
    k.names = &m.names;
    k.values = m.values;
}

// The default questions: every node voltage, every element's current and
// its effective value, P and Q.
std::string default_asked_of(const node_network& n)
{
    std::string list;
    for (int node : n.nodes)
        list += (list.empty() ? "V" : ",V") + std::to_string(node);
    for (const char* suffix : {"", "_ef"})
        for (const node_element& e : n.elements)
            list += ",I" + element_number(e) + suffix;
    return list + ",P,Q";
}

// Whether a network's quantities are refused for a key: any not finite but
// P_max where Thevenin's R is not above 0, which has none.
bool refused(const node_shape& m, const node_solution& s)
{
    for (std::size_t k = 0; k < m.values.size(); ++k)
        if (!std::isfinite(m.values[k]) && !(m.names[k] == "P_max" && !s.thevenin.has_P_max))
            return true;
    return false;
}

// A passive element with an impedance of 0 or infinity, which is a wire or
// a break and no element: its message, or "".
std::string wire_or_break(const node_network& n)
{
    for (const node_element& e : n.elements) {
        if (e.kind != branch_kind::passive)
            continue;
        const complex_value Z = passive_impedance(e, n.f);
        if (Z.re == 0 && Z.im == 0)
            return element_name(e) + " ima impedanciju 0 (zica nije element)";
        if (std::isinf(Z.re) || std::isinf(Z.im))
            return element_name(e) + " ima beskonacnu impedanciju (prekid nije element)";
    }
    return "";
}

// Draws the next variant into d and s: each passive element in the order of
// its number, a Z's real and imaginary part from --re and --im, an R, L or
// C from its kind's range, each an index by random_below; refused where a
// quantity is not finite, or it repeats one drawn before. False after
// tries_per_variant refusals in a row.
bool draw_node_variant(const zadaci_options& o, node_shape& m, random_source& random,
                       std::set<std::vector<long long>>& drawn, node_description& d, node_solution& s)
{
    std::vector<long long> units;
    for (int attempt = 0; attempt < tries_per_variant; ++attempt) {
        units.clear();
        for (std::size_t k = 0; k < d.network.elements.size(); ++k) {
            node_element& e = d.network.elements[k];
            if (e.kind == branch_kind::passive)
                draw_passive_value(o, e.passive, random, units, d.text[k], e.value, e.amount);
        }
        if (drawn.count(units) != 0)
            continue;
        solve_nodes(d.network, s);
        node_quantity_values(d.network, s, m.values);
        if (refused(m, s))
            continue;
        drawn.insert(units);
        return true;
    }
    return false;
}

int generate(const zadaci_options& o, node_shape& m, table_writer& w, output_target& t)
{
    network_description shown;
    shown.has_nodes = true;
    shown.nodes = m.file;
    const std::vector<value_column> columns = value_columns(m.file.network, false);
    std::vector<std::string> cell_names = {"id"};
    for (const value_column& c : columns)
        cell_names.push_back(c.name);
    write_start(w, t.pending, cell_names, m.names, o);
    int status = 0;
    random_source random{o.seed};
    std::set<std::vector<long long>> drawn;
    node_solution s;
    network_key key;
    for (long made = 0; made < o.count; ++made) {
        if (!draw_node_variant(o, m, random, drawn, shown.nodes, s)) {
            std::fprintf(stderr, "Greska: u zadanom rasponu nema vise prihvatljivih varijanti (napravljeno %ld od %ld)\n",
                         made, o.count);
            status = 1;
            break;
        }
        key.label = variant_id(made + 1, o.count);
        key.cells.assign(1, key.label);
        key.number_cell.assign(1, false);
        for (const value_column& c : columns) {
            key.cells.push_back(decimal_text(value_of(c, shown.nodes.network), o.decimals).text);
            key.number_cell.push_back(true);
        }
        make_key(m, shown, key);
        if (o.choices > 0)
            fill_slips(planned_sources(w.plan, o.asked, key.names), key,
                       [&](const std::string& name, slip_values& out) {
                           node_slip_values(shown.nodes.network, s, name, out);
                       });
        if (!answer(w, t, made + 1, key, o))
            status = 1;
    }
    write_end(w, t.pending, o);
    return close_output(t, true) ? status : 1;
}

int read_node_table(const zadaci_options& o, node_shape& m, table_writer& w, output_target& t)
{
    csv_reader r;
    std::vector<std::string> header;
    long line = 1;
    if (!open_table(o.input, r, header, line)) {
        close_output(t, false);
        return 1;
    }
    const std::vector<value_column> known = value_columns(m.file.network, true);
    std::vector<std::string> names;
    for (const value_column& c : known)
        names.push_back(c.name);
    std::vector<int> column_of;
    if (!find_value_columns(header, names, line, column_of)) {
        close_table(r);
        close_output(t, false);
        return 1;
    }

    write_start(w, t.pending, header, m.names, o);
    int status = 0;
    std::vector<std::string> cells;
    network_description shown;
    shown.has_nodes = true;
    node_description& d = shown.nodes;
    node_solution s;
    network_key key;
    std::vector<Real> known_values;
    for (;;) {
        const row_outcome got = next_row(r, cells, line, header.size(), status);
        if (got == row_outcome::end)
            break;
        if (got == row_outcome::skipped)
            continue;
        d = m.file;
        bool row_ok = true;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            std::string message;
            // An empty cell takes the file's value, as a missing column does.
            if (column_of[k] >= 0 && !trimmed(cells[k]).empty() &&
                !apply(known[column_of[k]], cells[k], r.separator, d, message)) {
                std::fprintf(stderr, "Greska: redak %ld, %s: %s\n", line, known[column_of[k]].name.c_str(),
                             message.c_str());
                row_ok = false;
            }
        }
        const std::string fault = row_ok ? wire_or_break(d.network) : "";
        if (!fault.empty()) {
            std::fprintf(stderr, "Greska: redak %ld: %s\n", line, fault.c_str());
            row_ok = false;
        }
        if (!row_ok) {
            status = 1;
            continue;
        }
        for (node_element& e : d.network.elements)
            if (e.kind != branch_kind::passive)
                e.value = rectangular_form(e.modulus, e.angle);
        solve_nodes(d.network, s);
        node_quantity_values(d.network, s, m.values);

        known_values.clear();
        for (const value_column& c : known)
            known_values.push_back(value_of(c, d.network));
        table_key_cells(cells, column_of, line, o.decimals, known_values, key);
        make_key(m, shown, key);
        if (o.choices > 0)
            fill_slips(planned_sources(w.plan, o.asked, key.names), key,
                       [&](const std::string& name, slip_values& out) { node_slip_values(d.network, s, name, out); });
        if (!answer(w, t, line, key, o))
            status = 1;
    }
    close_table(r);
    write_end(w, t.pending, o);
    return close_output(t, true) ? status : 1;
}

}  // namespace

int write_node_keys(const zadaci_options& given, const node_description& d, table_writer& w, output_target& t)
{
    zadaci_options o = given;
    node_shape m{d, {}, o.format == table_format::moodle || o.format == table_format::html, {}};
    node_solution s;
    solve_nodes(d.network, s);
    for (const named_quantity& q : list_node_quantities(d.network, s))
        m.names.push_back(q.name);
    std::string unknown;
    if (!parse_asked(o.ask_list.empty() ? default_asked_of(d.network) : o.ask_list, m.names, o.asked, unknown)) {
        std::fprintf(stderr, "acnet-zadaci: nepoznata velicina u --ask: '%s'\nPokusajte 'acnet-zadaci --help'.\n",
                     shown_in_message(unknown).c_str());
        close_output(t, false);
        return 2;
    }
    return o.count > 0 ? generate(o, m, w, t) : read_node_table(o, m, w, t);
}
