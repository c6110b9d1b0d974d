/*
 * Checks a student's step-by-step AC circuit results against the program's own solution and prints
 * a verdict for each given result. Without options it reads the exercise's values through
 * read_impedances. With --mreza it reads a network description file and, unless the network has
 * nodes, the element values. Result lines are then read one by one into the matching work
 * structure. Each kind of network is solved, the work is judged, and the verdicts are written with
 * the program's value beside every result that is not right, plus the first error. The exit status
 * is 0 after verdicts, 1 for unreadable input or failed output, and 2 for a bad command line.
 */
#include "provjera.h"

#include <getopt.h>

#include <cstdio>
#include <cstring>

#include "dialogue.h"
#include "floating_point_state.h"
#include "input_text.h"
#include "mreza_dialogue.h"
#include "node_checks.h"

#ifndef ACNET_VERSION
// Only the --version line uses this, so a build without the define still prints a version line.
#define ACNET_VERSION "unknown"
#endif

namespace {

// The three instruction texts are shown only at a terminal; read_results picks one by which kind
// of work it fills.
const char* const how =
    "\nUpisi svoje rezultate, jedan u retku: ime i broj, kompleksni i polarni kao dva broja\n"
    "(npr. Z23 9.62 1.92, I1_ef 15.81, I1_pol 15.81 -28.65); prazan redak za kraj.\n";
const char* const how_for_network =
    "\nUpisi svoje rezultate, jedan u retku: ime i broj, kompleksni i polarni kao dva broja\n"
    "(npr. Zekv 12.21 6.67, I 13.88 -7.58, I2_ef 3.68, U2_pol 82.34 -29.44); prazan redak za kraj.\n";
const char* const how_for_nodes =
    "\nUpisi svoje rezultate, jedan u retku: ime i broj, kompleksni i polarni kao dva broja\n"
    "(npr. Y1_2 -0.1 0, Ic2 0 2, V2 73.89 114.38, I3_ef 21.67, V2_pol 136.18 57.14); prazan redak za kraj.\n";
// This name heads usage errors and the version line.
const char* const program = "acnet-provjera";
const char* const help =
    "Upotreba: acnet-provjera [--mreza OPIS]\n"
    "Provjerava tvoje rezultate korak po korak: tocno, slijedi iz tvojih vrijednosti\n"
    "ili netocno (s pogreskom na koju lici), i prvu pogresku.\n"
    "\n"
    "Bez opcija pita za deset brojeva zadatka kao acnet, pa za rezultate po imenima\n"
    "iz koda (Z23, I1, I1_ef, I1_pol, ...), jedan u retku.\n"
    "\n"
    "      --mreza OPIS       bilo koja mreza, opisana kao za acnet-mreza (mreza, f,\n"
    "                         izvor); pita za vrijednosti elemenata redom kojim\n"
    "                         stoje u mrezi, pa za rezultate po opcim imenima\n"
    "                         (Zekv, I, I4, I235, I4_ef, U2, P1, U2_pol, ...);\n"
    "                         za mrezu s cvorovima vrijednosti su u opisu, pa pita\n"
    "                         samo za rezultate (Y3, Y1_2, Ic1, det, V1, I4, U4,\n"
    "                         P4, U_th, Z_th, I_N, I2_E1, ...)\n"
    "      --help             ova pomoc\n"
    "      --version          inacica programa\n"
    "\n"
    "Izlazni status: 0 nakon ocjena, 1 kad se unos ne moze procitati ili ispis\n"
    "nije uspio, 2 kad je naredba pogresna. Vise u man acnet-provjera.\n";
const char* const result_prompt = "Rezultat: ";
const char* const unreadable = "Greska: ne razumijem \"%s\": %s\n";
const char* const failed_write = "Greska: ispis nije uspio\n";

// Longer than any line a student types; a longer one is refused whole.
const std::size_t longest_line = 4096;

// too_long still means the whole line was consumed up to its newline, so the next read starts on
// the following line.
enum class line_read { line, too_long, end };

// Reads up to the end of the line; "\r\n" ends it as "\n" does.
line_read read_line(std::string& line)
{
    line.clear();
    // End of input before any character is end; a bare newline instead gives an empty line, which
    // callers treat as blank.
    int c = std::getchar();
    if (c == EOF)
        return line_read::end;
    bool too_long = false;
    for (; c != EOF && c != '\n'; c = std::getchar()) {
        // Characters past the limit are read and dropped rather than left in the stream; a
        // 5000-character line keeps 4096 and reports too_long.
        if (line.size() < longest_line)
            line += static_cast<char>(c);
        else
            too_long = true;
    }
    // Only one trailing carriage return is removed, so a line holding just "\r" becomes empty and
    // counts as blank.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return too_long ? line_read::too_long : line_read::line;
}

// Reads the student's results until the end of the input, or at a
// terminal an empty line, into the exercise's work or, for any network,
// into network. An unreadable line gets its message; at a terminal it is
// asked for again, from a pipe it ends the run: false.
bool read_results(student_work& work, network_work* network, node_work* nodes, bool terminal)
{
    if (terminal)
        std::fputs(nodes != nullptr ? how_for_nodes : network != nullptr ? how_for_network : how, stdout);
    // The rest of the line that held the last entry, if anything; a
    // network with nodes has no entries, so its first line is a result's,
    // prompted for.
    bool first = nodes == nullptr;
    for (;;) {
        // With entries, the first pass reads the remainder of the line that held them, so it gets
        // no prompt.
        if (terminal && !first) {
            std::fputs(result_prompt, stdout);
            std::fflush(stdout);
        }
        std::string line;
        const line_read got = read_line(line);
        // This is captured before first is cleared, because the checks below must know whether
        // this pass read that remainder.
        const bool rest_of_entries = first;
        first = false;
        // End of input always counts as success, even when no result was given; the newline is
        // only for a prompted terminal line.
        if (got == line_read::end) {
            // Ctrl-D leaves the cursor after the prompt.
            if (terminal && !rest_of_entries)
                std::fputs("\n", stdout);
            return true;
        }
        std::string reason;
        if (got == line_read::too_long)
            reason = "redak je predug";
        else if (trimmed(line).empty()) {
            // At a terminal a blank prompted line ends input, while a blank remainder of the
            // entries line is skipped; from a pipe every blank line is skipped.
            if (terminal && !rest_of_entries)
                return true;
            continue;
        } else if (nodes != nullptr     ? read_node_result_line(line, *nodes, reason)
                   : network != nullptr ? read_network_result_line(line, *network, reason)
                                        : read_result_line(line, work, reason)) {
            continue;
        }
        // Pending prompts reach the screen before the error goes to stderr, so the two stay in
        // order.
        std::fflush(stdout);
        std::fprintf(stderr, unreadable, shown_in_message(line).c_str(), reason.c_str());
        // At a terminal the loop continues and prompts again for the refused line.
        if (!terminal)
            return false;
    }
}

// A part's text as the report writes it, without its padding.
std::string text_of(Real x)
{
    return decimal_text(x, 10).text;
}

}  // namespace

// Only results the student gave are listed. Decimals are reported per part, and the program's
// value is added only when the verdict is not right: a complex value as "a + bi", a polar one as
// "a pod kutem b". The last line names the first error, or says there is none.
void print_judgement(const student_work& work, const exercise_solution& e, const judgement& j)
{
    quantity_values program;
    list_quantities(e, program);
    std::fputs("\n", stdout);
    for (int k = 0; k < checked_count; ++k) {
        if (j.result[k] == verdict::not_given)
            continue;
        // k indexes checked_quantities, work.result, j.result and j.slip in parallel.
        const checked_quantity& q = checked_quantities[k];
        const student_result& r = work.result[k];
        std::string line = std::string(q.name) + ": " + verdict_word(j.result[k]) + " (decimale: " +
                           std::to_string(r.part[0].decimals);
        // A second count appears only for two-part results that differ, e.g. "9.62 1.925" gives
        // "decimale: 2 i 3".
        if (part_count(q.kind) == 2 && r.part[1].decimals != r.part[0].decimals)
            line += " i " + std::to_string(r.part[1].decimals);
        line += ")";
        if (j.result[k] != verdict::right) {
            // Each part's column is mapped through quantity_index to find the program's value for
            // that part.
            const std::string first = text_of(program.value[quantity_index(q.column[0])]);
            line += ", program: " + first;
            if (q.kind == quantity_kind::complex_value)
                line += " + " + text_of(program.value[quantity_index(q.column[1])]) + "i";
            else if (q.kind == quantity_kind::polar)
                line += " pod kutem " + text_of(program.value[quantity_index(q.column[1])]);
        }
        if (j.slip[k] != nullptr)
            line += std::string(", izgleda kao: ") + j.slip[k];
        std::printf("%s\n", line.c_str());
    }
    if (j.first_wrong >= 0)
        std::printf("Prva pogreska: %s\n", checked_quantities[j.first_wrong].name);
    else
        std::fputs("Nema pogreske\n", stdout);
}

namespace {

// Always returns false, so callers can return its result directly.
bool usage_error(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\nPokusajte '%s --help'.\n", program, message.c_str(), program);
    return false;
}

struct provjera_options {
    std::string network;
    bool help = false, version = false;
};

bool parse_options(int argc, char** argv, provjera_options& o)
{
    static const option long_options[] = {
        {"mreza", required_argument, nullptr, 'm'},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'v'},
        {nullptr, 0, nullptr, 0},
    };
    // Messages are ours, in Croatian: getopt's own stay silent.
    opterr = 0;
    // Resetting optind restarts scanning from argv[1], so parsing does not depend on an earlier
    // getopt run.
    optind = 1;
    for (;;) {
        // The leading ':' makes a missing argument come back as ':' rather than '?', which keeps
        // the two messages apart.
        const int c = getopt_long(argc, argv, ":", long_options, nullptr);
        if (c == -1)
            break;
        if (c == 'm')
            o.network = optarg;
        else if (c == 'h')
            o.help = true;
        else if (c == 'v')
            o.version = true;
        else if (c == ':')
            return usage_error("opcija '" + shown_in_message(argv[optind - 1]) + "' treba vrijednost");
        else
            return usage_error("nepoznata ili nejasna opcija '" + shown_in_message(argv[optind - 1]) + "'");
    }
    // Any leftover non-option argument is refused, and only the first one is named.
    if (optind < argc)
        return usage_error("suvisan argument '" + shown_in_message(argv[optind]) + "'");
    return true;
}

// Writes the verdicts, as print_judgement does, of checks named by name,
// their parts and the program's values by value.
template <class Name, class Parts, class Value>
void print_verdicts(std::size_t count, const std::vector<student_result>& result, const network_judgement& j,
                    const Name& name, const Parts& parts, const Value& value_of)
{
    // The layout matches print_judgement, but names, part kinds and program values come from the
    // callbacks, indexed like result and j.
    std::fputs("\n", stdout);
    for (std::size_t k = 0; k < count; ++k) {
        if (j.result[k] == verdict::not_given)
            continue;
        const student_result& r = result[k];
        std::string line = name(k) + ": " + verdict_word(j.result[k]) + " (decimale: " +
                           std::to_string(r.part[0].decimals);
        if (part_count(parts(k)) == 2 && r.part[1].decimals != r.part[0].decimals)
            line += " i " + std::to_string(r.part[1].decimals);
        line += ")";
        if (j.result[k] != verdict::right) {
            // Zero-initialised, so a one-part check whose callback fills only value[0] leaves no
            // stray second value.
            Real value[2] = {0, 0};
            value_of(k, value);
            line += ", program: " + text_of(value[0]);
            if (parts(k) == quantity_kind::complex_value)
                line += " + " + text_of(value[1]) + "i";
            else if (parts(k) == quantity_kind::polar)
                line += " pod kutem " + text_of(value[1]);
        }
        if (j.slip[k] != nullptr)
            line += std::string(", izgleda kao: ") + j.slip[k];
        std::printf("%s\n", line.c_str());
    }
    if (j.first_wrong >= 0)
        std::printf("Prva pogreska: %s\n", name(std::size_t(j.first_wrong)).c_str());
    else
        std::fputs("Nema pogreske\n", stdout);
}

// A network with nodes: its description gives every value, so only the
// results are asked for.
bool check_node_network(const node_network& n, bool terminal)
{
    // The checks come from the solved program, so solving comes first; result is then sized to the
    // checks so their indexes line up.
    node_program p;
    solve_for_checking(n, p);
    node_work work;
    work.network = n;
    work.checks = node_checks(p);
    work.result.assign(work.checks.size(), student_result());
    // This student_work only fills read_results's parameter; with nodes set it is never read into.
    student_work unused;
    if (!read_results(unused, nullptr, &work, terminal))
        return false;
    network_judgement j;
    judge_node_work(work, p, j);
    const auto& checks = work.checks;
    print_verdicts(
        checks.size(), work.result, j, [&](std::size_t k) { return checks[k].name; },
        [&](std::size_t k) { return checks[k].parts; },
        [&](std::size_t k, Real value[2]) { node_program_values(checks[k], p, value); });
    return true;
}

// Any network: the description, the element values, the results.
bool check_network(const std::string& path, bool terminal)
{
    network_work work;
    // A description that cannot be read ends the check with false, which gives exit status 1.
    if (!read_description_file(path, work.network, false, nullptr, true))
        return false;
    // A network with nodes branches off before the element-value dialogue, because its values are
    // in the description.
    if (work.network.has_nodes)
        return check_node_network(work.network.nodes.network, terminal);
    // The element values are the dialogue's, not the file's.
    if (!read_element_values(work.network, terminal, true))
        return false;
    // result is sized to the checks so each result index matches the check it answers.
    work.checks = network_checks(work.network.tree);
    work.result.assign(work.checks.size(), student_result());
    student_work unused;
    if (!read_results(unused, &work, nullptr, terminal))
        return false;
    tree_solution s;
    // The tree is solved only after all input has been read, using the values from the dialogue.
    solve_tree(work.network.tree, work.network.values, s);
    network_judgement j;
    judge_network_work(work, s, j);
    const auto& checks = work.checks;
    print_verdicts(
        checks.size(), work.result, j, [&](std::size_t k) { return checks[k].name; },
        [&](std::size_t k) { return checks[k].parts; },
        [&](std::size_t k, Real value[2]) { program_values(checks[k], s, value); });
    return true;
}

}  // namespace

int run_provjera(int argc, char** argv)
{
    provjera_options options;
    if (!parse_options(argc, argv, options))
        return 2;
    // When both --help and --version are given, only the help text is printed.
    if (options.help || options.version) {
        if (options.help)
            std::fputs(help, stdout);
        else
            std::printf("%s (acnet) %s\n", program, ACNET_VERSION);
        // A failed flush turns a help or version run into exit status 1.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // The floating-point state is set before any solving starts.
    set_floating_point_state();
    const bool terminal = standard_input_is_terminal();
    // Status starts at 1, so any read or description failure below leaves it there.
    int status = 1;
    if (!options.network.empty()) {
        status = check_network(options.network, terminal) ? 0 : 1;
    } else {
        write_banner();
        student_work work;
        // Short-circuit evaluation means results are not asked for when the exercise's values
        // cannot be read.
        if (read_impedances(work.z) && read_results(work, nullptr, nullptr, terminal)) {
            exercise_solution e;
            solve_exercise(work.z, e);
            judgement j;
            judge_work(work, e, j);
            print_judgement(work, e, j);
            status = 0;
        }
    }
    // A full disk or a closed standard output must not pass for a verdict.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs(failed_write, stderr);
        status = 1;
    }
    return status;
}
