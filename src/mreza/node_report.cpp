#include "node_report.h"

#include <cstdio>

#include "complex_value.h"
#include "mreza_report.h"

namespace {

std::string number(const node_element& e)
{
    return element_number(e);
}

void complex_line(const std::string& prefix, complex_value z)
{
    print_complex_line((prefix + " je ").c_str(), z, "\n");
}

// The row of node i as a student writes it: each named entry times its
// node's voltage, each voltage source's current with its sign, = Ic.
std::string node_equation(const node_network& n, const std::vector<matrix_entry>& entries, int i)
{
    std::string text;
    for (const matrix_entry& m : entries) {
        if (m.row != i && m.column != i)
            continue;
        const int other = m.row == i ? m.column : m.row;
        text += (text.empty() ? "" : " + ") + m.name + " V" + std::to_string(n.nodes[other]);
    }
    const int node = n.nodes[i];
    for (const node_element& e : n.elements) {
        if (e.kind != branch_kind::voltage_source || (e.a != node && e.b != node))
            continue;
        const std::string sign = e.a == node ? "-" : "+";
        text += (text.empty() ? (sign == "-" ? "-" : "") : " " + sign + " ") + "I" + number(e);
    }
    return text + " = Ic" + std::to_string(node);
}

// A voltage source's row: V_a - V_b = E_k, a node 0 left out.
std::string source_equation(const node_element& e)
{
    std::string text;
    if (e.a != 0)
        text = "V" + std::to_string(e.a);
    if (e.b != 0)
        text += (text.empty() ? "-" : " - ") + std::string("V") + std::to_string(e.b);
    return text + " = E" + number(e);
}

std::string passive_label(const node_element& e)
{
    const std::string name = "Z" + number(e);
    return e.passive == element_kind::impedance ? name : name + " (" + element_name(e) + ")";
}

}  // namespace

void print_node_report(const node_description& d, const node_solution& s)
{
    const node_network& n = d.network;
    std::printf("Mreza s cvorovima 0");
    for (int node : n.nodes)
        std::printf(", %d", node);
    std::printf("; elementi (cvorovi a b):\n");
    for (const node_element& e : n.elements)
        std::printf("%s: %d %d\n", element_name(e).c_str(), e.a, e.b);
    if (d.has_f)
        print_magnitude_line("Frekvencija f je ", n.f);

    print_section_heading("Izvori");
    for (const node_element& e : n.elements)
        if (e.kind != branch_kind::passive)
            complex_line("Izvor " + element_name(e), e.value);

    print_section_heading("Impedancije i admitancije elemenata");
    for (std::size_t k = 0; k < n.elements.size(); ++k) {
        const node_element& e = n.elements[k];
        if (e.kind != branch_kind::passive)
            continue;
        complex_line(passive_label(e), s.Z[k]);
        complex_line("Y" + number(e), s.Y[k]);
    }

    print_section_heading("Jednadzbe cvorova");
    const std::vector<matrix_entry> entries = matrix_entries(n);
    for (std::size_t i = 0; i < n.nodes.size(); ++i)
        std::printf("%s\n", node_equation(n, entries, int(i)).c_str());
    for (const node_element& e : n.elements)
        if (e.kind == branch_kind::voltage_source)
            std::printf("%s\n", source_equation(e).c_str());
    for (const matrix_entry& m : entries)
        complex_line(m.name, s.system.at(m.row, m.column));
    for (std::size_t i = 0; i < n.nodes.size(); ++i)
        complex_line("Ic" + std::to_string(n.nodes[i]), s.system.b[i]);

    print_section_heading("Naponi cvorova");
    for (std::size_t i = 0; i < n.nodes.size(); ++i)
        complex_line("Napon V" + std::to_string(n.nodes[i]), s.full.x[i]);

    print_section_heading("Struje elemenata");
    for (std::size_t k = 0; k < n.elements.size(); ++k)
        complex_line("Struja I" + number(n.elements[k]), s.full.I[k]);
    print_section_heading("Efektivne vrijednosti struja");
    for (std::size_t k = 0; k < n.elements.size(); ++k)
        print_magnitude_line(("Struja I" + number(n.elements[k]) + " efektivno je ").c_str(), s.I_ef[k]);

    print_section_heading("Naponi na elementima");
    for (std::size_t k = 0; k < n.elements.size(); ++k)
        complex_line("Napon U" + number(n.elements[k]), s.full.U[k]);

    print_section_heading("Snage (P + Qi)");
    for (std::size_t k = 0; k < n.elements.size(); ++k) {
        const node_element& e = n.elements[k];
        complex_line(e.kind == branch_kind::passive ? "Snaga na Z" + number(e) : "Snaga izvora " + element_name(e),
                     {s.P[k], s.Q[k]});
    }
    complex_line("Snaga svih izvora", {s.P_total, s.Q_total});
    print_magnitude_line("Zbroj djelatnih snaga je ", s.P_sum);
    print_magnitude_line("Zbroj jalovih snaga je ", s.Q_sum);

    const thevenin_solution& th = s.thevenin;
    const bool load = n.thevenin.element >= 0;
    if (n.thevenin.asked) {
        const std::string heading = "Theveninov ekvivalent " +
                                    (load ? "za " + element_name(n.elements[n.thevenin.element]) + ", stezaljke "
                                          : std::string("na stezaljkama ")) +
                                    std::to_string(n.thevenin.a) + " i " + std::to_string(n.thevenin.b);
        print_section_heading(heading.c_str());
        complex_line("U_th", th.U_th);
        complex_line("Z_th", th.Z_th);
        complex_line("I_N", th.I_N);
        if (load)
            complex_line("Struja I" + number(n.elements[n.thevenin.element]) + "_th", th.I_load);
        if (th.has_P_max)
            print_magnitude_line("Najveca snaga P_max je ", th.P_max);
        else
            std::printf("Najveca snaga P_max ne postoji (R_th nije veci od 0)\n");
    }

    if (n.superposition) {
        print_section_heading("Superpozicija");
        for (std::size_t j = 0; j < s.sources.size(); ++j) {
            const std::string source = element_name(n.elements[s.sources[j]]);
            std::printf("Samo izvor %s:\n", source.c_str());
            for (std::size_t k = 0; k < n.elements.size(); ++k) {
                complex_line("Struja I" + number(n.elements[k]) + "_" + source, s.shares[j].I[k]);
                complex_line("Napon U" + number(n.elements[k]) + "_" + source, s.shares[j].U[k]);
            }
        }
        std::printf("Zbroj doprinosa:\n");
        for (std::size_t k = 0; k < n.elements.size(); ++k) {
            complex_line("Struja I" + number(n.elements[k]) + "_zbroj", s.I_sum[k]);
            complex_line("Napon U" + number(n.elements[k]) + "_zbroj", s.U_sum[k]);
        }
    }

    print_section_heading("Polarni oblik");
    for (std::size_t k = 0; k < n.elements.size(); ++k)
        if (n.elements[k].kind == branch_kind::passive)
            print_polar_line(("Z" + number(n.elements[k]) + " je ").c_str(), s.Z_polar[k]);
    for (std::size_t k = 0; k < n.elements.size(); ++k)
        print_polar_line(("Struja I" + number(n.elements[k]) + " je ").c_str(), s.I_polar[k]);
    for (std::size_t k = 0; k < n.elements.size(); ++k)
        print_polar_line(("Napon U" + number(n.elements[k]) + " je ").c_str(), s.U_polar[k]);
    for (std::size_t i = 0; i < n.nodes.size(); ++i)
        print_polar_line(("Napon V" + std::to_string(n.nodes[i]) + " je ").c_str(), s.V_polar[i]);
    if (n.thevenin.asked) {
        print_polar_line("U_th je ", th.U_th_polar);
        print_polar_line("Z_th je ", th.Z_th_polar);
        print_polar_line("I_N je ", th.I_N_polar);
        if (load)
            print_polar_line(("Struja I" + number(n.elements[n.thevenin.element]) + "_th je ").c_str(),
                             th.I_load_polar);
    }
}

std::string node_csv(const node_network& n, const node_solution& s)
{
    return csv_row(list_node_quantities(n, s));
}

void warn_of_zero_pivots(const node_network& n, const node_solution& s)
{
    auto warn = [&](int column, const std::string& where) {
        if (column < 0)
            return;
        std::fflush(stdout);
        std::fprintf(stderr,
                     "Upozorenje: %sstozer stupca %s je tocno 0 (mreza je u rezonanciji ili je sustav singularan), "
                     "vrijednosti su nan\n",
                     where.c_str(), unknown_name(n, column).c_str());
    };
    warn(s.full.zero_pivot, "");
    if (n.thevenin.asked)
        warn(s.thevenin.zero_pivot, "Thevenin: ");
    for (std::size_t j = 0; j < s.shares.size(); ++j)
        warn(s.shares[j].zero_pivot, "samo izvor " + element_name(n.elements[s.sources[j]]) + ": ");
}
