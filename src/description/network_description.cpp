#include "network_description.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "input_text.h"
#include "network_line.h"
#include "phasor_solution.h"
#include "quantity_text.h"

namespace {

const char* const unit_of[] = {"", "ohm", "H", "F"};

// One number of a value, with the message a slip gets.
bool read_one(const std::string& text, Real& x, std::string& message)
{
    switch (read_quantity(text, x)) {
    case quantity_reading::number:
        return true;
    case quantity_reading::not_a_number:
        message = "\"" + shown_in_message(text) + "\" nije broj (npr. 10, 4,7 ili 20m)";
        return false;
    case quantity_reading::unknown_prefix:
        message = "\"" + shown_in_message(text) + "\" ima nepoznat predmetak (poznati su p n u m k M)";
        return false;
    case quantity_reading::out_of_range:
        message = "\"" + shown_in_message(text) + "\" je izvan opsega broja";
        return false;
    }
    return false;
}

// The white-space separated words of text.
std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> w;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        const std::size_t start = at;
        while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        if (at > start)
            w.push_back(text.substr(start, at - start));
    }
    return w;
}

// "M < KUT" or, where plain is allowed, "re im" (two) or one number alone.
// Gives the two texts and whether they are a polar form.
bool split_pair(const std::string& text, value_text& written, int& count)
{
    const std::size_t angle = text.find('<');
    if (angle != std::string::npos) {
        written.first = trimmed(text.substr(0, angle));
        written.second = trimmed(text.substr(angle + 1));
        written.polar = true;
        count = 2;
        return words(written.first).size() == 1 && words(written.second).size() == 1;
    }
    const std::vector<std::string> w = words(text);
    count = int(w.size());
    written.polar = false;
    written.first = w.empty() ? "" : w[0];
    written.second = w.size() > 1 ? w[1] : "";
    return true;
}

bool element_key(const std::string& key, element_kind& kind, int& number)
{
    if (key.size() < 2 || key.size() > 3)
        return false;
    const std::string letters = "ZRLC";
    const std::size_t k = letters.find(key[0]);
    if (k == std::string::npos || key[1] == '0')
        return false;
    for (std::size_t i = 1; i < key.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(key[i])))
            return false;
    kind = element_kind(k);
    number = std::stoi(key.substr(1));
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
        for (std::size_t k = std::max(e.line_text.size(), start); k < place; ++k)
            caret += ' ';
        text += "  " + shown + "\n  " + caret + "^\n";
    }
    return text;
}

bool needs_frequency(const network_tree& t)
{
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
    if (!readable || count != 1 || written.polar) {
        message = name + " treba jedan broj (" + unit_of[int(n.element)] + ")";
        return false;
    }
    Real x = 0;
    if (!read_one(written.first, x, message))
        return false;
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

bool read_description(const std::string& content, network_description& d, description_error& error,
                      bool values_required, const std::string* given_line)
{
    struct key_line {
        int number;
        std::string text;             // the whole line, without its line end
        std::string key, value;
        std::size_t value_column;     // where value starts, counted from 1
    };
    std::vector<key_line> lines;
    int number = 0;
    for (std::size_t at = 0; at < content.size();) {
        std::size_t end = content.find('\n', at);
        if (end == std::string::npos)
            end = content.size();
        std::string text = content.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (number == 1 && text.compare(0, 3, "\xEF\xBB\xBF") == 0)
            text.erase(0, 3);  // a byte order mark, as editors on Windows write
        const std::string kept = text.substr(0, text.find('#'));
        if (trimmed(kept).empty())
            continue;
        const std::size_t colon = kept.find(':');
        if (colon == std::string::npos) {
            error = {"ocekujem 'kljuc: vrijednost', npr. 'R1: 10'", number, 0, text};
            return false;
        }
        std::size_t value_start = colon + 1;
        while (value_start < kept.size() && (kept[value_start] == ' ' || kept[value_start] == '\t'))
            ++value_start;
        lines.push_back({number, text, trimmed(kept.substr(0, colon)), trimmed(kept.substr(value_start)),
                         value_start + 1});
    }

    // The network first, wherever its line stands: the other keys name its
    // elements.
    const key_line* network = nullptr;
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
            error = {"mreza je vec zadana opcijom --mreza", network->number, 0, network->text};
            return false;
        }
        if (!read_network_line(*given_line, d.tree, le)) {
            error = {le.message, 0, le.column, *given_line};
            return false;
        }
        d.line = *given_line;
    } else {
        if (!network) {
            error = {"nedostaje redak 'mreza: ...', npr. 'mreza: R1 + L2 || C3'", 0, 0, ""};
            return false;
        }
        if (!read_network_line(network->value, d.tree, le, network->value_column)) {
            error = {le.message, network->number, le.column, network->text};
            return false;
        }
        d.line = network->value;
    }

    const std::size_t count = d.tree.nodes.size();
    d.values.impedance.assign(count, {});
    d.values.amount.assign(count, 0);
    d.text.assign(count, {});
    std::vector<int> node_of(largest_element_number + 1, -1);
    for (std::size_t k = 0; k < count; ++k)
        if (d.tree.nodes[k].kind == node_kind::element)
            node_of[d.tree.nodes[k].number] = int(k);
    std::vector<int> given_on(count, 0);
    int f_line = 0, source_line = 0;

    for (const key_line& l : lines) {
        if (&l == network)
            continue;
        std::string message;
        element_kind kind = element_kind::impedance;
        int element = 0;
        if (l.key == "f") {
            if (f_line) {
                error = {"f je vec zadan u retku " + std::to_string(f_line), l.number, 0, l.text};
                return false;
            }
            if (!read_frequency(l.value, d.values.f, message)) {
                error = {message, l.number, l.value_column, l.text};
                return false;
            }
            d.has_f = true;
            d.f_text = l.value;
            f_line = l.number;
        } else if (l.key == "izvor") {
            if (source_line) {
                error = {"izvor je vec zadan u retku " + std::to_string(source_line), l.number, 0, l.text};
                return false;
            }
            value_text written;
            int parts = 0;
            Real U = 0, angle = 0;
            if (!split_pair(l.value, written, parts) || parts != (written.polar ? 2 : 1)) {
                error = {"izvor treba napon ili napon i kut (220 ili 220 < 30)", l.number, l.value_column, l.text};
                return false;
            }
            if (!read_one(written.first, U, message) || (written.polar && !read_one(written.second, angle, message))) {
                error = {message, l.number, l.value_column, l.text};
                return false;
            }
            d.values.U = rectangular_form(U, angle);
            d.U_modulus = U;
            d.U_angle = angle;
            d.source_text = written;
            source_line = l.number;
        } else if (element_key(l.key, kind, element)) {
            const int node = node_of[element];
            if (node < 0 || d.tree.nodes[node].element != kind) {
                error = {l.key + " nije u mrezi" +
                             (node >= 0 ? " (u mrezi je " + element_name(d.tree.nodes[node]) + ")" : std::string()),
                         l.number, 0, l.text};
                return false;
            }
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
        } else {
            error = {"nepoznat kljuc \"" + shown_in_message(l.key) + "\" (poznati su mreza, Zk, Rk, Lk, Ck, f i izvor)",
                     l.number, 0, l.text};
            return false;
        }
    }
    std::vector<bool> given(count, !values_required);
    for (std::size_t k = 0; k < count; ++k)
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
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        content.append(buffer, got);
        if (content.size() > longest_description)
            return read_result::too_long;
    }
    return std::ferror(in) ? read_result::failed : read_result::read;
}

}  // namespace

bool read_description_file(const std::string& path, network_description& d, bool values_required,
                           const std::string* given_line)
{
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
    if (!read_description(content, d, e, values_required, given_line)) {
        std::fputs(error_text(e).c_str(), stderr);
        return false;
    }
    return true;
}
