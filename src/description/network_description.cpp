/*
 * Turns a description's text into a network_description. read_description splits it into key
 * lines, then either hands the node form to read_node_description or, for the line form, reads the
 * tree from the "mreza:" line or a line given apart (read_network_of) and every other line's value
 * against that tree (read_values), ending with check_complete when values are required. Which
 * forms are accepted depends on the build's line_form and node_form and on the caller's
 * nodes_allowed. error_text turns a description_error into the printed message, and
 * read_description_file reads a file or standard input and prints that message to standard error.
 */
#include "network_description.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "description_forms.h"
#include "input_text.h"
#include "key_lines.h"
#include "network_line.h"
#include "phasor_solution.h"
#include "quantity_text.h"

namespace {

// Indexed by int(element_kind); passive_key casts a letter's place in "ZRLC" to element_kind, so
// this table follows the same order and a Z gets no unit.
const char* const unit_of[] = {"", "ohm", "H", "F"};

bool passive_key(const std::string& key, element_kind& kind, int& number)
{
    int letter = 0;
    if (!element_key(key, "ZRLC", letter, number))
        return false;
    kind = element_kind(letter);
    return true;
}

}  // namespace

std::string error_text(const description_error& e)
{
    std::string text = "Greska: ";
    if (e.line > 0)
        text += "redak " + std::to_string(e.line) + (e.column > 0 ? ", " : ": ");
    if (e.column > 0)
        text += "stupac " + std::to_string(e.column) + ": ";
    text += e.message + "\n";
    if (e.column > 0) {
        // The line as written, and a caret under the place; a long line is
        // shown as a window of at most 160 characters around the place.
        const std::size_t place = e.column - 1;
        // From column 122 on, the window starts 100 characters before the place, so the place
        // always lies inside the 160 shown: for column 301 the characters at indexes 200 to 359
        // follow "...", and the caret stands after three spaces and 100 more.
        const std::size_t start = place > 120 ? place - 100 : 0;
        std::string shown = start > 0 ? "..." : "", caret(shown.size(), ' ');
        for (std::size_t k = start; k < e.line_text.size() && k < start + 160; ++k) {
            const unsigned char c = static_cast<unsigned char>(e.line_text[k]);
            // Tabs kept, so that the caret lines up on a terminal.
            shown += c < 0x20 && c != '\t' ? '?' : e.line_text[k];
            if (k < place)
                caret += c == '\t' ? '\t' : ' ';
        }
        if (e.line_text.size() > start + 160)
            shown += "...";
        // A place past the end of the line, such as a value missing at its end, gets spaces up to
        // it.
        for (std::size_t k = std::max(e.line_text.size(), start); k < place; ++k)
            caret += ' ';
        text += "  " + shown + "\n  " + caret + "^\n";
    }
    return text;
}

bool needs_frequency(const network_tree& t)
{
    // True as soon as one L or C is found; a network of Z and R alone needs no f.
    for (const network_node& n : t.nodes)
        if (n.kind == node_kind::element &&
            (n.element == element_kind::inductor || n.element == element_kind::capacitor))
            return true;
    return false;
}

bool read_element_value(const network_node& n, const std::string& text, complex_value& impedance, Real& amount,
                        value_text& written, std::string& message)
{
    const std::string name = element_name(n);
    int count = 0;
    const bool readable = split_pair(text, written, count);
    if (n.element == element_kind::impedance) {
        // A Z takes exactly two numbers, plain or polar: "5 -3" gives re 5 and im -3, and "10 <
        // 30" is read as modulus 10 and angle 30 and turned into its rectangular form.
        if (!readable || count != 2) {
            message = name + " treba dva broja: realni i imaginarni dio (5 -3) ili modul i kut (10 < 30)";
            return false;
        }
        Real a = 0, b = 0;
        if (!read_one(written.first, a, message) || !read_one(written.second, b, message))
            return false;
        impedance = written.polar ? rectangular_form(a, b) : complex_value{a, b};
        return true;
    }
    // An R, L or C takes one plain number, so "10 < 0" is refused for them, with the unit in the
    // message, for example "R1 treba jedan broj (ohm)".
    if (!readable || count != 1 || written.polar) {
        message = name + " treba jedan broj (" + unit_of[int(n.element)] + ")";
        return false;
    }
    Real x = 0;
    if (!read_one(written.first, x, message))
        return false;
    // The same limits as the dialogue: an R may be 0, an L or a C must be above 0.
    if (n.element == element_kind::resistor && x < 0) {
        message = name + " ne smije biti manji od 0";
        return false;
    }
    if (n.element != element_kind::resistor && !(x > 0)) {
        message = name + " mora biti veci od 0";
        return false;
    }
    amount = x;
    return true;
}

bool read_frequency(const std::string& text, Real& f, std::string& message)
{
    const std::vector<std::string> w = words(text);
    // "50" passes; "50 Hz" is two words and is refused.
    if (w.size() != 1) {
        message = "f treba jedan broj (Hz)";
        return false;
    }
    if (!read_one(w[0], f, message))
        return false;
    if (!(f > 0)) {
        message = "f mora biti veci od 0";
        return false;
    }
    return true;
}

bool check_complete(const network_description& d, const std::vector<bool>& given, description_error& error)
{
    // Elements are checked in the order elements_by_number gives, so the message names the first
    // of them without a value; f is checked only after every element has one.
    for (int k : elements_by_number(d.tree)) {
        if (!given[k]) {
            error.message = "nedostaje vrijednost za " + element_name(d.tree.nodes[k]);
            return false;
        }
    }
    if (needs_frequency(d.tree) && !d.has_f) {
        error.message = "nedostaje f (mreza ima L ili C)";
        return false;
    }
    return true;
}

namespace {

// The network's line: the content's "mreza:" line, wherever it stands (the
// other keys name its elements), or the one given apart.
bool read_network_of(const std::vector<key_line>& lines, const std::string* given_line, network_description& d,
                     const key_line*& network, description_error& error)
{
    network = nullptr;
    // Every line is scanned, so a second "mreza:" line is refused at that line, naming the first.
    for (const key_line& l : lines) {
        if (l.key != "mreza")
            continue;
        if (network) {
            error = {"mreza je vec zadana u retku " + std::to_string(network->number), l.number, 0, l.text};
            return false;
        }
        network = &l;
    }
    line_error le;
    if (given_line != nullptr) {
        // Given apart (on the command line, in a page's field): its
        // messages count columns in its own text.
        if (network) {
            // A network given apart together with a "mreza:" line is refused at that line.
            error = {"mreza je vec zadana opcijom --mreza", network->number, 0, network->text};
            return false;
        }
        if (!read_network_line(*given_line, d.tree, le)) {
            error = {le.message, 0, le.column, *given_line};
            return false;
        }
        d.line = *given_line;
        return true;
    }
    if (!network) {
        error = {"nedostaje redak 'mreza: ...', npr. 'mreza: R1 + L2 || C3'", 0, 0, ""};
        return false;
    }
    // value_column is passed as the first column, so le.column counts in the whole line and the
    // caret lands under the right place of network->text.
    if (!read_network_line(network->value, d.tree, le, network->value_column)) {
        error = {le.message, network->number, le.column, network->text};
        return false;
    }
    d.line = network->value;
    return true;
}

// The values of the series-parallel form: its elements', f and the
// source's, each line once. given_on tells, by node, the line an
// element's value stands in (0 for none).
bool read_values(const std::vector<key_line>& lines, const key_line* network, network_description& d,
                 std::vector<int>& given_on, description_error& error)
{
    const std::size_t count = d.tree.nodes.size();
    d.values.impedance.assign(count, {});
    d.values.amount.assign(count, 0);
    d.text.assign(count, {});
    // node_of maps an element number to its node, -1 where the tree has no element of that number.
    std::vector<int> node_of(largest_element_number + 1, -1);
    for (std::size_t k = 0; k < count; ++k)
        if (d.tree.nodes[k].kind == node_kind::element)
            node_of[d.tree.nodes[k].number] = int(k);
    given_on.assign(count, 0);
    int f_line = 0, source_line = 0;

    for (const key_line& l : lines) {
        // network points into lines, so the "mreza:" line is skipped by its address.
        if (&l == network)
            continue;
        std::string message;
        element_kind kind = element_kind::impedance;
        int element = 0, letter = 0;
        if (l.key == "f") {
            if (!read_f_line(l, f_line, d.values.f, d.has_f, d.f_text, error))
                return false;
        } else if (l.key == "izvor") {
            if (source_line) {
                error = {"izvor je vec zadan u retku " + std::to_string(source_line), l.number, 0, l.text};
                return false;
            }
            value_text written;
            int parts = 0;
            Real U = 0, angle = 0;
            // A plain source takes one number and a polar one two: "220" gives 220 at angle 0,
            // "220 < 30" gives 220 at 30, and "220 30" is refused.
            if (!split_pair(l.value, written, parts) || parts != (written.polar ? 2 : 1)) {
                error = {"izvor treba napon ili napon i kut (220 ili 220 < 30)", l.number, l.value_column, l.text};
                return false;
            }
            if (!read_one(written.first, U, message) || (written.polar && !read_one(written.second, angle, message))) {
                error = {message, l.number, l.value_column, l.text};
                return false;
            }
            // Both forms are kept: the rectangular U for solving, and the modulus, angle and text
            // as written.
            d.values.U = rectangular_form(U, angle);
            d.U_modulus = U;
            d.U_angle = angle;
            d.source_text = written;
            source_line = l.number;
        } else if (passive_key(l.key, kind, element)) {
            const int node = node_of[element];
            // The key's letter must match the element of that number: with R2 in the tree, "L2: 1"
            // gives "L2 nije u mrezi (u mrezi je R2)".
            if (node < 0 || d.tree.nodes[node].element != kind) {
                error = {l.key + " nije u mrezi" +
                             (node >= 0 ? " (u mrezi je " + element_name(d.tree.nodes[node]) + ")" : std::string()),
                         l.number, 0, l.text};
                return false;
            }
            const std::vector<std::string> w = words(l.value);
            int a = 0, b = 0;
            // A value starting with two node numbers and at least three words, as in "R2: 1 2 10",
            // is a node-form line inside a line-form description and gets its own message.
            if (w.size() >= 3 && read_node_number(w[0], a) && read_node_number(w[1], b)) {
                error = {"redak 'mreza:' ne ide uz elemente s cvorovima (" + l.key + ": " + w[0] + " " + w[1] +
                             " ...); takav opis nema retka 'mreza:'",
                         l.number, 0, l.text};
                return false;
            }
            // given_on holds the line a value came from, so a repeat names the first line.
            if (given_on[node]) {
                error = {"vrijednost za " + l.key + " je vec zadana u retku " + std::to_string(given_on[node]),
                         l.number, 0, l.text};
                return false;
            }
            if (!read_element_value(d.tree.nodes[node], l.value, d.values.impedance[node], d.values.amount[node],
                                    d.text[node], message)) {
                error = {message, l.number, l.value_column, l.text};
                return false;
            }
            given_on[node] = l.number;
        } else if (l.key == "thevenin" || l.key == "superpozicija" || element_key(l.key, "EJ", letter, element)) {
            error = {"\"" + shown_in_message(l.key) + "\" ide samo uz elemente s cvorovima, bez retka 'mreza:'",
                     l.number, 0, l.text};
            return false;
        } else {
            error = {"nepoznat kljuc \"" + shown_in_message(l.key) + "\" (poznati su mreza, Zk, Rk, Lk, Ck, f i izvor)",
                     l.number, 0, l.text};
            return false;
        }
    }
    return true;
}

}  // namespace

bool read_description(const std::string& content, network_description& d, description_error& error,
                      bool values_required, const std::string* given_line, bool nodes_allowed)
{
    std::vector<key_line> lines;
    if (!split_key_lines(content, lines, error))
        return false;
    // A network given apart cannot go with the node form; has_nodes is still set, so the caller
    // sees which form the description is.
    if (given_line != nullptr && (!line_form || is_node_form(lines))) {
        d.has_nodes = true;
        error = {"--mreza ne ide uz opis s elementima s cvorovima", 0, 0, ""};
        return false;
    }
    // A build of the node form alone reads every description as one.
    if (!line_form || is_node_form(lines)) {
        // Also refused where the caller or the build reads the line form only.
        if (!nodes_allowed || !node_form) {
            error = {"ovaj program cita samo serijsko-paralelnu mrezu (redak 'mreza: ...'), a ne elemente s "
                     "cvorovima",
                     0, 0, ""};
            return false;
        }
        d.has_nodes = true;
        return read_node_description(lines, d.nodes, error);
    }
    const key_line* network = nullptr;
    std::vector<int> given_on;
    if (!read_network_of(lines, given_line, d, network, error) || !read_values(lines, network, d, given_on, error))
        return false;
    // Without values_required every element counts as given and check_complete is skipped, f
    // included; with it, an element counts as given only where a line gave its value.
    std::vector<bool> given(given_on.size(), !values_required);
    for (std::size_t k = 0; k < given.size(); ++k)
        given[k] = given[k] || given_on[k] != 0;
    return values_required ? check_complete(d, given, error) : true;
}

namespace {

const std::size_t longest_description = 1000000;

enum class read_result { read, too_long, failed };

read_result read_all(std::FILE* in, std::string& content)
{
    char buffer[4096];
    std::size_t got = 0;
    // Reading stops as soon as the content passes longest_description, so at most one buffer
    // beyond it is held.
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        content.append(buffer, got);
        if (content.size() > longest_description)
            return read_result::too_long;
    }
    // End of input and a read error both end the loop; ferror tells them apart.
    return std::ferror(in) ? read_result::failed : read_result::read;
}

}  // namespace

bool read_description_file(const std::string& path, network_description& d, bool values_required,
                           const std::string* given_line, bool nodes_allowed)
{
    // "-" reads standard input, which is then left open; files open in binary, and split_key_lines
    // drops the '\r' of "\r\n" line ends.
    std::FILE* in = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "Greska: datoteka \"%s\" se ne moze otvoriti\n", shown_in_message(path).c_str());
        return false;
    }
    std::string content;
    const read_result r = read_all(in, content);
    if (in != stdin)
        std::fclose(in);
    if (r == read_result::too_long) {
        std::fprintf(stderr, "Greska: opis je dulji od %zu znakova\n", longest_description);
        return false;
    }
    if (r == read_result::failed) {
        std::fputs("Greska: ulaz se ne moze citati\n", stderr);
        return false;
    }
    description_error e;
    // Every failure writes its message to standard error before false is returned, so callers only
    // need the result.
    if (!read_description(content, d, e, values_required, given_line, nodes_allowed)) {
        std::fputs(error_text(e).c_str(), stderr);
        return false;
    }
    return true;
}
