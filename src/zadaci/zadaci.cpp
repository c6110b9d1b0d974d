#include "zadaci.h"

#include <cstdio>
#include <string>
#include <vector>

#include "exercise_solution.h"
#include "floating_point_state.h"
#include "input_text.h"
#include "network_drawing.h"
#include "network_row.h"
#include "number_entry.h"
#include "questions.h"
#include "table_rows.h"
#include "key_output.h"
#include "network_keys.h"
#include "variants.h"
#include "zadaci_options.h"

namespace {

// The header: every entry column once; the other columns are carried.
bool read_header(const std::vector<std::string>& names, long line, table_columns& columns)
{
    bool ok = true;
    columns.names = names;
    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::string name = trimmed(names[k]);
        for (int e = 0; e < 10; ++e) {
            if (name != entry_columns[e])
                continue;
            if (columns.entry_cell[e] >= 0) {
                std::fprintf(stderr, "Greska: redak %ld: stupac %s je naveden dvaput\n", line, entry_columns[e]);
                ok = false;
            }
            columns.entry_cell[e] = static_cast<int>(k);
        }
    }
    for (int e = 0; e < 10; ++e)
        if (columns.entry_cell[e] < 0) {
            std::fprintf(stderr, "Greska: redak %ld: nema stupca %s\n", line, entry_columns[e]);
            ok = false;
        }
    return ok;
}

// The ten entries of a row, each read as the dialogue reads a typed one;
// with ';' as the separator the decimal separator is the comma, and a
// point, which a Croatian spreadsheet writes only between thousands, is
// refused. Each unreadable cell gets its message.
bool read_entries(const table_columns& columns, char separator, network_row& row)
{
    bool ok = true;
    for (int e = 0; e < 10; ++e) {
        const std::string& cell = row.cells[static_cast<std::size_t>(columns.entry_cell[e])];
        std::string text = trimmed(cell);
        bool number = true;
        if (separator == ';') {
            for (char& c : text) {
                if (c == '.')
                    number = false;
                else if (c == ',')
                    c = '.';
            }
        }
        if (!number || !read_number(text.c_str(), text.size(), entry_part(row.z, e))) {
            std::fprintf(stderr, "Greska: redak %ld, %s: \"%s\" nije broj\n", row.line, entry_columns[e],
                         shown_in_message(cell).c_str());
            ok = false;
        }
    }
    return ok;
}

// The exercise's row as every format writes it: the cells as they came
// (the entries with a decimal point), the network drawn once for all, the
// five impedances as typed.
void exercise_key(const network_row& row, const table_columns& columns, const exercise_solution& e,
                  network_key& k)
{
    k.label = row_label(row, columns);
    k.cells.clear();
    k.number_cell.clear();
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
        const bool entry = is_entry_cell(columns, c);
        k.cells.push_back(entry ? cell_text(row, columns, c) : row.cells[c]);
        k.number_cell.push_back(entry);
    }
    k.svg = network_svg;
    k.svg_description = network_description;
    k.svg_width = 360;
    k.svg_height = 210;
    k.source_sentence = "Izvor: 220 V pod kutem 0 stupnjeva.";
    k.given_heading = "Impedancije:";
    k.given.clear();
    for (int z = 0; z < 5; ++z)
        k.given.push_back({"Z" + std::to_string(z + 1), impedance_text(row, columns, z), " &#937;"});
    k.names = &exercise_quantity_names();
    quantity_values q;
    list_quantities(e, q);
    k.values.assign(q.value, q.value + quantity_count);
}

void exercise_slips(table_writer& w, const zadaci_options& o, const network_row& row, const exercise_solution& e,
                    network_key& key)
{
    fill_slips(planned_sources(w.plan, o.asked, key.names), key,
               [&](const std::string& name, slip_values& out) { exercise_slip_values(row.z, e, name, out); });
}

int generate(const zadaci_options& o, table_writer& w, output_target& t)
{
    table_columns columns;
    columns.names.assign(1, "id");
    for (int e = 0; e < 10; ++e) {
        columns.names.push_back(entry_columns[e]);
        columns.entry_cell[e] = e + 1;
    }
    write_start(w, t.pending, columns.names, exercise_quantity_names(), o);
    int status = 0;
    variant_drawing d;
    d.random.state = o.seed;
    network_row row;
    exercise_solution e;
    network_key key;
    while (d.made < o.count) {
        if (!draw_variant(o, d, row, e)) {
            std::fprintf(stderr, "Greska: u zadanom rasponu nema vise prihvatljivih varijanti (napravljeno %ld od %ld)\n",
                         d.made, o.count);
            status = 1;
            break;
        }
        exercise_key(row, columns, e, key);
        if (o.choices > 0)
            exercise_slips(w, o, row, e, key);
        if (!answer(w, t, row.line, key, o))
            status = 1;
    }
    write_end(w, t.pending, o);
    return close_output(t, true) ? status : 1;
}

int read_table(const zadaci_options& o, table_writer& w, output_target& t)
{
    csv_reader r;
    table_columns columns;
    std::vector<std::string> fields;
    long line = 1;
    if (!open_table(o.input, r, fields, line)) {
        close_output(t, false);
        return 1;
    }
    if (!read_header(fields, line, columns)) {
        close_table(r);
        close_output(t, false);
        return 1;
    }

    int status = 0;
    write_start(w, t.pending, columns.names, exercise_quantity_names(), o);
    network_row row;
    exercise_solution e;
    network_key key;
    for (;;) {
        const row_outcome got = next_row(r, row.cells, row.line, columns.names.size(), status);
        if (got == row_outcome::end)
            break;
        if (got == row_outcome::skipped)
            continue;
        if (!read_entries(columns, r.separator, row)) {
            status = 1;
            continue;
        }
        solve_exercise(row.z, e);
        exercise_key(row, columns, e, key);
        if (o.choices > 0)
            exercise_slips(w, o, row, e, key);
        if (!answer(w, t, row.line, key, o))
            status = 1;
    }
    close_table(r);
    write_end(w, t.pending, o);
    return close_output(t, true) ? status : 1;
}

}  // namespace

int run_zadaci(int argc, char** argv)
{
    zadaci_options o;
    if (!parse_options(argc, argv, o))
        return 2;
    if (o.help) {
        std::fputs(zadaci_help, stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (o.version) {
        print_zadaci_version();
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    set_floating_point_state();

    output_target t;
    if (!open_output(o, t))
        return 1;
    table_writer w{o.format, sheet_key(), slip_plan()};
    if (!o.network.empty())
        return write_network_keys(o, w, t);
    return o.count > 0 ? generate(o, w, t) : read_table(o, w, t);
}
