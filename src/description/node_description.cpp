/*
 * Reads and checks a network given by nodes: each element line names two node numbers and a value,
 * with Z, R, L and C passive, E a voltage source and J a current source. read_node_description
 * walks the key lines and fills the elements, their written values and their places in three
 * vectors kept index for index. A thevenin line is only remembered there and is read last.
 * finish_node_description then sorts all three vectors by element number, lists the nodes and asks
 * for f where an L or C stands. It then runs the graph checks, which report errors in the order
 * the lines were written.
 */
#include "node_description.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "input_text.h"
#include "key_lines.h"
#include "network_description.h"
#include "node_solution.h"

namespace {

// A letter's index in this string is the code used throughout: 0 to 3 are the passive kinds, 4 a
// voltage source and 5 a current source.
const std::string element_letters = "ZRLCEJ";

bool is_element_line(const key_line& l, int& letter, int& number)
{
    return element_key(l.key, element_letters, letter, number);
}

element_kind passive_kind(int letter)
{
    return element_kind(letter);  // Z R L C, in network_tree's order
}

// One element line: its two nodes, then its value.
bool read_element_line(const key_line& l, int letter, int number, node_description& d, description_error& error)
{
    node_element e;
    e.number = number;
    e.kind = letter == 4 ? branch_kind::voltage_source
             : letter == 5 ? branch_kind::current_source
                           : branch_kind::passive;
    if (e.kind == branch_kind::passive)
        e.passive = passive_kind(letter);
    const std::vector<placed_word> w = placed_words(l.value, l.value_column);
    const std::string example = e.kind == branch_kind::voltage_source   ? " 1 0 220 < 0"
                                : e.kind == branch_kind::current_source ? " 0 3 2 < 90"
                                : e.passive == element_kind::impedance  ? " 1 2 5 5"
                                                                        : " 1 2 10";
    // Fewer than three words cannot give two nodes and a value. A value such as "10 < 30" spans
    // several words, so more than three are allowed.
    if (w.size() < 3) {
        error = {l.key + " treba dva cvora i vrijednost, npr. '" + l.key + ":" + example + "'", l.number, 0, l.text};
        return false;
    }
    for (int side = 0; side < 2; ++side) {
        if (!read_node_number(w[side].text, side == 0 ? e.a : e.b)) {
            error = {"\"" + shown_in_message(w[side].text) + "\" nije cvor (cijeli broj od 0 do 99, bez vodece nule)",
                     l.number, w[side].column, l.text};
            return false;
        }
    }
    element_place place{l.number, l.text, w[0].column, w[1].column, w[2].column};
    // The value is the rest of the text from the third word on, inner spaces kept. Its start is
    // found as the third word's column less the value's first column.
    const std::string value = l.value.substr(w[2].column - l.value_column);
    value_text written;
    std::string message;
    if (e.kind == branch_kind::passive) {
        network_node n;
        n.element = e.passive;
        n.number = number;
        if (!read_element_value(n, value, e.value, e.amount, written, message)) {
            error = {message, l.number, place.value_column, l.text};
            return false;
        }
    } else {
        int count = 0;
        Real modulus = 0, angle = 0;
        // The count of numbers must match the form split_pair found: two when polar, else one.
        if (!split_pair(value, written, count) || count != (written.polar ? 2 : 1)) {
            error = {l.key + (e.kind == branch_kind::voltage_source ? " treba napon ili napon i kut (220 ili 220 < 30)"
                                                                    : " treba struju ili struju i kut (2 ili 2 < 90)"),
                     l.number, place.value_column, l.text};
            return false;
        }
        if (!read_one(written.first, modulus, message) ||
            (written.polar && !read_one(written.second, angle, message))) {
            error = {message, l.number, place.value_column, l.text};
            return false;
        }
        // A source written without an angle keeps angle 0. The modulus and angle are kept as read,
        // beside the rectangular value.
        e.value = rectangular_form(modulus, angle);
        e.modulus = modulus;
        e.angle = angle;
    }
    // The three pushes keep elements, text and places aligned by index, which the sort in
    // finish_node_description relies on.
    d.network.elements.push_back(e);
    d.text.push_back(written);
    d.places.push_back(place);
    return true;
}

// Nodes joined by some of the elements, a disjoint-set forest.
struct joined_nodes {
    // One entry per node number 0 to 99, each its own set at first.
    std::vector<int> parent = std::vector<int>(100);
    joined_nodes() { std::iota(parent.begin(), parent.end(), 0); }
    int root(int n)
    {
        while (parent[n] != n)
            n = parent[n] = parent[parent[n]];
        return n;
    }
    // False where a and b were joined already.
    bool join(int a, int b)
    {
        a = root(a);
        b = root(b);
        if (a == b)
            return false;
        parent[a] = b;
        return true;
    }
};

// The elements in the order the description writes them.
std::vector<int> in_line_order(const node_description& d)
{
    std::vector<int> order(d.network.elements.size());
    std::iota(order.begin(), order.end(), 0);
    // After finish_node_description the elements are held by number. Sorting their indexes by line
    // lets every check report the earliest written line first.
    std::sort(order.begin(), order.end(), [&](int x, int y) { return d.places[x].line < d.places[y].line; });
    return order;
}

// The first element in line order with a node that the elements kept do
// not join to node 0; false where there is none.
bool unreached(const node_description& d, const std::vector<bool>& kept, const std::vector<int>& order, int& element,
               int& node)
{
    joined_nodes j;
    // Only kept elements join nodes, but afterwards the nodes of every element are tested, the
    // removed one's included.
    for (std::size_t k = 0; k < kept.size(); ++k)
        if (kept[k])
            j.join(d.network.elements[k].a, d.network.elements[k].b);
    for (int k : order) {
        const node_element& e = d.network.elements[k];
        // Node a is tested before b, so when both are unreached the first node written on the line
        // is named.
        for (int n : {e.a, e.b}) {
            if (j.root(n) != j.root(0)) {
                element = k;
                node = n;
                return true;
            }
        }
    }
    return false;
}

description_error at_node(const node_description& d, int k, int node, const std::string& message)
{
    const element_place& p = d.places[k];
    // The column under whichever of the element's two nodes is meant. The self-loop check in
    // check_graph runs before any caller reaches here, so a and b differ.
    return {message, p.line, d.network.elements[k].a == node ? p.a_column : p.b_column, p.text};
}

// The connection checks on the network without element removed (-1: all
// of it): every node joined to node 0, and not through current sources
// alone. False with the message and its place.
bool connected(const node_description& d, int removed, description_error& error)
{
    const std::vector<int> order = in_line_order(d);
    std::vector<bool> kept(d.network.elements.size(), true);
    if (removed >= 0)
        kept[removed] = false;
    int element = 0, node = 0;
    if (unreached(d, kept, order, element, node)) {
        error = at_node(d, element, node, "cvor " + std::to_string(node) + " nije povezan s cvorom 0");
        return false;
    }
    // The second pass drops the current sources as well. A node reached only through J sources has
    // no fixed voltage: J1 on 0-1 with R2 on 1-2 leaves nodes 1 and 2 unreached.
    for (std::size_t k = 0; k < kept.size(); ++k)
        if (d.network.elements[k].kind == branch_kind::current_source)
            kept[k] = false;
    if (unreached(d, kept, order, element, node)) {
        error = at_node(d, element, node,
                        "cvor " + std::to_string(node) +
                            " je s cvorom 0 povezan samo preko strujnih izvora, pa mu napon nije odreden");
        return false;
    }
    return true;
}

bool check_graph(node_description& d, description_error& error)
{
    node_network& n = d.network;
    const std::vector<int> order = in_line_order(d);
    for (int k : order) {
        const node_element& e = n.elements[k];
        // Self-joined elements are refused first, so the later checks see two distinct nodes.
        if (e.a == e.b) {
            error = {element_name(e) + " spaja cvor " + std::to_string(e.a) + " sa samim sobom", d.places[k].line,
                     d.places[k].b_column, d.places[k].text};
            return false;
        }
    }
    for (int k : order) {
        const node_element& e = n.elements[k];
        if (e.kind != branch_kind::passive)
            continue;
        // The impedance is taken at n.f. A zero one is a wire and an infinite one a break, and
        // either is refused at the value's column.
        const complex_value Z = passive_impedance(e, n.f);
        const bool zero = Z.re == 0 && Z.im == 0, infinite = std::isinf(Z.re) || std::isinf(Z.im);
        if (zero || infinite) {
            error = {element_name(e) + (zero ? " ima impedanciju 0 (zica nije element)"
                                             : " ima beskonacnu impedanciju (prekid nije element)"),
                     d.places[k].line, d.places[k].value_column, d.places[k].text};
            return false;
        }
    }
    // Refused when there is no E or J line at all.
    if (std::none_of(n.elements.begin(), n.elements.end(),
                     [](const node_element& e) { return e.kind != branch_kind::passive; })) {
        error = {"mreza nema izvora (naponski Ek ili strujni Jk)", 0, 0, ""};
        return false;
    }
    // With nothing removed (-1), the whole network must reach node 0, and not through J sources
    // alone.
    if (!connected(d, -1, error))
        return false;
    joined_nodes sources;
    for (int k : order) {
        const node_element& e = n.elements[k];
        // join is false when earlier E sources already connect both ends. With E1 on 1-0 and then
        // E2 on 1-0, E2 is named as closing the loop.
        if (e.kind == branch_kind::voltage_source && !sources.join(e.a, e.b)) {
            error = {element_name(e) + " zatvara petlju samih naponskih izvora (napon bi bio zadan dvaput)",
                     d.places[k].line, 0, d.places[k].text};
            return false;
        }
    }
    return true;
}

}  // namespace

bool is_node_form(const std::vector<key_line>& lines)
{
    bool nodes = false;
    for (const key_line& l : lines) {
        int letter = 0, number = 0;
        // Any mreza line marks the series-parallel form at once, whatever else stands.
        if (l.key == "mreza")
            return false;
        if (l.key == "thevenin" || l.key == "superpozicija")
            nodes = true;
        else if (is_element_line(l, letter, number)) {
            int node = 0;
            const std::vector<std::string> w = words(l.value);
            // E and J exist only in this form. A Z, R, L or C counts only with three or more words
            // whose first two read as nodes: "R3: 1 2 10" counts, but "Z2: 10 < 30" does not, as
            // "<" is no node.
            if (letter >= 4 || (w.size() >= 3 && read_node_number(w[0], node) && read_node_number(w[1], node)))
                nodes = true;
        }
    }
    return nodes;
}

bool read_thevenin(const std::string& text, node_description& d, std::string& message)
{
    node_network& n = d.network;
    thevenin_request r;
    r.asked = true;
    const std::vector<std::string> w = words(text);
    int letter = 0, number = 0;
    // Takes either one element name, whose two nodes become the terminals, or two node numbers.
    if (w.size() == 1 && element_key(w[0], element_letters, letter, number)) {
        const auto found = std::find_if(n.elements.begin(), n.elements.end(),
                                        [&](const node_element& e) { return element_name(e) == w[0]; });
        if (found == n.elements.end()) {
            message = "thevenin: " + w[0] + " nije u mrezi";
            return false;
        }
        if (found->kind != branch_kind::passive) {
            message = "thevenin: " + w[0] + " je izvor; Theveninov ekvivalent trazi se za pasivni element";
            return false;
        }
        // The index refers to the number-sorted order, since read_thevenin runs after
        // finish_node_description.
        r.element = int(found - n.elements.begin());
        r.a = found->a;
        r.b = found->b;
    } else if (w.size() == 2 && read_node_number(w[0], r.a) && read_node_number(w[1], r.b)) {
        for (int node : {r.a, r.b}) {
            // Node 0 is allowed as it is; any other node must be one of the listed nodes.
            if (node != 0 && node_index(n, node) < 0) {
                message = "thevenin: cvor " + std::to_string(node) + " nije u mrezi";
                return false;
            }
        }
        if (r.a == r.b) {
            message = "thevenin: isti cvor dvaput";
            return false;
        }
    } else {
        message = "thevenin treba pasivni element (R5) ili dva cvora (2 3)";
        return false;
    }
    // Only the element form sets r.element here. The network without that element must still pass
    // both connection checks, and their message is passed on inside this one.
    if (r.element >= 0) {
        description_error e;
        if (!connected(d, r.element, e)) {
            message = "thevenin: bez " + w[0] + " mreza se ne moze rijesiti (" + e.message + ")";
            return false;
        }
    }
    // Terminals joined by voltage sources alone: Z_th would be 0.
    joined_nodes sources;
    for (const node_element& e : n.elements)
        if (e.kind == branch_kind::voltage_source)
            sources.join(e.a, e.b);
    if (sources.root(r.a) == sources.root(r.b)) {
        message = "thevenin: stezaljke " + std::to_string(r.a) + " i " + std::to_string(r.b) +
                  " spajaju sami naponski izvori (Z_th bi bio 0)";
        return false;
    }
    n.thevenin = r;
    d.thevenin_text = trimmed(text);
    return true;
}

bool add_element_line(const key_line& l, node_description& d, description_error& error)
{
    int letter = 0, number = 0;
    if (!is_element_line(l, letter, number)) {
        error = {"\"" + shown_in_message(l.key) + "\" nije element (Zk, Rk, Lk, Ck, Ek ili Jk, k od 1 do 99)", l.number, 0,
                 l.text};
        return false;
    }
    // Numbers are unique over all letters, so R1 after Z1 is refused. The earlier element is named
    // by its line, or by its name where its line is 0.
    for (std::size_t k = 0; k < d.network.elements.size(); ++k) {
        if (d.network.elements[k].number == number) {
            error = {"broj " + std::to_string(number) + " vec ima element" +
                         (d.places[k].line > 0 ? " u retku " + std::to_string(d.places[k].line)
                                               : " (" + element_name(d.network.elements[k]) + ")") +
                         " (svaki broj samo jednom)",
                     l.number, 0, l.text};
            return false;
        }
    }
    return read_element_line(l, letter, number, d, error);
}

bool finish_node_description(node_description& d, description_error& error)
{
    // Ascending number, the order of every sum; the places follow.
    std::vector<int> order(d.network.elements.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int x, int y) { return d.network.elements[x].number < d.network.elements[y].number; });
    // The copy is filled from d, which stays unchanged while it is read, so no entry is
    // overwritten before use.
    node_description sorted = d;
    for (std::size_t k = 0; k < order.size(); ++k) {
        sorted.network.elements[k] = d.network.elements[order[k]];
        sorted.text[k] = d.text[order[k]];
        sorted.places[k] = d.places[order[k]];
    }
    d = sorted;
    // Node 0 is left out of nodes, and the others come out ascending: elements on 3-1 and 1-0 give
    // nodes 1 and 3.
    std::vector<bool> seen(largest_element_number + 1, false);
    d.network.nodes.clear();
    for (const node_element& e : d.network.elements)
        seen[e.a] = seen[e.b] = true;
    for (int node = 1; node <= largest_element_number; ++node)
        if (seen[node])
            d.network.nodes.push_back(node);
    // Checked before the graph, because check_graph's impedance test uses f.
    if (needs_frequency(d.network) && !d.has_f) {
        error = {"nedostaje f (mreza ima L ili C)", 0, 0, ""};
        return false;
    }
    return check_graph(d, error);
}

bool needs_frequency(const node_network& n)
{
    for (const node_element& e : n.elements)
        if (e.kind == branch_kind::passive &&
            (e.passive == element_kind::inductor || e.passive == element_kind::capacitor))
            return true;
    return false;
}

bool read_node_description(const std::vector<key_line>& lines, node_description& d, description_error& error)
{
    // Starts from an empty description, so nothing of an earlier reading remains in d.
    d = node_description();
    int f_line = 0, superposition_line = 0;
    const key_line* thevenin = nullptr;
    for (const key_line& l : lines) {
        std::string message;
        if (l.key == "f") {
            if (!read_f_line(l, f_line, d.network.f, d.has_f, d.f_text, error))
                return false;
        } else if (l.key == "thevenin") {
            if (thevenin) {
                error = {"thevenin je vec zadan u retku " + std::to_string(thevenin->number), l.number, 0, l.text};
                return false;
            }
            // Only remembered here. A thevenin line may name an element written below it, and its
            // checks need the sorted elements and the node list.
            thevenin = &l;
        } else if (l.key == "superpozicija") {
            if (superposition_line) {
                error = {"superpozicija je vec zadana u retku " + std::to_string(superposition_line), l.number, 0,
                         l.text};
                return false;
            }
            // Exactly "da" or "ne"; l.value is compared as it stands.
            if (l.value != "da" && l.value != "ne") {
                error = {"superpozicija: da ili ne", l.number, l.value_column, l.text};
                return false;
            }
            d.network.superposition = l.value == "da";
            superposition_line = l.number;
        } else if (l.key == "mreza" || l.key == "izvor") {
            error = {"redak '" + l.key + ":' ne ide uz elemente s cvorovima (izvori su tada Ek i Jk)", l.number, 0,
                     l.text};
            return false;
        } else {
            int letter = 0, number = 0;
            if (!is_element_line(l, letter, number)) {
                error = {"nepoznat kljuc \"" + shown_in_message(l.key) +
                             "\" (poznati su Zk, Rk, Lk, Ck, Ek, Jk, f, thevenin i superpozicija)",
                         l.number, 0, l.text};
                return false;
            }
            if (!add_element_line(l, d, error))
                return false;
        }
    }
    if (!finish_node_description(d, error))
        return false;
    if (thevenin) {
        std::string message;
        if (!read_thevenin(thevenin->value, d, message)) {
            // The message is placed in the thevenin line, at the start of its value.
            error = {message, thevenin->number, thevenin->value_column, thevenin->text};
            return false;
        }
    }
    return true;
}
