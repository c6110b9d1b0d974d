/*
 * Asks for a network on standard input, question by question: prompts go to standard output,
 * flushed before each wait, and messages to standard error after standard output is flushed.
 * ask_for_any_network picks the form and hands over either to ask_for_network (one line read by
 * read_network_line, then read_element_values) or to ask_for_node_network (element lines added
 * with add_element_line until an empty line, then f, then finish_node_description). The terminal
 * flag decides what a slip does: at a terminal its message is followed by the same question,
 * elsewhere the reading ends with false. Numbers are read as whole words, so several may stand on
 * one typed line.
 */
#include "mreza_dialogue.h"

#include <cctype>
#include <cstdio>

#include "input_text.h"
#include "key_lines.h"
#include "network_line.h"
#include "quantity_text.h"

namespace {

// Puts everything written so far on standard output before the message, so
// a combined capture keeps the order.
void complain(const std::string& message)
{
    std::fflush(stdout);
    std::fputs(message.c_str(), stderr);
}

void prompt_for(const std::string& what)
{
    std::printf("Unesi %s ", what.c_str());
    // The prompt must be on the console before the program waits.
    std::fflush(stdout);
}

// The next word of standard input: white space, line ends included, is
// skipped. False at the end of input. A word is cut at 8192 bytes, far
// beyond any number, and then is no number.
bool read_word(std::string& word)
{
    word.clear();
    // Leading white space, line ends included, is skipped, so a number may also stand on a later
    // line.
    int c = std::getchar();
    while (c != EOF && std::isspace(c))
        c = std::getchar();
    if (c == EOF)
        return false;
    // Bytes past the cap are still read and dropped, so the next word starts after this one.
    for (; c != EOF && !std::isspace(c); c = std::getchar())
        if (word.size() <= 8192)
            word += static_cast<char>(c);
    // The white space that ended the word is pushed back, leaving the line end in the stream for
    // discard_line.
    if (c != EOF)
        std::ungetc(c, stdin);
    return true;
}

// Drops what is left of the typed line after a refused entry.
void discard_line()
{
    int c = std::getchar();
    while (c != EOF && c != '\n')
        c = std::getchar();
}

bool read_line(std::string& line)
{
    line.clear();
    int c = std::getchar();
    // Only input already at its end gives false; a bare line end gives true with an empty line,
    // which callers take as an empty answer.
    if (c == EOF)
        return false;
    // Bytes past longest_network_line are read but dropped, so the next read starts on the
    // following line.
    for (; c != EOF && c != '\n'; c = std::getchar())
        if (line.size() <= longest_network_line)
            line += static_cast<char>(c);
    // Input with "\r\n" line ends loses the '\r' here, before the line is read as a network or an
    // element.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

enum class number_limit { any, not_negative, positive };

// Reads one number for what; name is how a message calls it.
bool ask_number(const std::string& what, const std::string& name, number_limit limit, bool terminal, bool prompt,
                Real& x, std::string& written)
{
    for (;;) {
        if (prompt)
            prompt_for(what);
        std::string word;
        if (!read_word(word)) {
            if (terminal && prompt)
                std::fputs("\n", stdout);  // Ctrl-D leaves the cursor after the prompt
            complain("Greska: nedostaje unos za " + name + "\n");
            return false;
        }
        std::string message;
        switch (read_quantity(word, x)) {
        case quantity_reading::number:
            // The limits apply once the number reads: not_negative lets 0 pass, while positive,
            // written as !(x > 0), refuses 0, anything below it and anything that does not compare
            // greater.
            if (limit == number_limit::not_negative && x < 0)
                message = name + " ne smije biti manji od 0";
            else if (limit == number_limit::positive && !(x > 0))
                message = name + " mora biti veci od 0";
            break;
        case quantity_reading::not_a_number:
            message = "unos za " + name + " \"" + shown_in_message(word) + "\" nije broj (npr. 10, 4,7 ili 20m)";
            break;
        case quantity_reading::unknown_prefix:
            message = "unos za " + name + " \"" + shown_in_message(word) +
                      "\" ima nepoznat predmetak (poznati su p n u m k M)";
            break;
        case quantity_reading::out_of_range:
            message = "unos za " + name + " \"" + shown_in_message(word) + "\" je izvan opsega broja";
            break;
        }
        // An empty message means the word passed; written keeps it as typed, for example "4,7" or
        // "20m", not as the number it gives.
        if (message.empty()) {
            written = word;
            return true;
        }
        complain("Greska: " + message + "\n");
        // Away from a terminal the first slip ends the reading.
        if (!terminal)
            return false;
        // At a terminal the rest of the typed line is dropped before asking again: for "abc 5" the
        // word "abc" is refused and "5" is discarded instead of taken as the answer.
        discard_line();
    }
}

}  // namespace

bool read_element_values(network_description& d, bool terminal, bool prompt)
{
    const network_tree& t = d.tree;
    const std::size_t count = t.nodes.size();
    // The vectors are sized by node, not by element, so values are indexed by node; nodes that are
    // not elements keep zeros and empty texts.
    d.values.impedance.assign(count, {});
    d.values.amount.assign(count, 0);
    d.text.assign(count, {});
    // In the order the elements appear: the reader makes their nodes so.
    for (std::size_t k = 0; k < count; ++k) {
        const network_node& n = t.nodes[k];
        if (n.kind != node_kind::element)
            continue;
        const std::string name = element_name(n);
        // A Z is asked as two numbers, real part then imaginary part, either of any sign.
        if (n.element == element_kind::impedance) {
            complex_value& z = d.values.impedance[k];
            if (!ask_number(name + " - realni dio", name + " - realni dio", number_limit::any, terminal, prompt, z.re,
                            d.text[k].first) ||
                !ask_number(name + " - imaginarni dio", name + " - imaginarni dio", number_limit::any, terminal,
                            prompt, z.im, d.text[k].second))
                return false;
        } else {
            const char* const unit = n.element == element_kind::resistor ? " (ohm)"
                                     : n.element == element_kind::inductor ? " (H)"
                                                                           : " (F)";
            // An R may be 0 but not negative; an L or a C must be above 0, so entering 0 for L2
            // gives "L2 mora biti veci od 0".
            const number_limit limit =
                n.element == element_kind::resistor ? number_limit::not_negative : number_limit::positive;
            if (!ask_number(name + unit, name, limit, terminal, prompt, d.values.amount[k], d.text[k].first))
                return false;
        }
    }
    // An f already in d, such as one read from a description, is not asked again.
    if (needs_frequency(t) && !d.has_f) {
        if (!ask_number("f (Hz)", "f", number_limit::positive, terminal, prompt, d.values.f, d.f_text))
            return false;
        d.has_f = true;
    }
    return true;
}

bool ask_for_network(network_description& d, bool terminal)
{
    for (;;) {
        prompt_for("mrezu (npr. R1 + L2 || C3)");
        std::string line;
        // End of input ends the dialogue; at a terminal a line end is written first so the message
        // starts on its own line.
        if (!read_line(line)) {
            if (terminal)
                std::fputs("\n", stdout);
            complain("Greska: nedostaje mreza\n");
            return false;
        }
        line_error le;
        if (read_network_line(line, d.tree, le)) {
            d.line = line;
            break;
        }
        // The message has no line number, only the column in what was typed, so error_text shows
        // the typed line with a caret under the place.
        description_error e;
        e.message = le.message;
        e.column = le.column;
        e.line_text = line;
        complain(error_text(e));
        if (!terminal)
            return false;
    }
    // Once the line reads, the values are always prompted, whatever the caller asked.
    return read_element_values(d, terminal, true);
}

namespace {

// A typed element line as a description's line without a number, so that
// its message points at a column of what was typed.
bool element_typed(const std::string& text, node_description& d, description_error& error)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
        error = {"ocekujem element, npr. 'R2: 1 2 10'", 0, 0, text};
        return false;
    }
    std::size_t value_start = colon + 1;
    while (value_start < text.size() && (text[value_start] == ' ' || text[value_start] == '\t'))
        ++value_start;
    // Number 0 keeps "redak" out of the message, and value_column is worked out as split_key_lines
    // does, so a caret under a value lines up with the typed text.
    const key_line l{0, text, trimmed(text.substr(0, colon)), trimmed(text.substr(value_start)), value_start + 1};
    return add_element_line(l, d, error);
}

// The elements, one a line until an empty one, then f where needed.
bool ask_for_node_network(network_description& d, bool terminal)
{
    d.has_nodes = true;
    node_description& n = d.nodes;
    for (;;) {
        prompt_for("element (npr. R2: 1 2 10 ili E1: 1 0 220; prazan redak za kraj)");
        std::string line;
        if (!read_line(line)) {
            if (terminal)
                std::fputs("\n", stdout);
            // End of input after at least one element ends the list as an empty line would; before
            // any element, the network is missing.
            if (n.network.elements.empty()) {
                complain("Greska: nedostaje mreza\n");
                return false;
            }
            break;
        }
        if (trimmed(line).empty()) {
            if (!n.network.elements.empty())
                break;
            complain("Greska: mreza treba barem jedan element\n");
            if (!terminal)
                return false;
            continue;
        }
        description_error e;
        // A refused element line at a terminal is simply asked again; elements already added stay.
        if (!element_typed(line, n, e)) {
            complain(error_text(e));
            if (!terminal)
                return false;
        }
    }
    if (needs_frequency(n.network) && !n.has_f) {
        if (!ask_number("f (Hz)", "f", number_limit::positive, terminal, true, n.network.f, n.f_text))
            return false;
        n.has_f = true;
    }
    description_error e;
    // The graph is checked only once all lines are in, so a failure here ends the reading even at
    // a terminal.
    if (!finish_node_description(n, e)) {
        complain(error_text(e));
        return false;
    }
    return true;
}

}  // namespace

bool ask_for_any_network(network_description& d, bool terminal)
{
    for (;;) {
        prompt_for("vrstu mreze (1 = jedan redak, 2 = elementi s cvorovima)");
        std::string line;
        if (!read_line(line)) {
            if (terminal)
                std::fputs("\n", stdout);
            complain("Greska: nedostaje vrsta mreze\n");
            return false;
        }
        // The answer is trimmed first, so " 2 " still chooses the node form.
        const std::string kind = trimmed(line);
        if (kind == "1")
            return ask_for_network(d, terminal);
        if (kind == "2")
            return ask_for_node_network(d, terminal);
        complain("Greska: vrsta mreze je 1 (jedan redak) ili 2 (elementi s cvorovima)\n");
        if (!terminal)
            return false;
    }
}
