// The pieces of acnet-mreza: the number rule, the network line, the
// description, the phasor from its polar form, and the general solver
// against the exercise's own. Expected values are exact decimals rounded
// by hand or by the exact reference (mpmath at 300 bits, fractions),
// written as hexadecimal floats; every comparison is by bits or by the
// printed text.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "complex_check.h"
#include "exercise_solution.h"
#include "floating_point_state.h"
#include "network_description.h"
#include "network_line.h"
#include "network_svg.h"
#include "quantity_text.h"
#include "si_prefix.h"
#include "tree_solution.h"

namespace {

std::string bits(Real x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(x));
    return text;
}

TEST(QuantityText, ReadsTheExactDecimalWithItsPrefixRoundedOnce)
{
    struct row {
        const char* text;
        Real expected;
    };
    const row rows[] = {
        // Prefixes move the exponent of the exact decimal.
        {"20m", 0x1.47ae14p-6f},
        {"100u", 0x1.a36e2ep-14f},
        {"100\xC2\xB5", 0x1.a36e2ep-14f},
        {"100\xCE\xBC", 0x1.a36e2ep-14f},
        {"470p", 0x1.02629ep-31f},
        {"3,3n", 0x1.c58c6ep-29f},
        {"4,7k", 4700.0f},
        {"1M", 1000000.0f},
        {"1e-6", 0x1.0c6f7ap-20f},
        {"2.5e3", 2500.0f},
        {"0.1", 0x1.99999ap-4f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"+7", 7.0f},
        {"-0", -0.0f},
        // 25794247 is no float: rounded first and then scaled by 10^-3 it
        // lands one unit above the exact decimal's nearest float.
        {"25794247m", 0x1.9308fcp+14f},
        // Below the smallest subnormal's half: zero.
        {"1e-50", 0.0f},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        Real x = 12345;
        ASSERT_EQ(quantity_reading::number, read_quantity(r.text, x));
        EXPECT_EQ(bits(r.expected), bits(x));
    }
}

TEST(QuantityText, RefusesWhatIsNoPlainDecimal)
{
    struct row {
        const char* text;
        quantity_reading expected;
    };
    const row rows[] = {
        {"", quantity_reading::not_a_number},
        {"1.5.2", quantity_reading::not_a_number},
        {"1e", quantity_reading::not_a_number},
        {"e5", quantity_reading::not_a_number},
        {"-", quantity_reading::not_a_number},
        {"0x10", quantity_reading::unknown_prefix},  // no hexadecimal here
        {"inf", quantity_reading::not_a_number},
        {"nan", quantity_reading::not_a_number},
        {"1 0", quantity_reading::not_a_number},
        {"20x", quantity_reading::unknown_prefix},
        {"20mm", quantity_reading::unknown_prefix},
        {"20K", quantity_reading::unknown_prefix},
        {"1e39", quantity_reading::out_of_range},
        {"1e33M", quantity_reading::out_of_range},  // in range but for its prefix
        {"1e99999999999999999999", quantity_reading::out_of_range},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        Real x = 12345;
        EXPECT_EQ(int(r.expected), int(read_quantity(r.text, x)));
        EXPECT_EQ(12345.0f, x);
    }
}

struct read_network {
    network_tree tree;
    line_error error;
    bool ok;
    explicit read_network(const std::string& line) : ok(read_network_line(line, tree, error)) {}
};

TEST(NetworkLine, ReadsPrecedenceChainsAndParentheses)
{
    struct row {
        const char* line;
        const char* parenthesised;
        const char* steps;  // each step's name = what it combines, in computing order
    };
    const row rows[] = {
        {"Z1 + Z4 || (Z5 + Z2 || Z3)", "Z1 + (Z4 || (Z5 + (Z2 || Z3)))",
         "Z23 = Z2 || Z3; Z235 = Z5 + Z23; Z2345 = Z4 || Z235; Zekv = Z1 + Z2345"},
        // || binds tighter than +.
        {"Z1 + Z2 || Z3", "Z1 + (Z2 || Z3)", "Z23 = Z2 || Z3; Zekv = Z1 + Z23"},
        {"Z1 || Z2 + Z3", "(Z1 || Z2) + Z3", "Z12 = Z1 || Z2; Zekv = Z12 + Z3"},
        // A chain is one step; parentheses make one of their own.
        {"R1 + L2 + C3", "R1 + L2 + C3", "Zekv = Z1 + Z2 + Z3"},
        {"(R1 + L2) + C3", "(R1 + L2) + C3", "Z12 = Z1 + Z2; Zekv = Z12 + Z3"},
        {"R1 + (L2 + C3)", "R1 + (L2 + C3)", "Z23 = Z2 + Z3; Zekv = Z1 + Z23"},
        // Parallel pairs combine from the left.
        {"R1 || L2 || C3", "(R1 || L2) || C3", "Z12 = Z1 || Z2; Zekv = Z12 || Z3"},
        {"R1 || (L2 || C3)", "R1 || (L2 || C3)", "Z23 = Z2 || Z3; Zekv = Z1 || Z23"},
        // Parentheses around one element or around the whole change nothing.
        {"((Z1)) + ((Z2 || (Z3)))", "Z1 + (Z2 || Z3)", "Z23 = Z2 || Z3; Zekv = Z1 + Z23"},
        {"(Z1 + Z2)", "Z1 + Z2", "Zekv = Z1 + Z2"},
        {"Z7", "Z7", "Zekv = Z7"},
        // Two-digit numbers: the numbers in a name are joined by "_".
        {"Z10 + Z2 || Z1", "Z10 + (Z2 || Z1)", "Z1_2 = Z2 || Z1; Zekv = Z10 + Z1_2"},
        {"Z2||Z10\t+  R99", "(Z2 || Z10) + R99", "Z2_10 = Z2 || Z10; Zekv = Z2_10 + Z99"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.line);
        read_network n(r.line);
        ASSERT_TRUE(n.ok) << n.error.message;
        EXPECT_EQ(r.parenthesised, parenthesised(n.tree));
        std::string steps;
        for (const named_node& e : impedance_entries(n.tree)) {
            const network_node& node = n.tree.nodes[e.node];
            if (node.kind == node_kind::element && e.name != "Zekv")
                continue;
            const std::string combines =
                node.kind == node_kind::element ? impedance_name(n.tree, e.node) : combined_names(n.tree, e.node);
            steps += (steps.empty() ? "" : "; ") + e.name + " = " + combines;
        }
        EXPECT_EQ(r.steps, steps);
    }
}

TEST(NetworkLine, NamesTheCurrentsFromTheTopDown)
{
    struct row {
        const char* line;
        const char* currents;
    };
    const row rows[] = {
        {"Z1 + Z4 || (Z5 + Z2 || Z3)", "I I1 I4 I235 I5 I2 I3"},
        {"R1 + L2 + C3", "I I1 I2 I3"},
        {"(Z1 || Z2) || (Z3 + Z4)", "I I12 I1 I2 I34 I3 I4"},
        {"Z12 + Z3", "I I12 I3"},
        {"Z5", "I I5"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.line);
        read_network n(r.line);
        ASSERT_TRUE(n.ok);
        std::string names;
        for (const named_node& e : current_entries(n.tree))
            names += (names.empty() ? "" : " ") + e.name;
        EXPECT_EQ(r.currents, names);
    }
}

TEST(NetworkLine, RefusesWithTheMessageAndTheColumn)
{
    struct row {
        std::string line;
        const char* message;
        std::size_t column;
    };
    const row rows[] = {
        {"", "mreza je prazna", 1},
        {"Z1 + (Z2 || Z3", "ocekujem ')' (zagrada iz stupca 6 nije zatvorena)", 15},
        {"Z1 + Z2 Z3", "ocekujem '+' ili '||'", 9},
        {"(Z1 + Z2 Z3)", "ocekujem '+', '||' ili ')'", 10},
        {"Z1 + Z2)", "')' nema svoju '('", 8},
        {"Z1 +", "ocekujem element (Z, R, L ili C s brojem) ili '('", 5},
        {"Z1 | Z2", "ocekujem '||' (dvije crte) za paralelu", 4},
        {"Z1 + ()", "ocekujem element (Z, R, L ili C s brojem) ili '('", 7},
        {"Z1 + X2", "ocekujem element (Z, R, L ili C s brojem) ili '('", 6},
        {"z1", "elementi se pisu velikim slovom: Z, ne z", 1},
        {"Z", "ocekujem broj elementa iza 'Z'", 2},
        {"Z1 + Z100", "broj elementa mora biti od 1 do 99, bez vodece nule: Z100", 6},
        {"Z0", "broj elementa mora biti od 1 do 99, bez vodece nule: Z0", 1},
        {"Z05", "broj elementa mora biti od 1 do 99, bez vodece nule: Z05", 1},
        {"Z1a", "ocekujem '+', '||' ili ')' iza Z1", 3},
        {"Z1 + Z2 || Z1", "element Z1 se ponavlja", 12},
        {"Z1 + R1", "broj 1 se ponavlja (Z1 i R1)", 6},
        {std::string(10001, ' '), "mreza je dulja od 10000 znakova", 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.line.substr(0, 40));
        read_network n(r.line);
        EXPECT_FALSE(n.ok);
        EXPECT_EQ(r.message, n.error.message);
        EXPECT_EQ(r.column, n.error.column);
    }
}

TEST(NetworkLine, DeepParenthesesAreReadWithoutTheStack)
{
    // 4,990 levels: far beyond what a recursive reader's stack would take
    // under a sanitizer, within the length limit.
    const std::string deep = std::string(4990, '(') + "Z1 + Z2" + std::string(4990, ')');
    read_network n(deep);
    ASSERT_TRUE(n.ok) << n.error.message;
    EXPECT_EQ("Z1 + Z2", parenthesised(n.tree));
    const std::string unclosed = std::string(9000, '(') + "Z1";
    read_network u(unclosed);
    EXPECT_FALSE(u.ok);
    EXPECT_EQ("ocekujem ')' (zagrada iz stupca 9000 nije zatvorena)", u.error.message);
}

TEST(RectangularForm, IsTheNearestRealToTheExactValue)
{
    struct row {
        const char* why;
        Real modulus, degrees, re, im;
    };
    // The expected values are the exact reference's (mpmath at 300 bits,
    // exact where the sine or cosine is rational).
    const row rows[] = {
        {"cos 60 is 1/2 exactly", 2, 60, 1.0f, 0x1.bb67aep+0f},
        {"sin 30 is 1/2 exactly", 10, 30, 0x1.1520cep+3f, 5.0f},
        {"sin 45 and cos 45 alike", 1, 45, 0x1.6a09e6p-1f, 0x1.6a09e6p-1f},
        {"a tiny angle", 1, 1e-30f, 1.0f, 0x1.6a7d9ep-106f},
        {"two turns and a half degree", 1, 720.5f, 0x1.fffb02p-1f, 0x1.1df37cp-7f},
        {"a huge angle, reduced exactly", 1e30f, 1e30f, -0x1.93e594p+98f, 0x1.5dc8eep+99f},
        {"third quadrant", 3, -150, -0x1.4c8dc2p+1f, -1.5f},
        {"a polar impedance", 7.5f, -123.4f, -0x1.083b14p+2f, -0x1.90ba1ap+2f},
    };
    set_floating_point_state();
    for (const row& r : rows) {
        SCOPED_TRACE(r.why);
        const complex_value z = rectangular_form(r.modulus, r.degrees);
        EXPECT_EQ(bits(r.re), bits(z.re));
        EXPECT_EQ(bits(r.im), bits(z.im));
    }
}

// Pairs whose exact part lies within 2e-11 (relative) of a point half-way
// between two Reals, found by tests/reference/find_hard_polar.py; the
// expected values are the exact reference's. A sine or cosine off by
// 1e-10 rounds at least one of them the other way.
TEST(RectangularForm, HalfWayCases)
{
    struct row {
        const char* text;
        Real modulus, degrees, re, im;
    };
    const row rows[] = {
        {"187 < -133.3 (re 4.6e-12 from half-way)", 187, -133.3f, -0x1.007fp+7f, -0x1.102fep+7f},
        {"27,7 < -37.74 (re 1.7e-12)", 27.7f, -37.74f, 0x1.5e7b22p+4f, -0x1.0f4608p+4f},
        {"23,3 < -51.4 (re 1.8e-12)", 23.3f, -51.4f, 0x1.d12a22p+3f, -0x1.2359dp+4f},
        {"221 < 78.76 (im 1.2e-11)", 221, 78.76f, 0x1.589df2p+5f, 0x1.b185acp+7f},
        {"62 < 44.78 (im 9.5e-12)", 62, 44.78f, 0x1.6011aep+5f, 0x1.5d602cp+5f},
        {"17,6 < -91.4 (im 2.2e-11)", 17.6f, -91.4f, -0x1.b853b4p-2f, -0x1.198416p+4f},
    };
    set_floating_point_state();
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        const complex_value z = rectangular_form(r.modulus, r.degrees);
        EXPECT_EQ(bits(r.re), bits(z.re));
        EXPECT_EQ(bits(r.im), bits(z.im));
    }
}

TEST(RectangularForm, AnExactZeroIsPositiveAndTheAxesAreExact)
{
    struct row {
        Real modulus, degrees, re, im;
    };
    const row rows[] = {
        {10, 0, 10, 0.0f},     {10, 90, 0.0f, 10},   {10, 180, -10, 0.0f}, {10, 270, 0.0f, -10},
        {10, -90, 0.0f, -10},  {10, -180, -10, 0.0f}, {10, 360, 10, 0.0f}, {10, -0.0f, 10, 0.0f},
        {0, 30, 0.0f, 0.0f},   {-0.0f, 200, 0.0f, 0.0f}, {-2, 0, -2, 0.0f}, {-2, 90, 0.0f, -2},
    };
    set_floating_point_state();
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.modulus) + " < " + std::to_string(r.degrees));
        const complex_value z = rectangular_form(r.modulus, r.degrees);
        EXPECT_EQ(bits(r.re), bits(z.re));
        EXPECT_EQ(bits(r.im), bits(z.im));
    }
    EXPECT_TRUE(std::isnan(rectangular_form(1, NAN).re));
    EXPECT_TRUE(std::isnan(rectangular_form(1, INFINITY).im));
}

TEST(ReactanceFormulas, AreTwoPiFLAndMinusOneOverTwoPiFC)
{
    struct row {
        const char* why;
        bool inductor;
        Real f, amount, expected;
    };
    // Each expected value is the exact reference's (pi to 64 bits, each
    // operation rounded to 64 bits, the result to a Real).
    const row rows[] = {
        // f = 50, L = 20m: 100 pi L = 6.2831851667..., whose nearest Real is
        // below 2 pi's own; C = 100u: -1 / (100 pi C) = -31.830988...
        {"a textbook inductor", true, 50, 0x1.47ae14p-6f, 0x1.921fb4p+2f},
        {"a textbook capacitor", false, 50, 0x1.a36e2ep-14f, -0x1.fd4bbcp+4f},
        // Products a hair from a point half-way between two Reals: pi with
        // 48 bits instead of 64 rounds them the other way.
        {"an inductor on the edge", true, 0x1.8f8b0ap+8f, 0x1.4310a8p-3f, 0x1.8c01f4p+8f},
        {"another inductor on the edge", true, 0x1.a39208p+9f, 0x1.b9c078p-5f, 0x1.1c5134p+8f},
        {"a capacitor on the edge", false, 0x1.0f9668p+9f, 0x1.b2f348p-12f, -0x1.69ab1cp-1f},
        {"another capacitor on the edge", false, 0x1.0ce9d6p+9f, 0x1.40125ap-11f, -0x1.f05d3p-2f},
    };
    set_floating_point_state();
    for (const row& r : rows) {
        SCOPED_TRACE(r.why);
        const complex_value z = r.inductor ? inductor_impedance(r.f, r.amount) : capacitor_impedance(r.f, r.amount);
        EXPECT_EQ(bits(r.expected), bits(z.im));
        EXPECT_EQ(bits(0.0f), bits(z.re));
    }
}

// A description read whole; the message of the first error otherwise.
std::string read_whole(const std::string& text, network_description& d)
{
    description_error e;
    return read_description(text, d, e) ? "" : error_text(e);
}

TEST(Description, RefusesEachSlipWithItsOwnMessage)
{
    struct row {
        const char* why;
        std::string text;
        std::string message;
    };
    const std::string rlc = "mreza: R1 + L2 || C3\nf: 50\n";
    const row rows[] = {
        {"no network", "Z1: 1 1\n", "Greska: nedostaje redak 'mreza: ...', npr. 'mreza: R1 + L2 || C3'\n"},
        {"a syntax error: the line and a caret under its place", "# x\nmreza: Z1 + (Z2\n",
         "Greska: redak 2, stupac 16: ocekujem ')' (zagrada iz stupca 13 nije zatvorena)\n"
         "  mreza: Z1 + (Z2\n                 ^\n"},
        {"two networks", "mreza: Z1\nmreza: Z2\n", "Greska: redak 2: mreza je vec zadana u retku 1\n"},
        {"no colon", "mreza: Z1\nZ1 1 1\n", "Greska: redak 2: ocekujem 'kljuc: vrijednost', npr. 'R1: 10'\n"},
        {"an unknown key", "mreza: Z1\nZ1: 1 1\nU: 5\n",
         "Greska: redak 3: nepoznat kljuc \"U\" (poznati su mreza, Zk, Rk, Lk, Ck, f i izvor)\n"},
        {"a missing value", rlc + "R1: 10\nL2: 1m\n", "Greska: nedostaje vrijednost za C3\n"},
        {"an element not in the network", "mreza: Z1\nZ1: 1 1\nZ2: 1 1\n", "Greska: redak 3: Z2 nije u mrezi\n"},
        {"the number of another kind", rlc + "R1: 1\nR2: 1\n", "Greska: redak 4: R2 nije u mrezi (u mrezi je L2)\n"},
        {"a value given twice", "mreza: Z1\nZ1: 1 1\nZ1: 2 2\n",
         "Greska: redak 3: vrijednost za Z1 je vec zadana u retku 2\n"},
        {"one number for a Z", "mreza: Z1\nZ1: 5\n",
         "Greska: redak 2, stupac 5: Z1 treba dva broja: realni i imaginarni dio (5 -3) ili modul i kut (10 < 30)\n"
         "  Z1: 5\n      ^\n"},
        {"two numbers for an R", "mreza: R1\nR1: 5 5\n",
         "Greska: redak 2, stupac 5: R1 treba jedan broj (ohm)\n  R1: 5 5\n      ^\n"},
        {"an unknown prefix", rlc + "R1: 10\nL2: 20x\nC3: 1u\n",
         "Greska: redak 4, stupac 5: \"20x\" ima nepoznat predmetak (poznati su p n u m k M)\n"
         "  L2: 20x\n      ^\n"},
        {"not a number", "mreza: Z1\nZ1: 1 a\n",
         "Greska: redak 2, stupac 5: \"a\" nije broj (npr. 10, 4,7 ili 20m)\n  Z1: 1 a\n      ^\n"},
        {"beyond the Real range", "mreza: R1\nR1: 1e39\n",
         "Greska: redak 2, stupac 5: \"1e39\" je izvan opsega broja\n  R1: 1e39\n      ^\n"},
        {"R below 0", "mreza: R1\nR1: -1\n",
         "Greska: redak 2, stupac 5: R1 ne smije biti manji od 0\n  R1: -1\n      ^\n"},
        {"L not above 0", rlc + "R1: 1\nL2: 0\nC3: 1\n",
         "Greska: redak 4, stupac 5: L2 mora biti veci od 0\n  L2: 0\n      ^\n"},
        {"C not above 0", rlc + "R1: 1\nL2: 1\nC3: -1u\n",
         "Greska: redak 5, stupac 5: C3 mora biti veci od 0\n  C3: -1u\n      ^\n"},
        {"f not above 0", "mreza: L1\nL1: 1\nf: 0\n",
         "Greska: redak 3, stupac 4: f mora biti veci od 0\n  f: 0\n     ^\n"},
        {"f missing", "mreza: L1\nL1: 1\n", "Greska: nedostaje f (mreza ima L ili C)\n"},
        {"f twice", "mreza: L1\nL1: 1\nf: 50\nf: 60\n", "Greska: redak 4: f je vec zadan u retku 3\n"},
        {"a source of three numbers", "mreza: R1\nR1: 1\nizvor: 1 2 3\n",
         "Greska: redak 3, stupac 8: izvor treba napon ili napon i kut (220 ili 220 < 30)\n"
         "  izvor: 1 2 3\n         ^\n"},
        {"a line too long", "mreza: " + std::string(10001, 'Z') + "\n",
         "Greska: redak 1: mreza je dulja od 10000 znakova\n"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.why);
        network_description d;
        EXPECT_EQ(r.message, read_whole(r.text, d));
    }
}

// The one table of SI prefixes, as a value is read (the prefix the whole
// of what follows the number), split off for its unit, and written back.
TEST(SiPrefix, ReadSplitAndWrittenBack)
{
    const struct {
        const char* text;
        const char* number;
        int power;
        const char* letter;
    } splits[] = {
        {"20m", "20", -3, "m"}, {"4,7k", "4,7", 3, "k"}, {"100u", "100", -6, "u"},
        // Micro in UTF-8, the micro sign and the Greek mu, is written as u.
        {"100\xC2\xB5", "100", -6, "u"}, {"1\xCE\xBC", "1", -6, "u"},
        {"10p", "10", -12, "p"}, {"3n", "3", -9, "n"}, {"2M", "2", 6, "M"},
        // No prefix, and a prefix alone, which is no number with a prefix.
        {"10", "10", 0, ""}, {"m", "m", 0, ""}, {"", "", 0, ""},
    };
    for (const auto& s : splits) {
        SCOPED_TRACE(s.text);
        std::string number, letter;
        int power = 99;
        split_prefix(s.text, number, power, letter);
        EXPECT_EQ(s.number, number);
        EXPECT_EQ(s.power, power);
        EXPECT_EQ(s.letter, letter);
        if (s.power != 0) {
            EXPECT_EQ(s.letter, std::string(prefix_letter(s.power)));
            int read = 0;
            EXPECT_TRUE(prefix_power(std::string(s.text).substr(std::strlen(s.number)), read));
            EXPECT_EQ(s.power, read);
        }
    }
    int power = 0;
    for (const char* no : {"", "mm", "K", "x", "u "})
        EXPECT_FALSE(prefix_power(no, power)) << no;
    for (int no : {0, 1, -1, 9, -15})
        EXPECT_EQ("", std::string(prefix_letter(no))) << no;
}

TEST(Description, ReadsCommentsBlankLinesAnyOrderAndWindowsLineEnds)
{
    set_floating_point_state();
    network_description d;
    const std::string text =
        "\xEF\xBB\xBF# a series RLC\r\n\r\nC3: 100u   # farads\r\nR1: 10\r\nmreza: R1 + L2 + C3\r\n"
        "L2: 20m\r\nf: 50\r\nizvor: 10 < 90\r\n";
    ASSERT_EQ("", read_whole(text, d));
    EXPECT_EQ("R1 + L2 + C3", parenthesised(d.tree));
    EXPECT_EQ(bits(50.0f), bits(d.values.f));
    EXPECT_EQ(bits(0.0f), bits(d.values.U.re));
    EXPECT_EQ(bits(10.0f), bits(d.values.U.im));
    EXPECT_EQ("20m", d.text[1].first);
}

// The exercise's network through the general solver and through acnet's
// own formulas: every quantity acnet-fazori prints, compared as printed,
// but the elements' powers and their sums: acnet-mreza takes I^2 R and
// I^2 X where acnet-fazori keeps U conj(I). Two formulas differ besides
// (doc/mreza.md): Z23.re's two quotients against one, and I1.im's missing
// 0 * Zekv.re, which makes the sign of a zero differ.
TEST(MrezaEngine, ExerciseAgreesWithAcnetFazori)
{
    set_floating_point_state();
    network_tree t;
    line_error le;
    ASSERT_TRUE(read_network_line("Z1 + Z4 || (Z5 + Z2 || Z3)", t, le));
    std::map<std::string, int> mreza_index;
    int node_of[6] = {};
    for (int k = 0; k < int(t.nodes.size()); ++k)
        if (t.nodes[k].kind == node_kind::element)
            node_of[t.nodes[k].number] = k;

    std::mt19937 rng(20261213);
    int differing = 0, zero_signs = 0, compared = 0;
    for (int n = 0; n < 10000; ++n) {
        impedance_set z;
        complex_value* parts[5] = {&z.Z1, &z.Z2, &z.Z3, &z.Z4, &z.Z5};
        for (complex_value* p : parts) {
            // Mostly the exercise's kind of values; some purely real, some
            // of wide range, some with exact zeros.
            const int kind = int(rng() % 4);
            std::uniform_real_distribution<float> small(-30, 30), positive(0.001f, 30);
            if (kind == 0)
                *p = {Real(int(rng() % 40) - 10), Real(int(rng() % 41) - 20)};
            else if (kind == 1)
                *p = {positive(rng), 0.0f};
            else if (kind == 2)
                *p = {std::ldexp(positive(rng), int(rng() % 60) - 30), std::ldexp(small(rng), int(rng() % 60) - 30)};
            else
                *p = {small(rng), small(rng)};
        }
        exercise_solution e;
        solve_exercise(z, e);
        quantity_values q;
        list_quantities(e, q);

        network_values v;
        v.impedance.assign(t.nodes.size(), {});
        v.amount.assign(t.nodes.size(), 0);
        for (int k = 1; k <= 5; ++k)
            v.impedance[node_of[k]] = *parts[k - 1];
        tree_solution s;
        solve_tree(t, v, s);
        const std::vector<named_quantity> general = list_tree_quantities(t, s);
        if (mreza_index.empty())
            for (int k = 0; k < int(general.size()); ++k)
                mreza_index[general[k].name] = k;

        if (!std::isfinite(e.network.Zekv.re) || !std::isfinite(e.network.Zekv.im))
            continue;
        bool differs = false, zero_sign = false;
        for (int k = 0; k < quantity_count; ++k) {
            const auto found = mreza_index.find(quantity_names[k]);
            if (found == mreza_index.end())
                continue;  // Iab: the exercise's own sum, no quantity of the network
            const std::string name = quantity_names[k];
            if (name == "P_sum" || name == "Q_sum" ||
                (name.size() == 2 && (name[0] == 'P' || name[0] == 'Q') && name[1] >= '1' && name[1] <= '5'))
                continue;
            ++compared;
            const std::string a = number_text(q.value[k]).text, b = number_text(general[found->second].value).text;
            if (a == b)
                continue;
            const bool only_sign = q.value[k] == general[found->second].value;  // -0 == +0
            (only_sign ? zero_sign : differs) = true;
            if (!only_sign && differing < 5)
                ADD_FAILURE() << quantity_names[k] << ": acnet-fazori " << a << ", acnet-mreza " << b << " for Z1 "
                              << bits(z.Z1.re) << " " << bits(z.Z1.im) << ", Z2 " << bits(z.Z2.re) << " "
                              << bits(z.Z2.im) << ", Z3 " << bits(z.Z3.re) << " " << bits(z.Z3.im) << ", Z4 "
                              << bits(z.Z4.re) << " " << bits(z.Z4.im) << ", Z5 " << bits(z.Z5.re) << " "
                              << bits(z.Z5.im);
        }
        differing += differs;
        zero_signs += zero_sign;
    }
    EXPECT_EQ(0, differing) << "networks differing beyond the sign of a zero";
    // The purely real networks make I1.im a zero of either sign: the count
    // shows that the comparison met the one difference it allows.
    EXPECT_GE(zero_signs, 5);
    EXPECT_GT(compared, 10000 * 70);  // 75 a network, but those not finite
}

// A random tree of count elements, as the reader would build it: parts
// before their step, the elements numbered 1 to count in the order made.
int random_node(std::mt19937& rng, network_tree& t, int count, int& number)
{
    network_node n;
    if (count == 1) {
        n.element = element_kind(rng() % 4);
        n.number = ++number;
    } else if (rng() % 2 == 0 && count >= 2) {
        n.kind = node_kind::parallel;
        const int left = 1 + int(rng() % unsigned(count - 1));
        n.parts = {random_node(rng, t, left, number), random_node(rng, t, count - left, number)};
    } else {
        n.kind = node_kind::series;
        const int parts = 2 + int(rng() % unsigned(std::min(count, 4) - 1));
        int left = count;
        for (int k = 0; k < parts; ++k) {
            const int size = k + 1 == parts ? left : 1 + int(rng() % unsigned(left - (parts - k - 1)));
            n.parts.push_back(random_node(rng, t, size, number));
            left -= size;
        }
    }
    t.nodes.push_back(n);
    return int(t.nodes.size()) - 1;
}

// The laws as a second net, in double, to within the roundings: Kirchhoff's
// current law at every pair, the voltages around every loop (a pair's two
// branches, and the whole network against the source), the power balance,
// and each polar form turned back into its rectangular value.
TEST(MrezaEngine, KirchhoffsLawsAndThePowerBalanceHoldOnRandomNetworks)
{
    set_floating_point_state();
    std::mt19937 rng(20261213);
    std::uniform_real_distribution<float> resistance(0.5f, 200.0f), reactance(-200.0f, 200.0f),
        henries(0.001f, 1.0f), farads(1e-6f, 1e-3f);
    const double tolerance = 1e-4;  // relative; a float ulp is 6e-8, the deepest tree twenty steps
    const double pi = 3.14159265358979323846;
    int pairs_checked = 0;
    for (int n = 0; n < 400; ++n) {
        network_tree t;
        int number = 0;
        random_node(rng, t, 1 + int(rng() % 20), number);
        network_values v;
        v.impedance.assign(t.nodes.size(), {});
        v.amount.assign(t.nodes.size(), 0);
        v.f = 50;
        v.U = rectangular_form(std::uniform_real_distribution<float>(1, 400)(rng),
                               std::uniform_real_distribution<float>(-180, 180)(rng));
        for (std::size_t k = 0; k < t.nodes.size(); ++k) {
            const network_node& e = t.nodes[k];
            if (e.kind != node_kind::element)
                continue;
            v.impedance[k] = {resistance(rng), reactance(rng)};
            v.amount[k] = e.element == element_kind::resistor   ? resistance(rng)
                          : e.element == element_kind::inductor ? henries(rng)
                                                                : farads(rng);
        }
        tree_solution s;
        solve_tree(t, v, s);
        SCOPED_TRACE(parenthesised(t) + ", network " + std::to_string(n));

        // The voltage across each node: an element's U, a step's the sum of
        // its parts', a pair's its first branch's (and the second's alike).
        std::vector<std::complex<double>> across(t.nodes.size());
        double scale = std::abs(c(v.U));
        for (std::size_t k = 0; k < t.nodes.size(); ++k) {
            const network_node& e = t.nodes[k];
            if (e.kind == node_kind::element) {
                across[k] = c(s.U[k]);
            } else if (e.kind == node_kind::series) {
                for (int part : e.parts)
                    across[k] += across[part];
            } else {
                across[k] = across[e.parts[0]];
                const double loop = std::abs(across[e.parts[0]]) + std::abs(across[e.parts[1]]);
                EXPECT_LE(std::abs(across[e.parts[0]] - across[e.parts[1]]), tolerance * loop) << "loop at node " << k;
                const std::complex<double> in = c(s.I[k]), out = c(s.I[e.parts[0]]) + c(s.I[e.parts[1]]);
                EXPECT_LE(std::abs(in - out), tolerance * (std::abs(c(s.I[e.parts[0]])) + std::abs(c(s.I[e.parts[1]]))))
                    << "current law at node " << k;
                ++pairs_checked;
            }
        }
        EXPECT_LE(std::abs(across[top_node(t)] - c(v.U)), tolerance * scale) << "the loop through the source";

        double power = 0;
        for (int k : elements_by_number(t))
            power += std::abs(c(s.U[k]) * std::conj(c(s.I[k])));
        EXPECT_LE(std::abs(double(s.P_sum) - s.P), tolerance * power);
        EXPECT_LE(std::abs(double(s.Q_sum) - s.Q), tolerance * power);
        EXPECT_LE(std::abs(c(v.U) * std::conj(c(s.I[top_node(t)])) - std::complex<double>(s.P, s.Q)),
                  tolerance * s.S_source);

        for (std::size_t k = 0; k < t.nodes.size(); ++k) {
            const std::complex<double> back =
                std::polar(double(s.I_polar[k].modulus), s.I_polar[k].angle * pi / 180);
            EXPECT_LE(std::abs(back - c(s.I[k])), tolerance * std::abs(c(s.I[k])));
        }
    }
    EXPECT_GT(pairs_checked, 1000);
}

}  // namespace
