// acnet-provjera --mreza: a student's own results for any network. The
// program's values are the worked examples' (input B of the exercise) and
// acnet-mreza's report of a series RLC; each verdict is worked out by hand
// from the student's own values. The reference judge checks many more
// (tests/reference/check_provjera_mreza.py).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

#include "run_program.h"
#include "temporary_file.h"

namespace {

run_result provjera(const std::vector<std::string>& args, const std::string& input)
{
    std::vector<std::string> command = provjera_command();
    command.insert(command.end(), args.begin(), args.end());
    return run_program(command, input, stderr_goes::apart, 60);
}

const std::string exercise_prompts =
    "Unesi Z1 - realni dio Unesi Z1 - imaginarni dio Unesi Z4 - realni dio Unesi Z4 - imaginarni dio "
    "Unesi Z5 - realni dio Unesi Z5 - imaginarni dio Unesi Z2 - realni dio Unesi Z2 - imaginarni dio "
    "Unesi Z3 - realni dio Unesi Z3 - imaginarni dio \n";

// The exercise described as any network, worked input B typed in the order
// of the line (Z1, Z4, Z5, Z2, Z3), and the student of the exercise's own
// test who took I1 as 220 over the modulus of Zekv (15.81 + 0i) and carried
// it on: the same verdicts by the general names. The student's I1 stands
// for the source's current I too (I1 is a part of the whole network's
// series step), so I4, and I5 through the branch Z5 + Z23 it carries, follow
// from it by the dividers; I2 and I3 from I5.
TEST(Provjera, MrezaASlipInTheSourceCurrentCarriedToTheEnd)
{
    temporary_file exercise("mreza: Z1 + Z4 || (Z5 + Z2 || Z3)\n");
    const std::string results =
        "5 5 15 0 3 4 10 -20 8 6\n"
        "Z23 9.62 1.92\nZ235 12.62 5.92\nZ2345 7.21 1.67\nZekv 12.21 6.67\n"
        "I1 15.81 0.00\nI4 7.60 1.76\nI5 8.21 -1.76\nI3 6.52 -5.03\nI2 1.69 3.27\n"
        "I1_ef 15.81\nI4_ef 7.80\nU1 79.05 79.05\nU4 114.00 26.40\nP 3478.20\nQ 0.00\n";
    const std::string follows = ": slijedi iz tvojih vrijednosti (decimale: 2), program: ";
    const std::string verdicts =
        "Z23: tocno (decimale: 2)\n"
        "Z235: tocno (decimale: 2)\n"
        "Z2345: tocno (decimale: 2)\n"
        "Zekv: tocno (decimale: 2)\n"
        "I1: netocno (decimale: 2), program: 13.8758487701 + -7.5803499222i, izgleda kao: dijeljeno modulom\n"
        "I4" + follows + "7.5146007538 + -2.0984995365i\n"
        "I5" + follows + "6.3612480164 + -5.4818501472i\n"
        "I2" + follows + "3.0532343388 + 2.0587761402i\n"
        "I3" + follows + "3.3080136776 + -7.5406260490i\n"
        "I1_ef: tocno (decimale: 2)\n"
        "I4_ef: tocno (decimale: 2)\n"
        "U1" + follows + "107.2809906006 + 31.4774932861i\n"
        "U4" + follows + "112.7190093994 + -31.4774932861i\n"
        "P" + follows + "3052.6867675781\n"
        "Q" + follows + "1667.6770019531\n"
        "Prva pogreska: I1\n";
    run_result r = provjera({"--mreza", exercise.path}, results);
    EXPECT_TRUE(same_text(as_written(exercise_prompts + verdicts), r.out));
    EXPECT_EQ("", r.err);
    EXPECT_EQ(0, r.status);
}

// An element's power by either route, from the same student's I5 = 8.21 -
// 1.76i and U5 = 31.7 + 27.6i (Z5 I5 to one decimal): P5 as U5 conj(I5) =
// 31.7 * 8.21 - 27.6 * 1.76 = 211.68, which I5^2 R5 = 3 * 70.5017 = 211.51
// is not; Q5 as I5^2 X5 = 4 * 70.5017 = 282.01, which U5 conj(I5) = 27.6 *
// 8.21 + 31.7 * 1.76 = 282.39 is not. Both follow from the student's
// values; the program's own are I^2 R and I^2 X.
TEST(Provjera, MrezaAnElementsPowerByEitherRoute)
{
    temporary_file exercise("mreza: Z1 + Z4 || (Z5 + Z2 || Z3)\n");
    const std::string results = "5 5 15 0 3 4 10 -20 8 6\nI1 15.81 0.00\nI4 7.60 1.76\nI5 8.21 -1.76\n"
                                "U5 31.7 27.6\nP5 211.68\nQ5 282.01\n";
    const std::string follows = ": slijedi iz tvojih vrijednosti (decimale: ";
    const std::string verdicts =
        "I1: netocno (decimale: 2), program: 13.8758487701 + -7.5803499222i, izgleda kao: dijeljeno modulom\n"
        "I4" + follows + "2), program: 7.5146007538 + -2.0984995365i\n"
        "I5" + follows + "2), program: 6.3612480164 + -5.4818501472i\n"
        "U5" + follows + "1), program: 41.0111465454 + 8.9994411469i\n"
        "P5" + follows + "2), program: 211.5484771729\n"
        "Q5" + follows + "2), program: 282.0646362305\n"
        "Prva pogreska: I1\n";
    run_result r = provjera({"--mreza", exercise.path}, results);
    EXPECT_TRUE(same_text(as_written(exercise_prompts + verdicts), r.out));
    EXPECT_EQ(0, r.status);
}

// A series R with L parallel C at 50 Hz (R1 = 10, L2 = 20m, C3 = 100u): a
// student who took the capacitor's reactance with a plus sign, 1 / (100 pi
// 0.0001) = +31.83, and carried it on: Z23 = (6.28i)(31.83i) / (38.11i) =
// 5.25i, Zekv = 10 + 5.25i, I = 220 / (10 + 5.25i) = 17.25 - 9.05i, each
// following from the slip; Z2 = 6.28i is right. The program's values are
// acnet-mreza's (its report, checked against the exact reference).
TEST(Provjera, MrezaACapacitorWithAPlusSign)
{
    temporary_file rlc("mreza: R1 + L2 || C3\nf: 50\n");
    const std::string results = "10 20m 100u\nZ2 0 6.28\nZ3 0 31.83\nZ23 0 5.25\nZekv 10 5.25\nI 17.25 -9.05\n";
    const std::string follows = ": slijedi iz tvojih vrijednosti (decimale: ";
    const std::string verdicts =
        "Z2: tocno (decimale: 0 i 2)\n"
        "Z3: netocno (decimale: 0 i 2), program: 0.0000000000 + -31.8309898376i, izgleda kao: kapacitet s "
        "pozitivnim predznakom\n"
        "Z23" + follows + "0 i 2), program: 0.0000000000 + 7.8284611702i\n"
        "Zekv" + follows + "0 i 2), program: 10.0000000000 + 7.8284611702i\n"
        "I" + follows + "2), program: 13.6404666901 + -10.6783866882i\n"
        "Prva pogreska: Z3\n";
    run_result r = provjera({"--mreza", rlc.path}, results);
    EXPECT_TRUE(same_text(as_written("Unesi R1 (ohm) Unesi L2 (H) Unesi C3 (F) \n" + verdicts), r.out));
    EXPECT_EQ(0, r.status);
}

// The reactances' three slips, each as a student makes it.
TEST(Provjera, MrezaReactanceSlipsAreNamed)
{
    temporary_file lc("mreza: L1 + C2\nf: 50\n");
    const struct {
        const char* line;
        const char* slip;
    } rows[] = {
        // f L = 50 * 0.02 = 1, where 2 pi f L = 6.28.
        {"Z1 0 1.00", "bez 2 pi"},
        // -1 / (f C) = -1 / (50 * 0.0001) = -200, where -31.83 is right.
        {"Z2 0 -200.00", "bez 2 pi"},
        // -2 pi f C = -0.0314159...
        {"Z2 0 -0.0314", "omega C umjesto 1/(omega C)"},
        {"Z2 0 31.83", "kapacitet s pozitivnim predznakom"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        run_result r = provjera({"--mreza", lc.path}, std::string("20m 100u\n") + row.line + "\n");
        EXPECT_NE(std::string::npos, r.out.find(as_written(std::string("izgleda kao: ") + row.slip + "\n"))) << r.out;
        EXPECT_EQ(0, r.status);
    }
}

TEST(Provjera, MrezaUnreadableLinesAndTheCommandLine)
{
    temporary_file rlc("mreza: R1 + L2 || C3\nf: 50\n");
    const struct {
        const char* line;
        const char* message;
    } lines[] = {
        {"I9 1 1", "Greska: ne razumijem \"I9 1 1\": nepoznato ime u ovoj mrezi (npr. Zekv, I, I1, I1_ef, I1_pol, "
                   "cos_fi)\n"},
        {"Zekv 1", "Greska: ne razumijem \"Zekv 1\": Zekv ima dva broja\n"},
        {"I_ef 1 2", "Greska: ne razumijem \"I_ef 1 2\": I_ef ima jedan broj\n"},
    };
    for (const auto& row : lines) {
        SCOPED_TRACE(row.line);
        run_result r = provjera({"--mreza", rlc.path}, std::string("10 20m 100u\n") + row.line + "\n");
        EXPECT_EQ(as_written(row.message), r.err);
        EXPECT_EQ(1, r.status);
    }
    // A result given twice: the later value stands, a correction.
    run_result corrected = provjera({"--mreza", rlc.path}, "10 20m 100u\nZ2 0 1\nZ2 0 6.28\n");
    EXPECT_NE(std::string::npos, corrected.out.find(as_written("\nZ2: tocno (decimale: 0 i 2)\nNema pogreske\n")));
    // A value of the elements that is none: acnet-mreza's message.
    run_result value = provjera({"--mreza", rlc.path}, "10 20x 100u\n");
    EXPECT_EQ(as_written("Greska: unos za L2 \"20x\" ima nepoznat predmetak (poznati su p n u m k M)\n"), value.err);
    EXPECT_EQ(1, value.status);

    const struct {
        std::vector<std::string> args;
        int status;
        std::string out_starts, err;
    } commands[] = {
        {{"--help"}, 0, "Upotreba: acnet-provjera [--mreza OPIS]\n", ""},
        {{"--version"}, 0, std::string("acnet-provjera (acnet) ") + ACNET_VERSION + "\n", ""},
        {{"--mreza"}, 2, "", "acnet-provjera: opcija '--mreza' treba vrijednost\nPokusajte 'acnet-provjera --help'.\n"},
        {{"--boja"}, 2, "", "acnet-provjera: nepoznata ili nejasna opcija '--boja'\n"
                            "Pokusajte 'acnet-provjera --help'.\n"},
        {{"x"}, 2, "", "acnet-provjera: suvisan argument 'x'\nPokusajte 'acnet-provjera --help'.\n"},
        {{"--mreza", "/nonexistent/m.txt"}, 1, "", "Greska: datoteka \"/nonexistent/m.txt\" se ne moze otvoriti\n"},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.args[0]);
        run_result r = provjera(c.args, "");
        EXPECT_EQ(c.status, r.status);
        EXPECT_EQ(as_written(c.out_starts), r.out.substr(0, as_written(c.out_starts).size()));
        EXPECT_EQ(as_written(c.err), r.err);
    }
}

// Another build writes the same verdicts on any network.
TEST(Provjera, MrezaSameOutputAsAnotherBuild)
{
    const char* other = std::getenv("ACNET_PROVJERA_COMPARE_WITH");
    if (other == nullptr || *other == '\0')
        GTEST_SKIP() << "set ACNET_PROVJERA_COMPARE_WITH to the program to compare with";
    temporary_file network("mreza: R1 + (L2 || (C3 + Z4)) + Z5 || Z6\nf: 50\nizvor: 230 < -15\n");
    const std::string input =
        "4,7k 20m 100u 10 5 3 -4 1 1\nZ2 0 6.28\nZ3 0 31.83\nZ34 10 -26.83\nZ56 2.1 -0.4\nZekv 4705 6.9\n"
        "I 0.0473 -0.0125\nI2 0.05 -0.01\nI34 0 0\nI_ef 0.0489\nU2 0.07 0.3\nP2 0\nP 10.9\nQ 1.9\nS 11.07\n"
        "cos_fi 0.98\nZ34_pol 28.6 -69.6\nI_pol 0.0489 -29.8\nU2_pol 0.31 76\n";
    // A network with nodes: Cramer's rule, a converted source, Thevenin's
    // slips and a share, with a capacitor at 50 Hz.
    temporary_file nodes("E1: 4 0 10 < 30\nR5: 4 1 2\nC2: 1 0 1m\nR3: 1 2 2\nJ6: 0 2 1 < -45\nL4: 2 0 10m\n"
                         "f: 50\nthevenin: R3\n");
    const std::string node_input =
        "Z2 0 -3.18\nY1_1 0.75 0.31\nY2_1 -0.5 0\nIc1 4.33 2.5\ndet 0.5 -1.3\ndet1 4.5 1\nV1 5 -1\n"
        "V4 -8.66 -5\nI3 0.9 0.2\nI3_ef 0.92\nP3 1.7\nZ_th 4 -1\nI_N 1 1\nI3_E1 1 1\nV1_pol 5.1 -11\n";
    const struct {
        const temporary_file& description;
        const std::string& input;
    } runs[] = {{network, input}, {nodes, node_input}};
    for (const auto& run : runs) {
        run_result expected = run_program({other, "--mreza", run.description.path}, run.input);
        run_result actual = provjera({"--mreza", run.description.path}, run.input);
        ASSERT_FALSE(expected.out.empty());
        EXPECT_TRUE(same_text(as_written(expected.out), actual.out));
        EXPECT_EQ(expected.status, actual.status);
    }
}

}  // namespace
