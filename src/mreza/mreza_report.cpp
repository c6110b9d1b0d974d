#include "mreza_report.h"

#include <cstdio>

#include "complex_value.h"

namespace {

std::string element_label(const network_tree& t, int k)
{
    const network_node& n = t.nodes[k];
    const std::string name = impedance_name(t, k);
    return n.element == element_kind::impedance ? name : name + " (" + element_name(n) + ")";
}

}  // namespace

void print_network_report(const network_description& d, const tree_solution& s)
{
    const network_tree& t = d.tree;
    const std::vector<int> elements = elements_by_number(t);
    const std::vector<named_node> impedances = impedance_entries(t), currents = current_entries(t);

    std::printf("Mreza: %s\n", parenthesised(t).c_str());
    print_complex_line("Izvor U je ", d.values.U, "\n");
    if (needs_frequency(t))
        print_magnitude_line("Frekvencija f je ", d.values.f);

    print_section_heading("Impedancije elemenata");
    for (int k : elements)
        print_complex_line((element_label(t, k) + " je ").c_str(), s.Z[k], "\n");

    print_section_heading("Koraci");
    for (const named_node& e : impedances) {
        const network_node& n = t.nodes[e.node];
        if (n.kind == node_kind::element && e.name != "Zekv")
            continue;
        const std::string combines = n.kind == node_kind::element ? impedance_name(t, e.node)
                                                                 : combined_names(t, e.node);
        print_complex_line((e.name + " = " + combines + " = ").c_str(), s.Z[e.node], "\n");
    }

    print_section_heading("Struje");
    for (const named_node& e : currents)
        print_complex_line(("Struja " + e.name + " je ").c_str(), s.I[e.node], "\n");
    print_section_heading("Efektivne vrijednosti struja");
    for (const named_node& e : currents)
        print_magnitude_line(("Struja " + e.name + " efektivno je ").c_str(), s.I_ef[e.node]);

    print_section_heading("Naponi na elementima");
    for (int k : elements)
        print_complex_line(("Napon U" + node_numbers(t, k) + " je ").c_str(), s.U[k], "\n");

    print_section_heading("Snage (P + Qi)");
    for (int k : elements)
        print_complex_line(("Snaga na " + impedance_name(t, k) + " je ").c_str(), {s.P_element[k], s.Q_element[k]},
                           "\n");
    print_complex_line("Snaga izvora je ", {s.P, s.Q}, "\n");
    print_magnitude_line("Prividna snaga izvora S je ", s.S_source);
    print_magnitude_line("Faktor snage cos fi je ", s.cos_fi);
    print_magnitude_line("Zbroj djelatnih snaga je ", s.P_sum);
    print_magnitude_line("Zbroj jalovih snaga je ", s.Q_sum);

    print_section_heading("Polarni oblik");
    for (const named_node& e : impedances)
        print_polar_line((e.name + " je ").c_str(), s.Z_polar[e.node]);
    for (const named_node& e : currents)
        print_polar_line(("Struja " + e.name + " je ").c_str(), s.I_polar[e.node]);
    for (int k : elements)
        print_polar_line(("Napon U" + node_numbers(t, k) + " je ").c_str(), s.U_polar[k]);
}

std::string network_csv(const network_tree& t, const tree_solution& s)
{
    return csv_row(list_tree_quantities(t, s));
}

std::string csv_row(const std::vector<named_quantity>& q)
{
    std::string header, row;
    for (std::size_t k = 0; k < q.size(); ++k) {
        if (k > 0) {
            header += ',';
            row += ',';
        }
        header += q[k].name;
        row += decimal_text(q[k].value, 10).text;
    }
    return header + "\n" + row + "\n";
}
