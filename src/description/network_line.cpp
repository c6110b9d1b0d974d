/*
 * Parses a network line into network_tree nodes in one left-to-right pass, without recursion. A
 * stack of open_group entries holds each level's series parts and its current term: one entry for
 * the whole line, plus one for each unclosed parenthesis. Operands go through take_operand, which
 * folds a pending "||" into a parallel pair. A "+" moves the term into the parts, and a ")" or the
 * line's end folds a group into one node through close_group. Nodes are appended as they are
 * built, so every part's index is below the index of its step.
 */
#include "network_line.h"

#include <cctype>

namespace {

// One level of parentheses while it is read: the parts of its series
// chain so far, and the pair being built on the right.
struct open_group {
    // Finished series parts, in order; the open term joins them only when the group closes.
    std::vector<int> parts;
    // Set to -1 by "+", until the next operand arrives.
    int term = -1;           // the operand or pair after the last "+"
    // Set by "||": the next operand is paired with term, so Z1 || Z2 || Z3 pairs to the left.
    bool pending_parallel = false;
    std::size_t column = 0;  // where its "(" stands; 0 for the whole line
};

// Where the reading stands.
struct line_reading {
    const std::string& text;
    std::size_t at;
    network_tree& t;
    line_error& error;
    std::size_t first_column;
    int element_count;
    // Indexed by element number, which read_element limits to 1 to 99. A number taken under any
    // letter is refused, so Z1 and R1 cannot both stand.
    int kind_by_number[largest_element_number + 1];  // 0 free, else kind + 1
};

bool fail(line_reading& r, std::size_t position, const std::string& message)
{
    r.error.message = message;
    // Positions are 0-based indexes into text; with first_column 1, index 5 of "Z1 + )" becomes
    // column 6.
    r.error.column = position + r.first_column;
    return false;
}

void skip_blanks(line_reading& r)
{
    while (r.at < r.text.size() && (r.text[r.at] == ' ' || r.text[r.at] == '\t'))
        ++r.at;
}

int add_node(line_reading& r, network_node n)
{
    // Returns the new node's index; a pair or step is added only after the nodes it refers to.
    r.t.nodes.push_back(std::move(n));
    return int(r.t.nodes.size()) - 1;
}

// An operand arrives in g: alone, or the right branch of a pair.
void take_operand(line_reading& r, open_group& g, int node)
{
    if (g.pending_parallel) {
        network_node pair;
        pair.kind = node_kind::parallel;
        pair.parts = {g.term, node};
        g.term = add_node(r, pair);
        g.pending_parallel = false;
    } else {
        g.term = node;
    }
}

// The group's chain as one node: its only part, or a series step.
int close_group(line_reading& r, open_group& g)
{
    // The term stays open until here. A group holding one operand, as in (Z1), yields that
    // operand's own node and adds none.
    g.parts.push_back(g.term);
    if (g.parts.size() == 1)
        return g.parts[0];
    network_node step;
    step.kind = node_kind::series;
    step.parts = g.parts;
    return add_node(r, step);
}

bool read_element(line_reading& r, int& node)
{
    const std::string& text = r.text;
    const std::size_t start = r.at;
    const char letter = text[r.at];
    const element_kind kinds[] = {element_kind::impedance, element_kind::resistor, element_kind::inductor,
                                  element_kind::capacitor};
    // Only called on Z, R, L or C, so anything else here is C.
    const int kind = letter == 'Z' ? 0 : letter == 'R' ? 1 : letter == 'L' ? 2 : 3;
    ++r.at;
    const std::size_t digits_start = r.at;
    while (r.at < text.size() && std::isdigit(static_cast<unsigned char>(text[r.at])))
        ++r.at;
    const std::string digits = text.substr(digits_start, r.at - digits_start);
    const std::string written = text.substr(start, r.at - start);
    if (digits.empty())
        return fail(r, r.at, std::string("ocekujem broj elementa iza '") + letter + "'");
    // More than two digits or a leading zero is refused, so number stays within 1 to 99. Both Z07
    // and Z100 are reported at the letter's column.
    if (digits.size() > 2 || digits[0] == '0')
        return fail(r, start, "broj elementa mora biti od 1 do 99, bez vodece nule: " + written);
    // A letter or underscore right after the digits, as in Z1a, is refused here with its own
    // column, not left to the operator check.
    if (r.at < text.size() && (std::isalpha(static_cast<unsigned char>(text[r.at])) || text[r.at] == '_'))
        return fail(r, r.at, "ocekujem '+', '||' ili ')' iza " + written);
    const int number = std::stoi(digits);
    // Names the earlier element too: R3 after Z3 reports both.
    if (r.kind_by_number[number] != 0) {
        const char earlier = "ZRLC"[r.kind_by_number[number] - 1];
        if (earlier == letter)
            return fail(r, start, "element " + written + " se ponavlja");
        return fail(r, start, "broj " + digits + " se ponavlja (" + earlier + digits + " i " + letter + digits + ")");
    }
    if (++r.element_count > largest_element_number)
        return fail(r, start, "mreza ima vise od 99 elemenata");
    r.kind_by_number[number] = kind + 1;
    network_node n;
    n.kind = node_kind::element;
    n.element = kinds[kind];
    n.number = number;
    node = add_node(r, n);
    return true;
}

bool read_whole_line(line_reading& r)
{
    const std::string& text = r.text;
    if (text.size() > longest_network_line) {
        r.error.message = "mreza je dulja od 10000 znakova";
        r.error.column = 0;
        return false;
    }
    // groups[0] is the whole line, with column 0. It is never popped, so a ')' seen while only it
    // remains has no '('.
    std::vector<open_group> groups(1);
    bool expect_operand = true;
    for (;;) {
        skip_blanks(r);
        if (r.at == text.size())
            break;
        const char c = text[r.at];
        // expect_operand alternates. An element or '(' is wanted at the start and after '+', '||'
        // or '('; otherwise an operator or ')' is wanted.
        if (expect_operand) {
            if (c == '(') {
                open_group g;
                g.column = r.at + r.first_column;
                groups.push_back(g);
                ++r.at;
            } else if (c == 'Z' || c == 'R' || c == 'L' || c == 'C') {
                int node = -1;
                if (!read_element(r, node))
                    return false;
                take_operand(r, groups.back(), node);
                expect_operand = false;
            } else if (c == 'z' || c == 'r' || c == 'l' || c == 'c') {
                return fail(r, r.at, std::string("elementi se pisu velikim slovom: ") +
                                         char(std::toupper(static_cast<unsigned char>(c))) + ", ne " + c);
            } else {
                return fail(r, r.at, "ocekujem element (Z, R, L ili C s brojem) ili '('");
            }
            continue;
        }
        open_group& g = groups.back();
        if (c == '+') {
            g.parts.push_back(g.term);
            g.term = -1;
            ++r.at;
            expect_operand = true;
        } else if (c == '|') {
            if (r.at + 1 >= text.size() || text[r.at + 1] != '|')
                return fail(r, r.at, "ocekujem '||' (dvije crte) za paralelu");
            g.pending_parallel = true;
            r.at += 2;
            expect_operand = true;
        } else if (c == ')') {
            if (groups.size() == 1)
                return fail(r, r.at, "')' nema svoju '('");
            const int node = close_group(r, g);
            groups.pop_back();
            // The closed group is one operand of its enclosing group, so it may be the right
            // branch of a pending pair; expect_operand stays false.
            take_operand(r, groups.back(), node);
            ++r.at;
        } else {
            return fail(r, r.at, groups.size() > 1 ? "ocekujem '+', '||' ili ')'" : "ocekujem '+' ili '||'");
        }
    }
    // The line ended while an operand was wanted. Only blanks, meaning no parts and no "||", count
    // as empty; "Z1 +" or "(" report the missing element at the end.
    if (expect_operand) {
        if (groups.size() == 1 && groups.back().parts.empty() && !groups.back().pending_parallel)
            return fail(r, r.at, "mreza je prazna");
        return fail(r, r.at, "ocekujem element (Z, R, L ili C s brojem) ili '('");
    }
    // An unclosed '(' is reported at the line's end, naming the column of the innermost one.
    if (groups.size() > 1)
        return fail(r, r.at,
                    "ocekujem ')' (zagrada iz stupca " + std::to_string(groups.back().column) + " nije zatvorena)");
    // Folding the outermost group adds a series step only when the line has more than one
    // "+"-separated part.
    close_group(r, groups.back());
    return true;
}

}  // namespace

bool read_network_line(const std::string& text, network_tree& t, line_error& error, std::size_t first_column)
{
    t.nodes.clear();
    // The {} zeroes kind_by_number, so every number starts free; t is cleared, so node indexes
    // start at 0.
    line_reading r{text, 0, t, error, first_column, 0, {}};
    return read_whole_line(r);
}
