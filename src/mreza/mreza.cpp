#include "mreza.h"

#include <getopt.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "description_forms.h"
#include "floating_point_state.h"
#include "input_text.h"
#include "mreza_dialogue.h"
#include "mreza_report.h"
#include "node_report.h"
#include "network_svg.h"
#include "page_lists.h"
#include "spice_netlist.h"

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#else
#include <unistd.h>
#endif

#ifndef ACNET_VERSION
#define ACNET_VERSION "unknown"
#endif

namespace {

const char* const program = "acnet-mreza";

const char* const help =
    "Upotreba: acnet-mreza [OPCIJA]... [DATOTEKA]\n"
    "Rjesava bilo koju serijsko-paralelnu mrezu ili mrezu s cvorovima, svaku\n"
    "znamenku tocno kao acnet.\n"
    "\n"
    "DATOTEKA (- je standardni ulaz) opisuje mrezu, jedan 'kljuc: vrijednost' u\n"
    "retku, # zapocinje komentar. Serijsko-paralelna mreza:\n"
    "  mreza: Z1 + Z4 || (Z5 + Z2 || Z3)   elementi Zk, Rk, Lk, Ck (k od 1 do 99),\n"
    "                                      + serija, || paralela (veze jace od +)\n"
    "  Z1: 5 5  ili  Z1: 10 < 30           realni i imaginarni dio, ili modul i kut\n"
    "  R2: 10   L3: 20m   C4: 100u         ohm, henri, farad; predmeci p n u m k M\n"
    "  f: 50                               Hz, kad mreza ima L ili C\n"
    "  izvor: 220 < 0                      napon i kut izvora (zadano 220)\n"
    "Mreza s cvorovima (bez retka mreza:), svaki element sa svoja dva cvora:\n"
    "  R2: 1 2 10   Z5: 1 3 5 5            pasivni element izmedu cvorova 1 i 2\n"
    "  E1: 1 0 220 < 0                     naponski izvor, + na cvoru 1\n"
    "  J6: 0 3 2 < 90                      strujni izvor, struja iz 0 u cvor 3\n"
    "  thevenin: R5  ili  thevenin: 2 3    Theveninov ekvivalent\n"
    "  superpozicija: da                   doprinos svakog izvora\n"
    "Bez datoteke, na terminalu pita je li mreza jedan redak ili elementi s\n"
    "cvorovima, pa za nju; iz cijevi cita opis.\n"
    "\n"
    "      --format F         tekst (zadano) ili csv (zaglavlje i jedan redak)\n"
    "      --thevenin X       Theveninov ekvivalent za element X (R5) ili izmedu\n"
    "                         dva cvora (\"2 3\"), umjesto retka thevenin: opisa\n"
    "      --superpozicija    doprinos svakog izvora i njihov zbroj\n"
    "      --spice DATOTEKA   mreza kao SPICE netlista (ngspice), - je standardni\n"
    "                         izlaz, tada bez izvjestaja\n"
    "      --svg DATOTEKA     nacrtaj mrezu u SVG datoteku (- je standardni izlaz,\n"
    "                         tada bez izvjestaja)\n"
    "      --mreza MREZA      mreza zadana ovdje, a ne u opisu (koji tada daje\n"
    "                         samo vrijednosti); stupac poruke broji se u MREZA\n"
    "      --nacrt            samo crtez mreze na standardni izlaz, i kad joj\n"
    "                         nisu zadane sve vrijednosti\n"
    "      --polja            vrijednosti koje mreza treba, redom kojim ih dijalog\n"
    "                         pita: kljuc (kao stupac CSV-a), tabulator, naziv\n"
    "      --fazori DATOTEKA  strelice fazorskog dijagrama u datoteku (- je standardni\n"
    "                         izlaz, tada bez izvjestaja), jedna u retku: struje ili\n"
    "                         naponi, ime, puna ili isprekidana, x1 y1 x2 y2\n"
    "      --help             ova pomoc\n"
    "      --version          inacica programa\n"
    "--mreza i --polja su za serijsko-paralelnu mrezu.\n"
    "\n"
    "Izlazni status: 0 kad je sve zapisano, 1 kad se opis ne moze procitati ili\n"
    "zapis nije uspio, 2 kad je naredba pogresna. Vise u man acnet-mreza.\n";

enum class output_format { text, csv };

struct mreza_options {
    output_format format = output_format::text;
    std::string svg;    // the drawing's file, "-" for standard output
    std::string input;  // the description's file, "-" for standard input
    std::string line;   // the network, when given by --mreza
    bool has_line = false;
    // For a page's form: the drawing while values are missing, the values
    // to ask for, the phasor diagram's arrows.
    bool sketch = false, fields = false;
    std::string arrows;  // the arrows' file, "-" for standard output
    // A network with nodes: Thevenin's terminals replacing the file's, and
    // the shares of superposition.
    std::string thevenin;
    std::string spice;  // the netlist's file, "-" for standard output
    bool has_thevenin = false, superposition = false;
    bool help = false, version = false;
};

bool usage_error(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\nPokusajte '%s --help'.\n", program, message.c_str(), program);
    return false;
}

bool parse_options(int argc, char** argv, mreza_options& o)
{
    static const option long_options[] = {
        {"format", required_argument, nullptr, 'f'},
        {"svg", required_argument, nullptr, 's'},
        {"mreza", required_argument, nullptr, 'm'},
        {"nacrt", no_argument, nullptr, 'n'},
        {"polja", no_argument, nullptr, 'p'},
        {"fazori", required_argument, nullptr, 'a'},
        {"thevenin", required_argument, nullptr, 't'},
        {"superpozicija", no_argument, nullptr, 'u'},
        {"spice", required_argument, nullptr, 'c'},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'v'},
        {nullptr, 0, nullptr, 0},
    };
    // Messages are ours, in Croatian: getopt's own stay silent.
    opterr = 0;
    optind = 1;
    for (;;) {
        const int c = getopt_long(argc, argv, "", long_options, nullptr);
        if (c == -1)
            break;
        switch (c) {
        case 'f':
            if (std::strcmp(optarg, "tekst") == 0)
                o.format = output_format::text;
            else if (std::strcmp(optarg, "csv") == 0)
                o.format = output_format::csv;
            else
                return usage_error("nepoznat format \"" + shown_in_message(optarg) + "\" (tekst ili csv)");
            break;
        case 's':
            o.svg = optarg;
            break;
        case 'm':
            o.line = optarg;
            o.has_line = true;
            break;
        case 'n':
            o.sketch = true;
            break;
        case 'p':
            o.fields = true;
            break;
        case 'a':
            o.arrows = optarg;
            break;
        case 't':
            o.thevenin = optarg;
            o.has_thevenin = true;
            break;
        case 'u':
            o.superposition = true;
            break;
        case 'c':
            o.spice = optarg;
            break;
        case 'h':
            o.help = true;
            break;
        case 'v':
            o.version = true;
            break;
        default: {
            const std::string given = optind > 0 && optind <= argc ? shown_in_message(argv[optind - 1]) : "";
            if (optopt != 0)
                return usage_error("opcija '" + given + "' treba vrijednost");
            return usage_error("nepoznata ili nejasna opcija '" + given + "'");
        }
        }
    }
    if (argc - optind > 1)
        return usage_error("najvise jedna datoteka s opisom mreze");
    const bool outputs = !o.svg.empty() || !o.arrows.empty() || !o.spice.empty();
    const int to_standard_output = int(o.svg == "-") + int(o.arrows == "-") + int(o.spice == "-");
    if (int(o.sketch) + int(o.fields) + int(outputs) > 1 ||
        (to_standard_output > 0 && int(!o.svg.empty()) + int(!o.arrows.empty()) + int(!o.spice.empty()) > 1))
        return usage_error("--nacrt, --polja, --svg -, --fazori - i --spice - ne idu zajedno");
    if (optind < argc)
        o.input = argv[optind];
    return true;
}

// The whole drawing into path: written beside it first and renamed when
// complete, so that a failed write leaves an earlier file as it was.
bool write_file(const std::string& path, const std::string& content)
{
    const std::string temporary = path + ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    bool written = out != nullptr && std::fwrite(content.data(), 1, content.size(), out) == content.size();
    if (out != nullptr && std::fclose(out) != 0)
        written = false;
#ifdef _WIN32
    // Windows renames onto no existing file.
    if (written)
        std::remove(path.c_str());
#endif
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    if (out != nullptr)
        std::remove(temporary.c_str());
    std::fprintf(stderr, "Greska: datoteka \"%s\" se ne moze zapisati\n", shown_in_message(path).c_str());
    return false;
}

// A coordinate as "%.9g" writes it, but every NaN "nan": C libraries
// differ on a NaN's sign.
std::string coordinate(double x)
{
    if (std::isnan(x))
        return " nan";
    char text[40];
    std::snprintf(text, sizeof text, " %.9g", x);
    return text;
}

// The phasor diagram's arrows, one a line.
std::string arrows_text(const std::vector<phasor_arrow>& arrows)
{
    std::string text;
    for (const phasor_arrow& a : arrows)
        text += (a.currents ? "struje " : "naponi ") + a.name + (a.dashed ? " isprekidana" : " puna") +
                coordinate(a.x1) + coordinate(a.y1) + coordinate(a.x2) + coordinate(a.y2) + "\n";
    return text;
}

// A warning for each parallel pair whose impedance is not finite while its
// branches' are: there the resonance starts, and nan or inf flows on.
void warn_of_resonance(const network_tree& t, const tree_solution& s)
{
    for (int k = 0; k < int(t.nodes.size()); ++k) {
        const network_node& n = t.nodes[k];
        if (n.kind != node_kind::parallel || !pair_resonates(s, k) || pair_resonates(s, n.parts[0]) ||
            pair_resonates(s, n.parts[1]))
            continue;
        std::fflush(stdout);
        std::fprintf(stderr, "Upozorenje: %s = %s je u rezonanciji (zbroj grana je %s + %si), vrijednosti su nan ili inf\n",
                     impedance_name(t, k).c_str(), combined_names(t, k).c_str(), decimal_text(s.S_pair[k].re, 10).text,
                     decimal_text(s.S_pair[k].im, 10).text);
    }
}

// The netlist of a series-parallel network, its source V0.
std::string series_parallel_netlist(const network_description& d)
{
    return spice_netlist(as_node_network(d.tree, d.values, d.U_modulus, d.U_angle),
                         "acnet-mreza: " + parenthesised(d.tree) + " (V0 je izvor)");
}

// The network of --mreza alone, its values to be asked for.
bool network_given(const std::string& line, network_description& d)
{
    description_error e;
    if (read_description("", d, e, false, &line))
        return true;
    std::fputs(error_text(e).c_str(), stderr);
    return false;
}

}  // namespace

int run_mreza(int argc, char** argv)
{
    mreza_options o;
    if (!parse_options(argc, argv, o))
        return 2;
    if (o.help) {
        std::fputs(help, stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (o.version) {
        std::printf("%s (acnet) %s\n", program, ACNET_VERSION);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    set_floating_point_state();

    network_description d;
    // The dialogue asks for either form: only a build of both has it.
    const bool terminal = line_form && node_form && isatty(fileno(stdin)) != 0;
    const bool values_required = !o.sketch && !o.fields;
    const std::string* line = o.has_line ? &o.line : nullptr;
    bool described = false;
    if (!o.input.empty())
        described = read_description_file(o.input, d, values_required, line, true);
    else if (terminal && !values_required)
        // The drawing or the fields of a line given: nothing to wait for.
        described = o.has_line ? network_given(o.line, d) : read_description_file("-", d, false, nullptr, true);
    else if (terminal)
        described = o.has_line ? network_given(o.line, d) && read_element_values(d, true, true)
                               : ask_for_any_network(d, true);
    else
        described = read_description_file("-", d, values_required, line, true);
    if (d.has_nodes && (o.has_line || o.fields)) {
        // Both belong to a network line: a mistaken command, not a
        // description that failed to read.
        if (described)
            std::fputs("Greska: --mreza i --polja idu samo uz serijsko-paralelnu mrezu, a opis ima elemente s "
                       "cvorovima\n",
                       stderr);
        return 2;
    }
    if (!d.has_nodes && described && (o.has_thevenin || o.superposition)) {
        std::fputs("Greska: --thevenin i --superpozicija idu samo uz mrezu s cvorovima\n", stderr);
        return 2;
    }
    int status = described ? 0 : 1;

    if (node_form && described && d.has_nodes && (o.sketch || o.svg == "-")) {
        // The drawing alone needs no solution; the page asks for it on
        // every keystroke.
        std::fputs(network_svg(d).c_str(), stdout);
    } else if (node_form && described && d.has_nodes) {
        node_network& n = d.nodes.network;
        std::string message;
        if (o.has_thevenin && !read_thevenin(o.thevenin, d.nodes, message)) {
            std::fprintf(stderr, "Greska: --%s\n", message.c_str());
            return 2;
        }
        n.superposition = n.superposition || o.superposition;
        node_solution s;
        solve_nodes(n, s);
        const std::string netlist_title = "acnet-mreza: mreza s cvorovima";
        if (o.arrows == "-") {
            std::fputs(arrows_text(node_arrows(n, s)).c_str(), stdout);
        } else if (o.spice == "-") {
            std::fputs(spice_netlist(n, netlist_title).c_str(), stdout);
        } else {
            if (!o.svg.empty() && !write_file(o.svg, network_svg(d)))
                status = 1;
            if (!o.arrows.empty() && !write_file(o.arrows, arrows_text(node_arrows(n, s))))
                status = 1;
            if (!o.spice.empty() && !write_file(o.spice, spice_netlist(n, netlist_title)))
                status = 1;
            warn_of_zero_pivots(n, s);
            if (o.format == output_format::csv)
                std::fputs(node_csv(n, s).c_str(), stdout);
            else
                print_node_report(d.nodes, s);
        }
    } else if (line_form && described && (o.sketch || o.fields)) {
        if (o.sketch)
            std::fputs(network_svg(d).c_str(), stdout);
        else
            for (const value_field& f : value_fields(d.tree))
                std::printf("%s\t%s\n", f.key.c_str(), f.label.c_str());
    } else if (line_form && described) {
        tree_solution s;
        solve_tree(d.tree, d.values, s);
        if (o.svg == "-") {
            std::fputs(network_svg(d).c_str(), stdout);
        } else if (o.arrows == "-") {
            std::fputs(arrows_text(phasor_arrows(d, s)).c_str(), stdout);
        } else if (o.spice == "-") {
            std::fputs(series_parallel_netlist(d).c_str(), stdout);
        } else {
            if (!o.svg.empty() && !write_file(o.svg, network_svg(d)))
                status = 1;
            if (!o.spice.empty() && !write_file(o.spice, series_parallel_netlist(d)))
                status = 1;
            if (!o.arrows.empty() && !write_file(o.arrows, arrows_text(phasor_arrows(d, s))))
                status = 1;
            warn_of_resonance(d.tree, s);
            if (o.format == output_format::csv)
                std::fputs(network_csv(d.tree, s).c_str(), stdout);
            else
                print_network_report(d, s);
        }
    }
    // A full disk or a closed standard output must not pass for a report.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("Greska: ispis nije uspio\n", stderr);
        status = 1;
    }
    return status;
}
