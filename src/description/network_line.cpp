#include "network_line.h"

#include <cctype>

namespace {

// One level of parentheses while it is read: the parts of its series
// chain so far, and the pair being built on the right.
struct open_group {
    std::vector<int> parts;
    int term = -1;           // the operand or pair after the last "+"
    bool pending_parallel = false;
    std::size_t column = 0;  // where its "(" stands; 0 for the whole line
};

struct reader {
    const std::string& text;
    std::size_t at = 0;
    network_tree& t;
    line_error& error;
    std::size_t first_column;
    int element_count = 0;
    int kind_by_number[largest_element_number + 1] = {};  // 0 free, else kind + 1

    bool fail(std::size_t position, const std::string& message)
    {
        error.message = message;
        error.column = position + first_column;
        return false;
    }

    void skip_blanks()
    {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
    }

    int add_node(network_node n)
    {
        t.nodes.push_back(std::move(n));
        return int(t.nodes.size()) - 1;
    }

    // An operand arrives in g: alone, or the right branch of a pair.
    void take_operand(open_group& g, int node)
    {
        if (g.pending_parallel) {
            network_node pair;
            pair.kind = node_kind::parallel;
            pair.parts = {g.term, node};
            g.term = add_node(pair);
            g.pending_parallel = false;
        } else {
            g.term = node;
        }
    }

    // The group's chain as one node: its only part, or a series step.
    int close_group(open_group& g)
    {
        g.parts.push_back(g.term);
        if (g.parts.size() == 1)
            return g.parts[0];
        network_node step;
        step.kind = node_kind::series;
        step.parts = g.parts;
        return add_node(step);
    }

    bool read_element(int& node)
    {
        const std::size_t start = at;
        const char letter = text[at];
        const element_kind kinds[] = {element_kind::impedance, element_kind::resistor, element_kind::inductor,
                                      element_kind::capacitor};
        const int kind = letter == 'Z' ? 0 : letter == 'R' ? 1 : letter == 'L' ? 2 : 3;
        ++at;
        std::size_t digits_start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            ++at;
        const std::string digits = text.substr(digits_start, at - digits_start);
        if (digits.empty())
            return fail(at, std::string("ocekujem broj elementa iza '") + letter + "'");
        if (digits.size() > 2 || digits[0] == '0')
            return fail(start, "broj elementa mora biti od 1 do 99, bez vodece nule: " + text.substr(start, at - start));
        if (at < text.size() && (std::isalpha(static_cast<unsigned char>(text[at])) || text[at] == '_'))
            return fail(at, "ocekujem '+', '||' ili ')' iza " + text.substr(start, at - start));
        const int number = std::stoi(digits);
        if (kind_by_number[number] != 0) {
            const char earlier = "ZRLC"[kind_by_number[number] - 1];
            if (earlier == letter)
                return fail(start, "element " + text.substr(start, at - start) + " se ponavlja");
            return fail(start, "broj " + digits + " se ponavlja (" + earlier + digits + " i " + letter + digits + ")");
        }
        if (++element_count > largest_element_number)
            return fail(start, "mreza ima vise od 99 elemenata");
        kind_by_number[number] = kind + 1;
        network_node n;
        n.kind = node_kind::element;
        n.element = kinds[kind];
        n.number = number;
        node = add_node(n);
        return true;
    }

    bool read()
    {
        if (text.size() > longest_network_line) {
            error.message = "mreza je dulja od 10000 znakova";
            error.column = 0;
            return false;
        }
        std::vector<open_group> groups(1);
        bool expect_operand = true;
        for (;;) {
            skip_blanks();
            if (at == text.size())
                break;
            const char c = text[at];
            if (expect_operand) {
                if (c == '(') {
                    open_group g;
                    g.column = at + first_column;
                    groups.push_back(g);
                    ++at;
                } else if (c == 'Z' || c == 'R' || c == 'L' || c == 'C') {
                    int node = -1;
                    if (!read_element(node))
                        return false;
                    take_operand(groups.back(), node);
                    expect_operand = false;
                } else if (c == 'z' || c == 'r' || c == 'l' || c == 'c') {
                    return fail(at, std::string("elementi se pisu velikim slovom: ") +
                                        char(std::toupper(static_cast<unsigned char>(c))) + ", ne " + c);
                } else {
                    return fail(at, "ocekujem element (Z, R, L ili C s brojem) ili '('");
                }
                continue;
            }
            open_group& g = groups.back();
            if (c == '+') {
                g.parts.push_back(g.term);
                g.term = -1;
                ++at;
                expect_operand = true;
            } else if (c == '|') {
                if (at + 1 >= text.size() || text[at + 1] != '|')
                    return fail(at, "ocekujem '||' (dvije crte) za paralelu");
                g.pending_parallel = true;
                at += 2;
                expect_operand = true;
            } else if (c == ')') {
                if (groups.size() == 1)
                    return fail(at, "')' nema svoju '('");
                const int node = close_group(g);
                groups.pop_back();
                take_operand(groups.back(), node);
                ++at;
            } else {
                return fail(at, groups.size() > 1 ? "ocekujem '+', '||' ili ')'" : "ocekujem '+' ili '||'");
            }
        }
        if (expect_operand) {
            if (groups.size() == 1 && groups.back().parts.empty() && !groups.back().pending_parallel)
                return fail(at, "mreza je prazna");
            return fail(at, "ocekujem element (Z, R, L ili C s brojem) ili '('");
        }
        if (groups.size() > 1)
            return fail(at, "ocekujem ')' (zagrada iz stupca " + std::to_string(groups.back().column) +
                                " nije zatvorena)");
        close_group(groups.back());
        return true;
    }
};

}  // namespace

bool read_network_line(const std::string& text, network_tree& t, line_error& error, std::size_t first_column)
{
    t.nodes.clear();
    reader r{text, 0, t, error, first_column};
    return r.read();
}
