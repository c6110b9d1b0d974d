// acnet-mreza on a network with nodes as a student runs it: a small
// network worked out by hand (every value exact in binary, so each digit
// is known without the program), its equations as a student writes them,
// Thevenin and superposition, a resonance, and the command lines that
// belong to the series-parallel form alone.

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_program.h"
#include "temporary_file.h"
#include "terminal_run.h"

namespace {

run_result program(std::vector<std::string> command, const std::vector<std::string>& args,
                   const std::string& input = "")
{
    command.insert(command.end(), args.begin(), args.end());
    return run_program(command, input, stderr_goes::apart, 60);
}

run_result mreza(const std::vector<std::string>& args, const std::string& input = "")
{
    return program(mreza_command(), args, input);
}

// E1 drives node 1 at 8 V; R2 and R3 of 2 ohms divide it; J4 drives 1 A
// into node 2. By hand: V2 = 5 V, I2 = 1.5 A, I3 = 2.5 A, E1 delivers 12 W
// and J4 5 W, the resistors take 4.5 W and 12.5 W. Without R3, node 2
// stands at 8 + 1 * 2 = 10 V behind 2 ohms, so I3 = 10 / 4 = 2.5 A again;
// E1 alone drives 2 A through both resistors, J4 alone splits its 1 A
// into -0.5 A through R2 and 0.5 A through R3.
const std::string worked =
    "# a divider with a current source\n"
    "E1: 1 0 8\nR2: 1 2 2\nR3: 2 0 2\nJ4: 0 2 1\nthevenin: R3\nsuperpozicija: da\n";

std::map<std::string, double> csv_values(const std::string& csv)
{
    std::istringstream lines(csv);
    std::string header, row, name, value;
    std::getline(lines, header);
    std::getline(lines, row);
    std::istringstream names(header), values(row);
    std::map<std::string, double> m;
    while (std::getline(names, name, ',') && std::getline(values, value, ','))
        m[name] = std::strtod(value.c_str(), nullptr);
    return m;
}

}  // namespace

TEST(Nodes, AWorkedNetworkByHand)
{
    run_result r = mreza({"--format", "csv"}, worked);
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ("", r.err);
    std::map<std::string, double> v = csv_values(r.out);
    const struct {
        const char* name;
        double value;
    } rows[] = {
        {"Z2re", 2},        {"Y2re", 0.5},     {"Y3re", 0.5},    {"Y1_1re", 0.5},   {"Y1_2re", -0.5},
        {"Y2_2re", 1},      {"Ic1re", 0},      {"Ic2re", 1},     {"V1re", 8},       {"V2re", 5},
        {"I1re", 1.5},      {"I2re", 1.5},     {"I3re", 2.5},    {"I4re", 1},       {"I3_ef", 2.5},
        {"U1re", 8},        {"U2re", 3},       {"U3re", 5},      {"U4re", -5},      {"P1", 12},
        {"P2", 4.5},        {"P3", 12.5},      {"P4", 5},        {"Q4", 0},         {"P", 17},
        {"P_sum", 17},      {"U_thre", 10},    {"Z_thre", 2},    {"I_Nre", 5},      {"I3_thre", 2.5},
        {"P_max", 12.5},    {"I2_E1re", 2},    {"U3_E1re", 4},   {"I2_J4re", -0.5}, {"I3_J4re", 0.5},
        {"I1_J4re", -0.5},  {"U1_J4re", 0},    {"U4_J4re", -1},  {"I3_zbroj", 0},   {"I3_zbrojre", 2.5},
        {"U4_zbrojre", -5}, {"V2_mod", 5},     {"Z_th_kut", 0},  {"I3_th_mod", 2.5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (std::string(row.name) == "I3_zbroj") {
            EXPECT_EQ(0u, v.count(row.name));  // a sum is complex: re and im
            continue;
        }
        ASSERT_EQ(1u, v.count(row.name));
        EXPECT_EQ(row.value, v[row.name]);
    }
    // Every imaginary part here is a zero.
    for (const auto& entry : v) {
        if (entry.first.size() > 2 && entry.first.compare(entry.first.size() - 2, 2, "im") == 0) {
            EXPECT_EQ(0.0, entry.second) << entry.first;
        }
    }
}

TEST(Nodes, TheEquationsAsAStudentWritesThem)
{
    run_result r = mreza({}, worked);
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_NE(std::string::npos, r.out.find(as_written("Jednadzbe cvorova\n"
                                                       "Y1_1 V1 + Y1_2 V2 - I1 = Ic1\n"
                                                       "Y1_2 V1 + Y2_2 V2 = Ic2\n"
                                                       "V1 = E1\n"
                                                       "Y1_1 je   0.5000000000 +   0.0000000000i\n")))
        << r.out;
    EXPECT_NE(std::string::npos, r.out.find(as_written("\nTheveninov ekvivalent za R3, stezaljke 2 i 0\n"
                                                       "U_th je  10.0000000000 +   0.0000000000i\n")));
    // A source between two nodes enters both rows, its + node's with -.
    run_result between = mreza({}, "E5: 2 1 3\nR1: 1 0 1\nR2: 2 0 1\n");
    ASSERT_EQ(0, between.status) << between.err;
    EXPECT_NE(std::string::npos, between.out.find(as_written("Y1_1 V1 + I5 = Ic1\n"
                                                             "Y2_2 V2 - I5 = Ic2\n"
                                                             "V2 - V1 = E5\n")))
        << between.out;
    run_result at_ground = mreza({}, "E5: 0 1 3\nR1: 1 0 1\n");
    EXPECT_NE(std::string::npos, at_ground.out.find(as_written("Y1_1 V1 + I5 = Ic1\n-V1 = E5\n"))) << at_ground.out;
}

TEST(Nodes, TheOptionsWinOverTheFile)
{
    // --thevenin replaces the file's terminals, --superpozicija adds the shares.
    run_result r = mreza({"--thevenin", "2 0", "--format", "csv"}, "E1: 1 0 8\nR2: 1 2 2\nR3: 2 0 2\nthevenin: R3\n");
    ASSERT_EQ(0, r.status) << r.err;
    std::map<std::string, double> v = csv_values(r.out);
    EXPECT_EQ(4, v["U_thre"]);  // R3 stays: 8 V halved
    EXPECT_EQ(1, v["Z_thre"]);  // 2 ohms beside 2 ohms
    EXPECT_EQ(0u, v.count("I3_thre"));
    EXPECT_EQ(4, v["P_max"]);
    run_result shares = mreza({"--superpozicija", "--format", "csv"}, "E1: 1 0 8\nR2: 1 0 2\n");
    EXPECT_EQ(4, csv_values(shares.out)["I2_E1re"]);
    // A network whose R_th is not above 0 has no P_max, and says so.
    run_result none = mreza({"--thevenin", "1 0"}, "J1: 0 1 1\nZ2: 1 0 -1 1\n");
    EXPECT_NE(std::string::npos,
              none.out.find(as_written("Najveca snaga P_max ne postoji (R_th nije veci od 0)\n")))
        << none.out;
    EXPECT_NE(std::string::npos, mreza({"--thevenin", "1 0", "--format", "csv"}, "J1: 0 1 1\nZ2: 1 0 -1 1\n")
                                     .out.find(",nan,"));
}

TEST(Nodes, AResonanceWarnsNamingTheUnknownAndPrintsNan)
{
    run_result r = mreza({}, "J3: 0 1 1\nZ1: 1 0 0 5\nZ2: 1 0 0 -5\n");
    EXPECT_EQ(0, r.status);
    EXPECT_EQ(as_written("Upozorenje: stozer stupca V1 je tocno 0 (mreza je u rezonanciji ili je sustav "
                         "singularan), vrijednosti su nan\n"),
              r.err);
    EXPECT_NE(std::string::npos, r.out.find(as_written("Napon V1 je            nan +            nan")));
}

TEST(Nodes, BadDescriptionsAndWrongCommandLines)
{
    temporary_file file(worked);
    const struct {
        const char* why;
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string err;
    } rows[] = {
        {"a node not joined to 0", {}, "E1: 1 0 10\nR2: 2 3 5\n", 1,
         "Greska: redak 2, stupac 5: cvor 2 nije povezan s cvorom 0\n  R2: 2 3 5\n      ^\n"},
        {"--mreza with nodes", {"--mreza", "R1", file.path}, "", 2,
         "Greska: --mreza ne ide uz opis s elementima s cvorovima\n"},
        {"--polja with nodes", {"--polja", file.path}, "", 2,
         "Greska: --mreza i --polja idu samo uz serijsko-paralelnu mrezu, a opis ima elemente s cvorovima\n"},
        {"--thevenin of no element", {"--thevenin", "R9", file.path}, "", 2,
         "Greska: --thevenin: R9 nije u mrezi\n"},
        {"--superpozicija of a series-parallel network", {"--superpozicija"}, "mreza: R1\nR1: 1\n", 2,
         "Greska: --thevenin i --superpozicija idu samo uz mrezu s cvorovima\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        run_result r = mreza(row.args, row.input);
        EXPECT_EQ(row.status, r.status);
        EXPECT_EQ("", r.out);
        EXPECT_EQ(as_written(row.err), r.err);
    }
}

// Every platform's build prints the same bytes as the native one.
TEST(Nodes, SameOutputAsAnotherBuild)
{
    const char* other = std::getenv("ACNET_MREZA_COMPARE_WITH");
    if (other == nullptr || *other == '\0')
        GTEST_SKIP() << "set ACNET_MREZA_COMPARE_WITH to the program to compare with";
    const std::vector<std::string> descriptions = {
        worked,
        // A bridge fed by a source at an angle, Thevenin across its middle.
        "E1: 1 0 230 < -15\nR2: 1 2 10\nZ3: 1 3 4,7 < 33\nL4: 2 0 20m\nC5: 3 0 100u\nR6: 2 3 47\nf: 50\n"
        "thevenin: R6\n",
        // Two sources of both kinds, two-digit numbers, superposition.
        "E10: 12 0 1e-3 < 720.5\nJ99: 0 34 7,5 < -123.4\nZ11: 12 34 1e3 -1e-3\nR45: 34 0 1k\nC7: 12 34 4,7n\n"
        "f: 1e4\nsuperpozicija: da\nthevenin: 12 34\n",
        // A resonance.
        "J3: 0 1 1\nZ1: 1 0 0 5\nZ2: 1 0 0 -5\n",
    };
    for (const std::string& d : descriptions) {
        for (const std::vector<std::string>& options :
             {std::vector<std::string>{}, {"--format", "csv"}, {"--fazori", "-"}, {"--spice", "-"}, {"--nacrt"}}) {
            std::vector<std::string> command = {other};
            command.insert(command.end(), options.begin(), options.end());
            run_result expected = run_program(command, d);
            run_result actual = mreza(options, d);
            EXPECT_EQ(as_written(expected.out), actual.out) << d;
            EXPECT_EQ(as_written(expected.err), actual.err);
            EXPECT_EQ(expected.status, actual.status);
        }
    }
}

// At a terminal: the form asked for first (a slip asked again), then each
// element line until an empty one (a slip shown at its column and asked
// again), then f for the coil; the report follows.
TEST(Terminal, MrezaAsksForElementsWithNodes)
{
    terminal_run run(false, mreza_command());
    ASSERT_GE(run.child, 0);
    const std::string kind = "Unesi vrstu mreze (1 = jedan redak, 2 = elementi s cvorovima) ";
    const std::string element = "Unesi element (npr. R2: 1 2 10 ili E1: 1 0 220; prazan redak za kraj) ";
    std::string expected = kind;
    ASSERT_TRUE(screen_shows(run.screen, run.seen, expected));
    run.type("3\n");
    expected += with_crlf("Greska: vrsta mreze je 1 (jedan redak) ili 2 (elementi s cvorovima)\n") + kind;
    ASSERT_TRUE(screen_shows(run.screen, run.seen, expected));
    run.type("2\nE1: 1 0 8\nR2: 1 2 2x\n");
    expected += element + element +
                with_crlf("Greska: stupac 9: \"2x\" ima nepoznat predmetak (poznati su p n u m k M)\n"
                          "  R2: 1 2 2x\n          ^\n") +
                element;
    ASSERT_TRUE(screen_shows(run.screen, run.seen, expected));
    run.type("R2: 1 2 2\nL3: 2 0 20m\n\n");
    expected += element + element + "Unesi f (Hz) ";
    ASSERT_TRUE(screen_shows(run.screen, run.seen, expected));
    run.type("50\n");
    // The same report as the same elements from a description.
    run_result described = mreza({}, "E1: 1 0 8\nR2: 1 2 2\nL3: 2 0 20m\nf: 50\n");
    ASSERT_EQ(0, described.status);
    ASSERT_EQ(0u, described.out.find(as_written("Mreza s cvorovima 0, 1, 2; elementi (cvorovi a b):\n")));
    std::string report = described.out;
    if (as_written("\n") == "\n")
        report = with_crlf(report);
    expected += report;
    EXPECT_TRUE(screen_shows(run.screen, run.seen, expected));
    EXPECT_EQ(0, run.status());
}
