// A network with nodes: its description refused with a message for each
// slip and a place for each, and the solution's laws on random networks:
// Kirchhoff's current law at every node, Thevenin's equivalent and
// superposition against the full solution. The digits themselves are the
// exact reference's (tests/reference/check_nodes.py).

#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "floating_point_state.h"
#include "network_description.h"
#include "node_solution.h"

namespace {

// Gives an empty string when read_description accepts the text, and otherwise the message
// error_text makes of the filled error, so each check compares one string whether the read passed
// or failed.
std::string read_nodes(const std::string& text, network_description& d)
{
    description_error e;
    return read_description(text, d, e, true, nullptr, true) ? "" : error_text(e);
}

}  // namespace

// Each row carries exactly one slip. The column counts from 1 on the line, and the caret line sits
// under the copied line, which is indented two spaces: in "R2: 1 100 5" the token "100" starts at
// column 7, so the caret follows 2 + 6 = 8 spaces.
TEST(NodeDescription, RefusesEachSlipWithItsOwnMessage)
{
    struct row {
        const char* why;
        std::string text;
        std::string message;
    };
    // The rows follow the order of the checks. Reading and key errors come first, then the graph
    // checks, then Thevenin's terminals and the superposition flag. That is why a later line with
    // a second fault cannot change the message a row expects.
    const row rows[] = {
        {"a node with a leading zero", "E1: 01 0 10\nR2: 1 0 5\n",
         "Greska: redak 1, stupac 5: \"01\" nije cvor (cijeli broj od 0 do 99, bez vodece nule)\n"
         "  E1: 01 0 10\n      ^\n"},
        {"a node past 99", "E1: 1 0 10\nR2: 1 100 5\n",
         "Greska: redak 2, stupac 7: \"100\" nije cvor (cijeli broj od 0 do 99, bez vodece nule)\n"
         "  R2: 1 100 5\n        ^\n"},
        {"a value missing", "E1: 1 0 10\nR2: 1 0\n",
         "Greska: redak 2: R2 treba dva cvora i vrijednost, npr. 'R2: 1 2 10'\n"},
        {"a source of three numbers", "E1: 1 0 10 20 30\nR2: 1 0 5\n",
         "Greska: redak 1, stupac 9: E1 treba napon ili napon i kut (220 ili 220 < 30)\n"
         "  E1: 1 0 10 20 30\n          ^\n"},
        {"a current source's angle not a number", "J1: 0 1 2 < x\nR2: 1 0 5\n",
         "Greska: redak 1, stupac 9: \"x\" nije broj (npr. 10, 4,7 ili 20m)\n  J1: 0 1 2 < x\n          ^\n"},
        {"a number twice across kinds", "E1: 1 0 10\nR1: 1 0 5\n",
         "Greska: redak 2: broj 1 vec ima element u retku 1 (svaki broj samo jednom)\n"},
        {"a source element beside a network line", "E1: 1 0 10\nmreza: R2\n",
         "Greska: redak 1: \"E1\" ide samo uz elemente s cvorovima, bez retka 'mreza:'\n"},
        {"a source line beside nodes", "E1: 1 0 10\nR2: 1 0 5\nizvor: 220\n",
         "Greska: redak 3: redak 'izvor:' ne ide uz elemente s cvorovima (izvori su tada Ek i Jk)\n"},
        {"nodes beside a network line", "mreza: R2\nR2: 1 0 5\n",
         "Greska: redak 2: redak 'mreza:' ne ide uz elemente s cvorovima (R2: 1 0 ...); takav opis nema retka "
         "'mreza:'\n"},
        {"an unknown key", "E1: 1 0 10\nR2: 1 0 5\nU: 3\n",
         "Greska: redak 3: nepoznat kljuc \"U\" (poznati su Zk, Rk, Lk, Ck, Ek, Jk, f, thevenin i superpozicija)\n"},
        {"f missing for an L", "E1: 1 0 10\nL2: 1 0 5m\n", "Greska: nedostaje f (mreza ima L ili C)\n"},
        // The graph, in its order, whatever else is wrong after it.
        {"an element from a node to itself", "E1: 1 0 10\nR2: 1 1 5\nR3: 2 3 4\n",
         "Greska: redak 2, stupac 7: R2 spaja cvor 1 sa samim sobom\n  R2: 1 1 5\n        ^\n"},
        {"a wire", "E1: 1 0 10\nZ2: 1 0 0 -0\n",
         "Greska: redak 2, stupac 9: Z2 ima impedanciju 0 (zica nije element)\n  Z2: 1 0 0 -0\n          ^\n"},
        {"an inductance whose reactance rounds to 0", "E1: 1 0 10\nL2: 1 0 1e-38\nf: 1e-10\n",
         "Greska: redak 2, stupac 9: L2 ima impedanciju 0 (zica nije element)\n  L2: 1 0 1e-38\n          ^\n"},
        {"a capacitance whose reactance is infinite", "E1: 1 0 10\nC2: 1 0 1e-45\nf: 1e-10\n",
         "Greska: redak 2, stupac 9: C2 ima beskonacnu impedanciju (prekid nije element)\n"
         "  C2: 1 0 1e-45\n          ^\n"},
        {"no source", "R1: 1 0 10\nR2: 1 2 5\nR3: 2 0 5\n", "Greska: mreza nema izvora (naponski Ek ili strujni Jk)\n"},
        {"a node not joined to 0", "E1: 1 0 10\nR2: 1 0 5\nR3: 2 3 4\n",
         "Greska: redak 3, stupac 5: cvor 2 nije povezan s cvorom 0\n  R3: 2 3 4\n      ^\n"},
        {"a node joined only through a current source", "E1: 1 0 10\nJ2: 1 2 1\nR3: 2 3 4\n",
         "Greska: redak 2, stupac 7: cvor 2 je s cvorom 0 povezan samo preko strujnih izvora, pa mu napon nije "
         "odreden\n  J2: 1 2 1\n        ^\n"},
        {"two voltage sources in parallel", "E1: 1 0 10\nR3: 1 0 4\nE2: 0 1 5\n",
         "Greska: redak 3: E2 zatvara petlju samih naponskih izvora (napon bi bio zadan dvaput)\n"},
        {"a loop of three voltage sources", "E1: 1 0 10\nE2: 1 2 5\nE3: 2 0 5\nR4: 2 0 1\n",
         "Greska: redak 3: E3 zatvara petlju samih naponskih izvora (napon bi bio zadan dvaput)\n"},
        // Thevenin's terminals.
        {"Thevenin of an element not there", "E1: 1 0 10\nR2: 1 0 5\nthevenin: R3\n",
         "Greska: redak 3, stupac 11: thevenin: R3 nije u mrezi\n  thevenin: R3\n            ^\n"},
        {"Thevenin of a source", "E1: 1 0 10\nR2: 1 0 5\nthevenin: E1\n",
         "Greska: redak 3, stupac 11: thevenin: E1 je izvor; Theveninov ekvivalent trazi se za pasivni element\n"
         "  thevenin: E1\n            ^\n"},
        {"Thevenin of a node not there", "E1: 1 0 10\nR2: 1 0 5\nthevenin: 1 7\n",
         "Greska: redak 3, stupac 11: thevenin: cvor 7 nije u mrezi\n  thevenin: 1 7\n            ^\n"},
        {"Thevenin of one node twice", "E1: 1 0 10\nR2: 1 2 5\nR3: 2 0 5\nthevenin: 2 2\n",
         "Greska: redak 4, stupac 11: thevenin: isti cvor dvaput\n  thevenin: 2 2\n            ^\n"},
        {"Thevenin of an element the network needs", "E1: 1 0 10\nR2: 1 2 5\nR3: 2 0 5\nR4: 2 3 5\nthevenin: R4\n",
         "Greska: redak 5, stupac 11: thevenin: bez R4 mreza se ne moze rijesiti (cvor 3 nije povezan s cvorom "
         "0)\n  thevenin: R4\n            ^\n"},
        {"Thevenin across a voltage source", "E1: 1 0 10\nR2: 1 0 5\nthevenin: R2\n",
         "Greska: redak 3, stupac 11: thevenin: stezaljke 1 i 0 spajaju sami naponski izvori (Z_th bi bio 0)\n"
         "  thevenin: R2\n            ^\n"},
        {"Thevenin of three words", "E1: 1 0 10\nR2: 1 0 5\nthevenin: 1 2 3\n",
         "Greska: redak 3, stupac 11: thevenin treba pasivni element (R5) ili dva cvora (2 3)\n"
         "  thevenin: 1 2 3\n            ^\n"},
        {"superposition neither yes nor no", "E1: 1 0 10\nR2: 1 0 5\nsuperpozicija: mozda\n",
         "Greska: redak 3, stupac 16: superpozicija: da ili ne\n  superpozicija: mozda\n                 ^\n"},
    };
    // A fresh description for every row, so nothing read by one row leaks into the next.
    for (const row& r : rows) {
        SCOPED_TRACE(r.why);
        network_description d;
        EXPECT_EQ(r.message, read_nodes(r.text, d));
    }
}

TEST(NodeDescription, OneFormOrTheOther)
{
    network_description d;
    // One text mixes a comment line, a CRLF ending and a source with an angle. It lists R2 before
    // E1, so the element checks below show that reading sorts elements by number.
    EXPECT_EQ("", read_nodes("# a resistor to a source\nR2: 1 0 10\r\nE1: 1 0 10 < 30\n", d));
    ASSERT_TRUE(d.has_nodes);
    // Ascending number, the order of every sum, whatever the lines' order.
    ASSERT_EQ(2u, d.nodes.network.elements.size());
    EXPECT_EQ("E1", element_name(d.nodes.network.elements[0]));
    EXPECT_EQ(1, d.nodes.network.elements[0].a);
    // The node list holds only node 1, because ground 0 is not among the unknowns.
    EXPECT_EQ(std::vector<int>{1}, d.nodes.network.nodes);

    // The same description object is reused after a successful series-parallel read, so the
    // refusal below cannot come from leftover node state.
    network_description sp;
    EXPECT_EQ("", read_nodes("mreza: R1 + R2\nR1: 1\nR2: 2\n", sp));
    EXPECT_FALSE(sp.has_nodes);
    // Where only the series-parallel form is read, the other is refused.
    description_error e;
    // With its trailing arguments left out, read_description refuses the nodes form with a message
    // of its own rather than a parse error.
    EXPECT_FALSE(read_description("E1: 1 0 10\nR2: 1 0 5\n", sp, e));
    EXPECT_EQ("Greska: ovaj program cita samo serijsko-paralelnu mrezu (redak 'mreza: ...'), a ne elemente s "
              "cvorovima\n",
              error_text(e));
}

namespace {

// A random network that the graph checks let through: a spanning tree of
// passive elements and voltage sources (none closing a loop of them), then
// more passive elements and current sources between any two nodes.
std::string random_network(std::mt19937& rng, int& passive_count)
{
    // Both bounds are inclusive, so pick(0, 3) yields any of four letters.
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    const int nodes = pick(2, 9);
    std::string text = "f: 50\n";
    int number = 0;
    passive_count = 0;
    // A union-find over nodes 0..nodes, in which only voltage sources merge sets. An E is placed
    // only between different sets, so no loop made of voltage sources alone can appear.
    std::vector<int> root(nodes + 1);
    for (int k = 0; k <= nodes; ++k)
        root[k] = k;
    // There is no path compression; the chains stay short with at most ten nodes.
    auto find = [&](int n) {
        while (root[n] != n)
            n = root[n];
        return n;
    };
    // The number grows on every call whatever the kind. Each element therefore gets its own number
    // across kinds, which the reader demands.
    auto element = [&](int a, int b, bool tree) {
        const std::string nodes_text = " " + std::to_string(a) + " " + std::to_string(b) + " ";
        const int kind = pick(0, 9);
        ++number;
        // The first element is always a voltage source, since its two ends are still in different
        // sets. This guarantees the network has a source. Otherwise E comes one time in ten, and a
        // would-be E that would close a source loop falls through to a passive element.
        if ((number == 1 || kind == 0) && find(a) != find(b)) {
            root[find(a)] = find(b);
            text += "E" + std::to_string(number) + ":" + nodes_text + std::to_string(pick(1, 300)) + " < " +
                    std::to_string(pick(-180, 180)) + "\n";
        } else if (!tree && kind == 1) {
            text += "J" + std::to_string(number) + ":" + nodes_text + std::to_string(pick(1, 20)) + " < " +
                    std::to_string(pick(-180, 180)) + "\n";
        } else {
            ++passive_count;
            const char* values[] = {"R", "L", "C", "Z"};
            const std::string letter = values[pick(0, 3)];
            // R, L and C take 1..500 in ohms, milli or micro. Z has a real part of 1..50, so it is
            // never zero; L and C at 50 Hz are neither zero nor infinite.
            const std::string value = letter == "R"   ? std::to_string(pick(1, 500))
                                      : letter == "L" ? std::to_string(pick(1, 500)) + "m"
                                      : letter == "C" ? std::to_string(pick(1, 500)) + "u"
                                                      : std::to_string(pick(1, 50)) + " " + std::to_string(pick(-50, 50));
            text += letter + std::to_string(number) + ":" + nodes_text + value + "\n";
        }
    };
    // Node k joins some lower node, so by induction every node is connected to 0.
    for (int k = 1; k <= nodes; ++k)
        element(k, pick(0, k - 1), true);
    // Between 0 and 2*nodes extra elements are added across the existing nodes.
    for (int extra = pick(0, 2 * nodes); extra > 0; --extra) {
        const int a = pick(0, nodes);
        // b is drawn from one fewer value and stepped past a, so it never equals a. With nodes = 3
        // and a = 2, a draw of 2 becomes 3 and a draw of 1 stays 1.
        int b = pick(0, nodes - 1);
        b += b >= a;
        element(a, b, false);
    }
    return text;
}

// The modulus is taken in double, whatever precision complex_value holds.
double size(complex_value z)
{
    return std::hypot(double(z.re), double(z.im));
}

// How far apart two currents may be: rounding carried through a solve of
// a well-conditioned network, on the scale of its largest current.
bool close(complex_value a, complex_value b, double scale)
{
    // The tolerance is relative: 1e-4 of the network's current scale.
    return std::hypot(double(a.re) - double(b.re), double(a.im) - double(b.im)) <= 1e-4 * scale;
}

}  // namespace

TEST(NodeForm, KirchhoffTheveninAndSuperpositionAgreeOnRandomNetworks)
{
    set_floating_point_state();
    // A fixed seed builds the same 400 networks on every run, so any failure repeats with the same
    // text.
    std::mt19937 rng(20261213);
    int checked_thevenin = 0;
    for (int trial = 0; trial < 400; ++trial) {
        int passives = 0;
        // Adding superpozicija makes the solve fill I_sum with the sum of the per-source shares.
        const std::string text = random_network(rng, passives) + "superpozicija: da\n";
        SCOPED_TRACE(text);
        network_description d;
        ASSERT_EQ("", read_nodes(text, d));
        node_network& n = d.nodes.network;
        // Thevenin for the first passive element the graph lets go.
        for (std::size_t k = 0; k < n.elements.size() && !n.thevenin.asked; ++k) {
            std::string message;
            if (n.elements[k].kind == branch_kind::passive)
                read_thevenin(element_name(n.elements[k]), d.nodes, message);
        }
        node_solution s;
        solve_nodes(n, s);
        // A zero pivot leaves the solution as nan, so comparisons would fail without proving
        // anything.
        if (s.full.zero_pivot >= 0)
            continue;  // a resonance the random values hit: nan, no law to check
        // The currents' natural size: the largest node voltage through the
        // smallest impedance, or a current source's value. A network with
        // no closed path through its sources has currents of rounding only.
        double largest_V = 0, scale = 0;
        // Scale example: a largest node voltage of 10 V and a smallest impedance of 2 ohms give 5
        // A, unless a current source is larger.
        for (const complex_value& V : s.full.x)
            largest_V = std::max(largest_V, size(V));
        for (std::size_t k = 0; k < n.elements.size(); ++k)
            scale = std::max(scale, n.elements[k].kind == branch_kind::passive ? largest_V / size(s.Z[k])
                                    : n.elements[k].kind == branch_kind::current_source ? size(n.elements[k].value)
                                                                                        : 0.0);

        // The currents leaving each node add up to 0: passive elements and
        // current sources run from a to b, a voltage source's current
        // leaves at its + node.
        for (int node : n.nodes) {
            double re = 0, im = 0;
            for (std::size_t k = 0; k < n.elements.size(); ++k) {
                const node_element& e = n.elements[k];
                // Passive elements and current sources count +1 at a and -1 at b. A voltage source
                // counts the other way round, -1 at a and +1 at b.
                const double sign = e.kind == branch_kind::voltage_source ? (e.a == node ? -1 : e.b == node ? 1 : 0)
                                                                          : (e.a == node ? 1 : e.b == node ? -1 : 0);
                re += sign * s.full.I[k].re;
                im += sign * s.full.I[k].im;
            }
            EXPECT_LE(std::hypot(re, im), 1e-4 * scale) << "node " << node;
        }
        // Superposition: for every element, the sum of the single-source solutions must match the
        // full solve.
        for (std::size_t k = 0; k < n.elements.size(); ++k)
            EXPECT_TRUE(close(s.I_sum[k], s.full.I[k], scale)) << element_name(n.elements[k]);
        if (n.thevenin.asked) {
            ++checked_thevenin;
            // The load current through the Thevenin equivalent must equal the element's current in
            // the full network. The Norton current must equal U_th / Z_th.
            EXPECT_TRUE(close(s.thevenin.I_load, s.full.I[n.thevenin.element], scale));
            EXPECT_TRUE(close(s.thevenin.I_N, quotient(s.thevenin.U_th, s.thevenin.Z_th), scale));
        }
    }
    // At least a quarter of the trials must reach the Thevenin checks, so skips and refusals
    // cannot leave them untested.
    EXPECT_GT(checked_thevenin, 100);
}
