// acnet-provjera --mreza with a network with nodes: a student's node-method
// solution judged step by step. Each network is small enough to solve by
// hand; each verdict is worked out from the student's own values, and the
// program's digits are left to acnet-mreza's reference.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_program.h"
#include "temporary_file.h"
#include "terminal_run.h"

namespace {

run_result provjera(const std::vector<std::string>& args, const std::string& input)
{
    std::vector<std::string> command = provjera_command();
    command.insert(command.end(), args.begin(), args.end());
    return run_program(command, input, stderr_goes::apart, 60);
}

// The verdict lines without the program's values: "V2: slijedi iz tvojih
// vrijednosti (decimale: 2 i 0)", a slip after it, and the last line.
std::string verdicts(const std::string& out)
{
    std::string kept, line;
    for (char c : out) {
        if (c == '\r')
            continue;
        if (c != '\n') {
            line += c;
            continue;
        }
        const std::size_t program = line.find(", program: "), slip = line.find(", izgleda kao: ");
        if (program != std::string::npos)
            line = line.substr(0, program) + (slip != std::string::npos ? line.substr(slip) : "");
        if (!line.empty())
            kept += line + "\n";
        line.clear();
    }
    return kept;
}

// A bridge fed by 10 V at node 1: R2 1-2 1, R3 1-3 2, R4 2-0 2, R5 3-0 1,
// R6 2-3 1. By inspection V1 = 10 and 2.5 V2 - V3 = 10, -V2 + 2.5 V3 = 5.
const char* const bridge = "E1: 1 0 10\nR2: 1 2 1\nR3: 1 3 2\nR4: 2 0 2\nR5: 3 0 1\nR6: 2 3 1\nthevenin: R6\n";

// The student takes the mutual admittance Y2_3 with a plus sign (and
// writes it Y3_2) and goes on by Cramer: det = 2.5 * 2.5 - 1 is still
// right; with the right side 10 and 5 (the fixed node's terms moved over),
// det1 = 10 * 2.5 - 1 * 5 = 20 and det2 = 2.5 * 5 - 1 * 10 = 2.5, so
// V2 = 20 / 5.25 = 3.81 and V3 = 2.5 / 5.25 = 0.48; then I2 = (V1 - V2) / R2,
// I6 = (V2 - V3) / R6 = 3.33, its power 3.33^2 R6 = 11.09. Z_th seen by R6
// with the source taken out instead of shorted: (1 + 2) || (2 + 1) = 1.5.
TEST(ProvjeraNodes, ABridgeWithAMutualAdmittanceTakenWithAPlus)
{
    temporary_file network(bridge);
    const std::string input = "Y2 1 0\nY1_1 1.5 0\nY2_2 2.5 0\nY3_2 1 0\nY3_3 2.5 0\nIc2 0 0\n"
                              "det 5.25 0\ndet1 20 0\ndet2 2.5 0\nV2 3.81 0\nV3 0.48 0\n"
                              "I2 6.19 0\nI6 3.33 0\nI6_ef 3.33\nU6 3.33 0\nP6 11.09\nZ_th 1.5 0\nI6_pol 3.33 0\n";
    const std::string follows = ": slijedi iz tvojih vrijednosti (decimale: 2 i 0)\n";
    run_result r = provjera({"--mreza", network.path}, input);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ("Y2: tocno (decimale: 0)\n"
              "Y1_1: tocno (decimale: 1 i 0)\n"
              "Y2_2: tocno (decimale: 1 i 0)\n"
              "Y2_3: netocno (decimale: 0), izgleda kao: medusobna admitancija s plusom\n"
              "Y3_3: tocno (decimale: 1 i 0)\n"
              "Ic2: tocno (decimale: 0)\n"
              "det: tocno (decimale: 2 i 0)\n"
              "det1: slijedi iz tvojih vrijednosti (decimale: 0)\n"
              "det2: slijedi iz tvojih vrijednosti (decimale: 1 i 0)\n"
              "V2" + follows + "V3" + follows + "I2" + follows + "I6" + follows +
              "I6_ef: slijedi iz tvojih vrijednosti (decimale: 2)\n"
              "U6" + follows + "P6: slijedi iz tvojih vrijednosti (decimale: 2)\n"
              "Z_th: netocno (decimale: 1 i 0), izgleda kao: naponski izvor odspojen umjesto kratko spojen\n"
              "I6_pol" + follows +
              "Prva pogreska: Y2_3\n",
              verdicts(r.out));
}

// A source with an inner resistance, and a current source: E1 4-0 10 V
// behind R5 4-1 2 ohm, R2 1-0 4, R3 1-2 2, J6 0-2 1 A, R4 2-0 4. By
// inspection Y1_1 = 1/2 + 1/4 + 1/2 = 1.25, Y1_2 = -0.5, Y2_2 = 0.75,
// Ic1 = 0, Ic2 = 1; node 4 is fixed at 10 V, so Cramer's right side is
// 0 + 0.5 * 10 = 5 and 1: det = 0.6875, det1 = 5 * 0.75 + 0.5 = 4.25,
// det2 = 1.25 + 2.5 = 3.75. Turned into a current source, E1 behind R5
// drives 10 / 2 = 5 A into node 1: Ic1 = 5, and the rest stands. With
// R3 taken out, Z_th between 1 and 2 is 2 || 4 + 4; with E1 opened it is
// 4 + 4, with J6 shorted 2 || 4. E1 alone gives V1 = 60/11, V2 = 40/11 and
// I3 = 10/11; both sources I3 = (68 - 60) / 22 = 4/11.
const char* const norton = "E1: 4 0 10\nR5: 4 1 2\nR2: 1 0 4\nR3: 1 2 2\nJ6: 0 2 1\nR4: 2 0 4\nthevenin: R3\n";

TEST(ProvjeraNodes, EachRouteAndSlipOfTheNodeMethod)
{
    temporary_file network(norton);
    const struct {
        const char* line;
        const char* verdict;  // the whole line but the program's values
    } rows[] = {
        // By inspection, and with E1 behind R5 turned into a current source.
        {"Y1_1 1.25 0", "Y1_1: tocno (decimale: 2 i 0)"},
        {"Y2_1 -0.50 0", "Y1_2: tocno (decimale: 2 i 0)"},
        {"Ic1 0 0", "Ic1: tocno (decimale: 0)"},
        {"Ic1 5.00 0", "Ic1: tocno (decimale: 2 i 0)"},
        {"Y1_4 -0.50 0", "Y1_4: tocno (decimale: 2 i 0)"},
        // Cramer, and a node a voltage source fixes.
        {"det 0.6875 0", "det: tocno (decimale: 4 i 0)"},
        {"det1 4.25 0", "det1: tocno (decimale: 2 i 0)"},
        {"det2 3.75 0", "det2: tocno (decimale: 2 i 0)"},
        {"V1 6.18 0", "V1: tocno (decimale: 2 i 0)"},
        {"V2 5.45 0", "V2: tocno (decimale: 2 i 0)"},
        {"V4 10 0", "V4: tocno (decimale: 0)"},
        // The slips.
        {"Y1_2 0.50 0", "Y1_2: netocno (decimale: 2 i 0), izgleda kao: medusobna admitancija s plusom"},
        {"Y1_1 1.00 0", "Y1_1: netocno (decimale: 2 i 0), izgleda kao: element izostavljen iz zbroja"},
        {"Y1_1 8 0", "Y1_1: netocno (decimale: 0), izgleda kao: zbrojene impedancije umjesto admitancija"},
        {"Ic2 -1 0", "Ic2: netocno (decimale: 0), izgleda kao: obrnut smjer strujnog izvora"},
        {"Ic1 -5.00 0", "Ic1: netocno (decimale: 2 i 0), izgleda kao: obrnut polaritet naponskog izvora"},
        {"V4 -10 0", "V4: netocno (decimale: 0), izgleda kao: obrnut polaritet naponskog izvora"},
        {"U1 -10 0", "U1: netocno (decimale: 0), izgleda kao: obrnut polaritet naponskog izvora"},
        {"I6 -1 0", "I6: netocno (decimale: 0), izgleda kao: obrnut smjer strujnog izvora"},
        {"Z_th 8 0", "Z_th: netocno (decimale: 0), izgleda kao: naponski izvor odspojen umjesto kratko spojen"},
        {"Z_th 1.33 0", "Z_th: netocno (decimale: 2 i 0), izgleda kao: strujni izvor kratko spojen umjesto odspojen"},
        {"I3_E1 0.36 0", "I3_E1: netocno (decimale: 2 i 0), izgleda kao: izvor nije ponisten"},
        {"I3_E1 0.91 0", "I3_E1: tocno (decimale: 2 i 0)"},
        // A current's peak value is a slip; an impedance has none: |Z5| = 2
        // and Z_th = 16/3 times the root of 2 are merely wrong.
        {"I6_pol 1.41 0", "I6_pol: netocno (decimale: 2 i 0), izgleda kao: tjemena vrijednost"},
        {"Z5_pol 2.83 0", "Z5_pol: netocno (decimale: 2 i 0)"},
        {"Z_th_pol 7.54 0", "Z_th_pol: netocno (decimale: 2 i 0)"},
        // A result that is no slip the judge knows.
        {"V2 7 0", "V2: netocno (decimale: 0)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        run_result r = provjera({"--mreza", network.path}, std::string(row.line) + "\n");
        EXPECT_EQ(0, r.status) << r.err;
        const std::string first = verdicts(r.out).substr(0, verdicts(r.out).find('\n'));
        EXPECT_EQ(row.verdict, first);
    }
    // E1 turned round, its - on the inner node: V4 = -10, and turned into a
    // current source it drives -10 / 2 = -5 A into node 1.
    temporary_file turned("E1: 0 4 10\nR5: 4 1 2\nR2: 1 0 4\nR3: 1 2 2\nJ6: 0 2 1\nR4: 2 0 4\n");
    const struct {
        const char* line;
        const char* verdict;
    } turned_rows[] = {
        {"Ic1 -5.00 0", "Ic1: tocno (decimale: 2 i 0)"},
        {"Ic1 5.00 0", "Ic1: netocno (decimale: 2 i 0), izgleda kao: obrnut polaritet naponskog izvora"},
        {"V4 -10 0", "V4: tocno (decimale: 0)"},
    };
    for (const auto& row : turned_rows) {
        SCOPED_TRACE(row.line);
        run_result r = provjera({"--mreza", turned.path}, std::string(row.line) + "\n");
        const std::string first = verdicts(r.out).substr(0, verdicts(r.out).find('\n'));
        EXPECT_EQ(row.verdict, first);
    }
    // The current of E1 by the currents at its + node (I5 = (10 - V1) / 2 =
    // 1.91): a student whose I5 is 2.50 has I1 2.50 from it.
    run_result kcl = provjera({"--mreza", network.path}, "I5 2.50 0\nI1 2.50 0\n");
    EXPECT_EQ("I1: slijedi iz tvojih vrijednosti (decimale: 2 i 0)\nI5: netocno (decimale: 2 i 0)\n"
              "Prva pogreska: I5\n",
              verdicts(kcl.out));
}

// A capacitor's reactance at 50 Hz, -1/(2 pi 50 100u) = -31.83, and the
// three slips of it: a plus sign, 2 pi left out (-1/(50 100u) = -200), and
// omega C (-0.0314).
TEST(ProvjeraNodes, ReactanceSlipsOfTheNodeForm)
{
    temporary_file network("E1: 1 0 10\nC2: 1 0 100u\nR3: 1 0 5\nf: 50\n");
    const struct {
        const char* line;
        const char* slip;
    } rows[] = {
        {"Z2 0 31.83", "kapacitet s pozitivnim predznakom"},
        {"Z2 0 -200", "bez 2 pi"},
        {"Z2 0 -0.03", "omega C umjesto 1/(omega C)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        run_result r = provjera({"--mreza", network.path}, std::string(row.line) + "\n");
        EXPECT_NE(std::string::npos, verdicts(r.out).find(std::string(", izgleda kao: ") + row.slip + "\n"))
            << r.out;
    }
    // The student's Z2 carried on: Y2 = 1 / (0 + 31.83i) follows from it.
    run_result carried = provjera({"--mreza", network.path}, "Z2 0 31.83\nY2 0 -0.0314\n");
    EXPECT_NE(std::string::npos,
              verdicts(carried.out).find("Y2: slijedi iz tvojih vrijednosti (decimale: 0 i 4)\n"));
}

TEST(ProvjeraNodes, UnreadableLines)
{
    temporary_file network(bridge);
    const struct {
        const char* line;
        const char* message;
    } lines[] = {
        {"Y1_9 1 1", "Greska: ne razumijem \"Y1_9 1 1\": nepoznato ime u ovoj mrezi (npr. Y1_2, Ic1, V1, I2, I2_ef, "
                     "U2_pol)\n"},
        {"Y99999999999999999999_1 1 1", "Greska: ne razumijem \"Y99999999999999999999_1 1 1\": nepoznato ime u ovoj "
                                        "mrezi (npr. Y1_2, Ic1, V1, I2, I2_ef, U2_pol)\n"},
        {"Zekv 1 1", "Greska: ne razumijem \"Zekv 1 1\": nepoznato ime u ovoj mrezi (npr. Y1_2, Ic1, V1, I2, I2_ef, "
                     "U2_pol)\n"},
        {"V2 1", "Greska: ne razumijem \"V2 1\": V2 ima dva broja\n"},
        {"Y3_2 1", "Greska: ne razumijem \"Y3_2 1\": Y3_2 ima dva broja\n"},
        {"P_max 1 1", "Greska: ne razumijem \"P_max 1 1\": P_max ima jedan broj\n"},
    };
    for (const auto& row : lines) {
        SCOPED_TRACE(row.line);
        run_result r = provjera({"--mreza", network.path}, std::string(row.line) + "\n");
        EXPECT_EQ(as_written(row.message), r.err);
        EXPECT_EQ(1, r.status);
        EXPECT_EQ("", r.out);
    }
}

// At a terminal nothing is asked before the results, since the
// description holds every value: the prompt comes before the first one.
TEST(Terminal, ProvjeraNodesPromptsForTheFirstResult)
{
    temporary_file network(bridge);
    std::vector<std::string> command = provjera_command();
    command.insert(command.end(), {"--mreza", network.path});
    terminal_run run(false, command);
    ASSERT_GE(run.child, 0);
    std::string expected =
        with_crlf("\nUpisi svoje rezultate, jedan u retku: ime i broj, kompleksni i polarni kao dva broja\n"
                  "(npr. Y1_2 -0.1 0, Ic2 0 2, V2 73.89 114.38, I3_ef 21.67, V2_pol 136.18 57.14); prazan redak "
                  "za kraj.\n") +
        "Rezultat: ";
    ASSERT_TRUE(screen_shows(run.screen, run.seen, expected));
    run.type("Y3_2 1 0\n");
    expected += "Rezultat: ";
    ASSERT_TRUE(screen_shows(run.screen, run.seen, expected));
    run.type("\n");
    expected += with_crlf("\nY2_3: netocno (decimale: 0), program: -1.0000000000 + -0.0000000000i, izgleda kao: "
                          "medusobna admitancija s plusom\nPrva pogreska: Y2_3\n");
    EXPECT_TRUE(screen_shows(run.screen, run.seen, expected));
    EXPECT_EQ(0, run.status());
}

}  // namespace
