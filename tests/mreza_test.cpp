// acnet-mreza as a student or a teacher runs it: a description in, the
// report, the CSV row or the drawing out; bad input refused with its place;
// the dialogue at a terminal. The expected reports are the exercise's
// worked input B (its values from the worked examples of acnet and
// acnet-fazori) and a resistor network worked out by hand; the exact
// reference checks every digit on random networks
// (tests/reference/check_mreza.py).

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

#include "run_program.h"
#include "temporary_file.h"
#include "terminal_run.h"

namespace {

run_result mreza(const std::vector<std::string>& args, const std::string& input = "",
                 stdout_goes output = stdout_goes::pipe)
{
    std::vector<std::string> command = mreza_command();
    command.insert(command.end(), args.begin(), args.end());
    return run_program(command, input, stderr_goes::apart, 60, output);
}

const std::string exercise_B =
    "# the exercise, worked input B\n"
    "mreza: Z1 + Z4 || (Z5 + Z2 || Z3)\n"
    "Z1: 5 5\nZ2: 10 -20\nZ3: 8 6\nZ4: 15 0\nZ5: 3 4\n";

// The values of acnet's and acnet-fazori's worked report B: the same
// formulas but two, which give the same digits here (doc/mreza.md), and
// the elements' powers, I^2 R and I^2 X here, from the exact reference:
// Z4, a resistor, takes 0 var where acnet-fazori prints -0.0000057942, and
// Q3 and P5 move in their eighth digit. The branch Z5 + Z23 carries I5,
// and the source's current is I1.
const std::string report_B =
    "Mreza: Z1 + (Z4 || (Z5 + (Z2 || Z3)))\n"
    "Izvor U je 220.0000000000 +   0.0000000000i\n"
    "\n"
    "Impedancije elemenata\n"
    "Z1 je   5.0000000000 +   5.0000000000i\n"
    "Z2 je  10.0000000000 + -20.0000000000i\n"
    "Z3 je   8.0000000000 +   6.0000000000i\n"
    "Z4 je  15.0000000000 +   0.0000000000i\n"
    "Z5 je   3.0000000000 +   4.0000000000i\n"
    "\n"
    "Koraci\n"
    "Z23 = Z2 || Z3 =   9.6153850555 +   1.9230768681i\n"
    "Z235 = Z5 + Z23 =  12.6153850555 +   5.9230766296i\n"
    "Z2345 = Z4 || Z235 =   7.2107038498 +   1.6706844568i\n"
    "Zekv = Z1 + Z2345 =  12.2107038498 +   6.6706843376i\n"
    "\n"
    "Struje\n"
    "Struja I je  13.8758487701 +  -7.5803499222i\n"
    "Struja I1 je  13.8758487701 +  -7.5803499222i\n"
    "Struja I4 je   7.5146007538 +  -2.0984995365i\n"
    "Struja I235 je   6.3612480164 +  -5.4818501472i\n"
    "Struja I5 je   6.3612480164 +  -5.4818501472i\n"
    "Struja I2 je   3.0532343388 +   2.0587761402i\n"
    "Struja I3 je   3.3080136776 +  -7.5406260490i\n"
    "\n"
    "Efektivne vrijednosti struja\n"
    "Struja I efektivno je  15.8114166260\n"
    "Struja I1 efektivno je  15.8114166260\n"
    "Struja I4 efektivno je   7.8021101952\n"
    "Struja I235 efektivno je   8.3973903656\n"
    "Struja I5 efektivno je   8.3973903656\n"
    "Struja I2 efektivno je   3.6824989319\n"
    "Struja I3 efektivno je   8.2343177795\n"
    "\n"
    "Naponi na elementima\n"
    "Napon U1 je 107.2809906006 +  31.4774932861i\n"
    "Napon U2 je  71.7078628540 + -40.4769248962i\n"
    "Napon U3 je  71.7078628540 + -40.4769248962i\n"
    "Napon U4 je 112.7190093994 + -31.4774932861i\n"
    "Napon U5 je  41.0111465454 +   8.9994411469i\n"
    "\n"
    "Snage (P + Qi)\n"
    "Snaga na Z1 je 1250.0043945312 + 1250.0043945312i\n"
    "Snaga na Z2 je 135.6079864502 + -271.2159729004i\n"
    "Snaga na Z3 je 542.4319458008 + 406.8239746094i\n"
    "Snaga na Z4 je 913.0938720703 +   0.0000000000i\n"
    "Snaga na Z5 je 211.5484771729 + 282.0646362305i\n"
    "Snaga izvora je 3052.6867675781 + 1667.6770019531i\n"
    "Prividna snaga izvora S je 3478.5117187500\n"
    "Faktor snage cos fi je   0.8775841594\n"
    "Zbroj djelatnih snaga je 3052.6867675781\n"
    "Zbroj jalovih snaga je 1667.6770019531\n"
    "\n"
    "Polarni oblik\n"
    "Z1 je   7.0710678101 pod kutem  45.0000000000 stupnjeva\n"
    "Z2 je  22.3606796265 pod kutem -63.4349479675 stupnjeva\n"
    "Z3 je  10.0000000000 pod kutem  36.8698959351 stupnjeva\n"
    "Z4 je  15.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Z5 je   5.0000000000 pod kutem  53.1301040649 stupnjeva\n"
    "Z23 je   9.8058071136 pod kutem  11.3099317551 stupnjeva\n"
    "Z235 je  13.9366703033 pod kutem  25.1506252289 stupnjeva\n"
    "Z2345 je   7.4017186165 pod kutem  13.0449705124 stupnjeva\n"
    "Zekv je  13.9139976501 pod kutem  28.6476955414 stupnjeva\n"
    "Struja I je  15.8114166260 pod kutem -28.6476955414 stupnjeva\n"
    "Struja I1 je  15.8114166260 pod kutem -28.6476955414 stupnjeva\n"
    "Struja I4 je   7.8021101952 pod kutem -15.6027250290 stupnjeva\n"
    "Struja I235 je   8.3973903656 pod kutem -40.7533493042 stupnjeva\n"
    "Struja I5 je   8.3973903656 pod kutem -40.7533493042 stupnjeva\n"
    "Struja I2 je   3.6824989319 pod kutem  33.9915313721 stupnjeva\n"
    "Struja I3 je   8.2343177795 pod kutem -66.3133163452 stupnjeva\n"
    "Napon U1 je 111.8035964966 pod kutem  16.3523044586 stupnjeva\n"
    "Napon U2 je  82.3431777954 pod kutem -29.4434165955 stupnjeva\n"
    "Napon U3 je  82.3431777954 pod kutem -29.4434165955 stupnjeva\n"
    "Napon U4 je 117.0316543579 pod kutem -15.6027259827 stupnjeva\n"
    "Napon U5 je  41.9869499207 pod kutem  12.3767509460 stupnjeva\n";

// Resistors 10, 20 and 30 ohms, the source 220 at 90 degrees (+0 + 220i),
// by hand: Z23 = 600 / 50 = 12, Zekv = 22, I = 220i / 22 = 10i; the pair
// splits it 30 : 20, so I2 = 6i and I3 = 4i; U1 = 100i, U2 = U3 = 120i;
// P1 = 1000, P2 = 720, P3 = 480, P = 2200. Every value is exact; each zero
// is +0 (the products with a positive zero, and x - x, give +0), and each
// current and voltage stands at 90 degrees.
const std::string resistors =
    "mreza: R1 + R2 || R3\nR1: 10\nR2: 20\nR3: 30\nizvor: 220 < 90\n";

const std::string report_resistors =
    "Mreza: R1 + (R2 || R3)\n"
    "Izvor U je   0.0000000000 + 220.0000000000i\n"
    "\n"
    "Impedancije elemenata\n"
    "Z1 (R1) je  10.0000000000 +   0.0000000000i\n"
    "Z2 (R2) je  20.0000000000 +   0.0000000000i\n"
    "Z3 (R3) je  30.0000000000 +   0.0000000000i\n"
    "\n"
    "Koraci\n"
    "Z23 = Z2 || Z3 =  12.0000000000 +   0.0000000000i\n"
    "Zekv = Z1 + Z23 =  22.0000000000 +   0.0000000000i\n"
    "\n"
    "Struje\n"
    "Struja I je   0.0000000000 +  10.0000000000i\n"
    "Struja I1 je   0.0000000000 +  10.0000000000i\n"
    "Struja I2 je   0.0000000000 +   6.0000000000i\n"
    "Struja I3 je   0.0000000000 +   4.0000000000i\n"
    "\n"
    "Efektivne vrijednosti struja\n"
    "Struja I efektivno je  10.0000000000\n"
    "Struja I1 efektivno je  10.0000000000\n"
    "Struja I2 efektivno je   6.0000000000\n"
    "Struja I3 efektivno je   4.0000000000\n"
    "\n"
    "Naponi na elementima\n"
    "Napon U1 je   0.0000000000 + 100.0000000000i\n"
    "Napon U2 je   0.0000000000 + 120.0000000000i\n"
    "Napon U3 je   0.0000000000 + 120.0000000000i\n"
    "\n"
    "Snage (P + Qi)\n"
    "Snaga na Z1 je 1000.0000000000 +   0.0000000000i\n"
    "Snaga na Z2 je 720.0000000000 +   0.0000000000i\n"
    "Snaga na Z3 je 480.0000000000 +   0.0000000000i\n"
    "Snaga izvora je 2200.0000000000 +   0.0000000000i\n"
    "Prividna snaga izvora S je 2200.0000000000\n"
    "Faktor snage cos fi je   1.0000000000\n"
    "Zbroj djelatnih snaga je 2200.0000000000\n"
    "Zbroj jalovih snaga je   0.0000000000\n"
    "\n"
    "Polarni oblik\n"
    "Z1 je  10.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Z2 je  20.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Z3 je  30.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Z23 je  12.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Zekv je  22.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Struja I je  10.0000000000 pod kutem  90.0000000000 stupnjeva\n"
    "Struja I1 je  10.0000000000 pod kutem  90.0000000000 stupnjeva\n"
    "Struja I2 je   6.0000000000 pod kutem  90.0000000000 stupnjeva\n"
    "Struja I3 je   4.0000000000 pod kutem  90.0000000000 stupnjeva\n"
    "Napon U1 je 100.0000000000 pod kutem  90.0000000000 stupnjeva\n"
    "Napon U2 je 120.0000000000 pod kutem  90.0000000000 stupnjeva\n"
    "Napon U3 je 120.0000000000 pod kutem  90.0000000000 stupnjeva\n";

// An element's power is I^2 R and I^2 X: R1 + L2 || C3 at 50 Hz, where
// U conj(I) with U stored first gave C3 -0.0000054557 W. The coil and the
// capacitor take exactly 0 W, the resistor exactly 0 var, so P_sum is P1
// and Q_sum is Q2 + Q3 alone.
TEST(Mreza, AnElementsPowerWithoutRoundingResidue)
{
    const run_result r = mreza({}, "mreza: R1 + L2 || C3\nR1: 10\nL2: 20m\nC3: 100u\nf: 50\n");
    ASSERT_EQ(0, r.status);
    // The line that begins with prefix, without it.
    auto line = [&](const std::string& prefix) {
        const std::size_t at = r.out.find("\n" + prefix);
        if (at == std::string::npos)
            return std::string("(no line)");
        const std::size_t start = at + 1 + prefix.size();
        return r.out.substr(start, r.out.find_first_of("\r\n", start) - start);
    };
    const std::string P1 = line("Snaga na Z1 je ");
    EXPECT_EQ(" + " + std::string("  0.0000000000i"), P1.substr(P1.find(" + ")));
    EXPECT_EQ("  0.0000000000 + ", line("Snaga na Z2 je ").substr(0, 17));
    EXPECT_EQ("  0.0000000000 + ", line("Snaga na Z3 je ").substr(0, 17));
    EXPECT_EQ(P1.substr(0, P1.find(" + ")), line("Zbroj djelatnih snaga je "));
}

TEST(Mreza, WorkedReportsFromAFileAndFromAPipe)
{
    const struct {
        const char* name;
        std::string description, report;
    } rows[] = {
        {"the exercise, worked input B", exercise_B, report_B},
        {"resistors and a source at 90 degrees, by hand", resistors, report_resistors},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        run_result piped = mreza({}, row.description);
        EXPECT_TRUE(same_text(as_written(row.report), piped.out));
        EXPECT_EQ("", piped.err);
        EXPECT_EQ(0, piped.status);
        run_result dash = mreza({"-"}, row.description);
        EXPECT_EQ(piped.out, dash.out);
        EXPECT_EQ(0, dash.status);
    }
    // A path: the same report.
    temporary_file file(resistors);
    run_result from_file = mreza({file.path});
    EXPECT_TRUE(same_text(as_written(report_resistors), from_file.out));
    EXPECT_EQ(0, from_file.status);
}

TEST(Mreza, CsvIsOneRowUnderTheNames)
{
    run_result r = mreza({"--format", "csv"}, resistors);
    EXPECT_EQ(0, r.status);
    const std::string header =
        "Z1re,Z1im,Z2re,Z2im,Z3re,Z3im,Z23re,Z23im,Zekvre,Zekvim,Ire,Iim,I1re,I1im,I2re,I2im,I3re,I3im,"
        "I_ef,I1_ef,I2_ef,I3_ef,U1re,U1im,U2re,U2im,U3re,U3im,P1,Q1,P2,Q2,P3,Q3,P,Q,S,cos_fi,P_sum,Q_sum,"
        "Z1_mod,Z1_kut,Z2_mod,Z2_kut,Z3_mod,Z3_kut,Z23_mod,Z23_kut,Zekv_mod,Zekv_kut,"
        "I_mod,I_kut,I1_mod,I1_kut,I2_mod,I2_kut,I3_mod,I3_kut,U1_mod,U1_kut,U2_mod,U2_kut,U3_mod,U3_kut\n";
    const std::string row =
        "10.0000000000,0.0000000000,20.0000000000,0.0000000000,30.0000000000,0.0000000000,"
        "12.0000000000,0.0000000000,22.0000000000,0.0000000000,"
        "0.0000000000,10.0000000000,0.0000000000,10.0000000000,0.0000000000,6.0000000000,0.0000000000,4.0000000000,"
        "10.0000000000,10.0000000000,6.0000000000,4.0000000000,"
        "0.0000000000,100.0000000000,0.0000000000,120.0000000000,0.0000000000,120.0000000000,"
        "1000.0000000000,0.0000000000,720.0000000000,0.0000000000,480.0000000000,0.0000000000,"
        "2200.0000000000,0.0000000000,2200.0000000000,1.0000000000,2200.0000000000,0.0000000000,"
        "10.0000000000,0.0000000000,20.0000000000,0.0000000000,30.0000000000,0.0000000000,"
        "12.0000000000,0.0000000000,22.0000000000,0.0000000000,"
        "10.0000000000,90.0000000000,10.0000000000,90.0000000000,6.0000000000,90.0000000000,"
        "4.0000000000,90.0000000000,100.0000000000,90.0000000000,120.0000000000,90.0000000000,"
        "120.0000000000,90.0000000000\n";
    EXPECT_TRUE(same_text(as_written(header + row), r.out));
}

// The balance adds the elements' powers in the order of their numbers, not
// of the line: P1 = 220^2 1e25 and P3 = -P1 exactly, P2 = 48400, 83 bits
// below them. (P1 + P2) + P3 loses P2 in the 64 bits of the extended format
// and gives 0; the line's order, (P1 + P3) + P2, would give 48400, as the
// source's own P does.
TEST(Mreza, TheBalanceAddsThePowersByNumber)
{
    run_result r = mreza({}, "mreza: Z1 + Z3 + Z2\nZ1: 1e25 0\nZ2: 1 0\nZ3: -1e25 0\n");
    EXPECT_EQ(0, r.status);
    EXPECT_NE(std::string::npos, r.out.find(as_written("Snaga izvora je 48400.0000000000 +   0.0000000000i\n")));
    EXPECT_NE(std::string::npos, r.out.find(as_written("Zbroj djelatnih snaga je   0.0000000000\n")));
}

TEST(Mreza, BadDescriptionsGetTheirMessageAndNoReport)
{
    const struct {
        const char* name;
        std::string input;
        std::string message;
    } rows[] = {
        {"empty input", "", "Greska: nedostaje redak 'mreza: ...', npr. 'mreza: R1 + L2 || C3'\n"},
        {"a wrong bracket, shown where it is", "mreza: R1 + (L2 || C3\nR1: 1\nL2: 1\nC3: 1\nf: 50\n",
         "Greska: redak 1, stupac 22: ocekujem ')' (zagrada iz stupca 13 nije zatvorena)\n"
         "  mreza: R1 + (L2 || C3\n                       ^\n"},
        {"a missing value", "mreza: Z1 + Z2\nZ1: 1 1\n", "Greska: nedostaje vrijednost za Z2\n"},
        {"a missing f", "mreza: C1\nC1: 1u\n", "Greska: nedostaje f (mreza ima L ili C)\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        run_result r = mreza({}, row.input);
        EXPECT_EQ("", r.out);
        EXPECT_EQ(as_written(row.message), r.err);
        EXPECT_EQ(1, r.status);
    }
    run_result missing = mreza({"/nonexistent/opis.txt"});
    EXPECT_EQ(as_written("Greska: datoteka \"/nonexistent/opis.txt\" se ne moze otvoriti\n"), missing.err);
    EXPECT_EQ(1, missing.status);
}

// Thousands of nested parentheses within the length limit: read, never a
// crash; past it, refused.
TEST(Mreza, DeepParenthesesAreReadOrRefusedNeverACrash)
{
    const std::string deep = "mreza: " + std::string(4990, '(') + "R1 || R2" + std::string(4990, ')') +
                             "\nR1: 10\nR2: 10\n";
    run_result r = mreza({"--format", "csv"}, deep);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_NE(std::string::npos, r.out.find("\n10.0000000000,0.0000000000,10.0000000000,0.0000000000,5.0000000000,"));
    const std::string too_deep = "mreza: " + std::string(20000, '(') + "R1\nR1: 1\n";
    run_result refused = mreza({}, too_deep);
    EXPECT_EQ(1, refused.status);
    EXPECT_EQ(as_written("Greska: redak 1: mreza je dulja od 10000 znakova\n"), refused.err);
    EXPECT_EQ(0, refused.signal);
}

TEST(Mreza, ResonanceWarnsNamingTheStepAndPrintsNan)
{
    run_result r = mreza({}, "mreza: Z1 + Z2 || Z3\nZ1: 1 0\nZ2: 1 1\nZ3: -1 -1\n");
    EXPECT_EQ(0, r.status);
    EXPECT_EQ(as_written("Upozorenje: Z23 = Z2 || Z3 je u rezonanciji (zbroj grana je 0.0000000000 + "
                         "0.0000000000i), vrijednosti su nan ili inf\n"),
              r.err);
    EXPECT_NE(std::string::npos, r.out.find(as_written("Z23 = Z2 || Z3 =            nan +            nan")));
    EXPECT_NE(std::string::npos, r.out.find(as_written("Struja I efektivno je            nan\n")));
}

TEST(Mreza, CommandLine)
{
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string out_starts, err;
    } rows[] = {
        {"help", {"--help"}, 0, "Upotreba: acnet-mreza [OPCIJA]... [DATOTEKA]\n", ""},
        {"version", {"--version"}, 0, std::string("acnet-mreza (acnet) ") + ACNET_VERSION + "\n", ""},
        {"a unique prefix", {"--vers"}, 0, "acnet-mreza (acnet) ", ""},
        {"an unknown option", {"--boja"}, 2, "",
         "acnet-mreza: nepoznata ili nejasna opcija '--boja'\nPokusajte 'acnet-mreza --help'.\n"},
        {"an unknown format", {"--format=xml"}, 2, "",
         "acnet-mreza: nepoznat format \"xml\" (tekst ili csv)\nPokusajte 'acnet-mreza --help'.\n"},
        {"a value missing", {"--svg"}, 2, "",
         "acnet-mreza: opcija '--svg' treba vrijednost\nPokusajte 'acnet-mreza --help'.\n"},
        {"two files", {"a", "b"}, 2, "",
         "acnet-mreza: najvise jedna datoteka s opisom mreze\nPokusajte 'acnet-mreza --help'.\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        run_result r = mreza(row.args);
        EXPECT_EQ(row.status, r.status);
        EXPECT_EQ(as_written(row.out_starts), r.out.substr(0, as_written(row.out_starts).size()));
        EXPECT_EQ(as_written(row.err), r.err);
    }
}

TEST(Mreza, DrawingToAFileBesideTheReportOrAloneToStandardOutput)
{
    run_result alone = mreza({"--svg", "-"}, exercise_B);
    EXPECT_EQ(0, alone.status);
    EXPECT_EQ(0u, alone.out.find("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    for (const char* name : {"Z1", "Z2", "Z3", "Z4", "Z5"})
        EXPECT_NE(std::string::npos, alone.out.find(std::string("data-element=\"") + name + "\"")) << name;
    EXPECT_EQ(std::string::npos, alone.out.find("Struja"));

    char dir[] = "/tmp/acnet-mreza-svgXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    const std::string path = std::string(dir) + "/mreza.svg";
    run_result beside = mreza({"--svg=" + path}, exercise_B);
    EXPECT_EQ(0, beside.status);
    EXPECT_TRUE(same_text(as_written(report_B), beside.out));
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    EXPECT_EQ(alone.out, as_written(content.str()));
    std::remove(path.c_str());

    // A folder that does not exist: a message and status 1, the report
    // still written.
    run_result unwritable = mreza({"--svg", std::string(dir) + "/no/such/mreza.svg"}, exercise_B);
    EXPECT_EQ(1, unwritable.status);
    EXPECT_NE(std::string::npos, unwritable.err.find("se ne moze zapisati"));
    rmdir(dir);
}

// What the page asks: the line apart from its values, its messages
// counted in its own text; the values it needs; its drawing before every
// value is there; the phasor diagram's arrows. The resistor network's
// values are the hand-worked ones above.
TEST(Mreza, TheLineApartAndWhatAFormNeeds)
{
    const std::string values = "R1: 10\nR2: 20\nR3: 30\nizvor: 220 < 90\n";
    run_result apart = mreza({"--mreza", "R1 + R2 || R3"}, values);
    EXPECT_EQ(0, apart.status) << apart.err;
    EXPECT_TRUE(same_text(as_written(report_resistors), apart.out));

    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string out, err;
    } rows[] = {
        {"a bracket left open, counted in the line itself", {"--mreza", "R1 + (L2 || C3", "--polja"}, "", 1, "",
         "Greska: stupac 15: ocekujem ')' (zagrada iz stupca 6 nije zatvorena)\n"
         "  R1 + (L2 || C3\n                ^\n"},
        {"the line twice", {"--mreza", "R1"}, "mreza: R1\nR1: 1\n", 1, "",
         "Greska: redak 1: mreza je vec zadana opcijom --mreza\n"},
        {"every kind's fields, in the order written, f for the L and the C",
         {"--mreza", "Z1 + R12 || (L3 + C4)", "--polja"}, "", 0,
         "Z1re\tZ1 - realni dio\nZ1im\tZ1 - imaginarni dio\nR12\tR12 (ohm)\nL3\tL3 (H)\nC4\tC4 (F)\n"
         "f\tf (Hz)\nU\tU (V)\nU_kut\tU - kut (stupnjevi)\n",
         ""},
        {"no f without an L or a C", {"--mreza", "R2 || Z1", "--polja"}, "", 0,
         "R2\tR2 (ohm)\nZ1re\tZ1 - realni dio\nZ1im\tZ1 - imaginarni dio\nU\tU (V)\nU_kut\tU - kut (stupnjevi)\n",
         ""},
        // I = 10i splits 30 : 20 at the pair; U1 = 100i, U2 = U3 = 120i on
        // top of it, U3 from the pair's start again.
        {"the arrows tip to tail", {"--mreza", "R1 + R2 || R3", "--fazori", "-"}, values, 0,
         "struje I puna 0 0 0 10\n"
         "struje I2 puna 0 0 0 6\n"
         "struje I3 puna 0 6 0 10\n"
         "naponi U puna 0 0 0 220\n"
         "naponi U1 puna 0 0 0 100\n"
         "naponi U2 puna 0 100 0 220\n"
         "naponi U3 isprekidana 0 100 0 220\n",
         ""},
        {"the arrows need every value", {"--mreza", "R1 + R2", "--fazori", "-"}, "R1: 1\n", 1, "",
         "Greska: nedostaje vrijednost za R2\n"},
        {"a value the form got wrong, its line named", {"--mreza", "R1 + L2", "--nacrt"}, "R1: 1\nL2: -1\n", 1,
         "", "Greska: redak 2, stupac 5: L2 mora biti veci od 0\n  L2: -1\n      ^\n"},
        {"one output at a time", {"--mreza", "R1", "--nacrt", "--polja"}, "", 2, "",
         "acnet-mreza: --nacrt, --polja, --svg -, --fazori - i --spice - ne idu zajedno\n"
         "Pokusajte 'acnet-mreza --help'.\n"},
        {"two outputs on standard output", {"--svg", "-", "--fazori", "-"}, "", 2, "",
         "acnet-mreza: --nacrt, --polja, --svg -, --fazori - i --spice - ne idu zajedno\n"
         "Pokusajte 'acnet-mreza --help'.\n"},
        {"the netlist and a file beside it on standard output", {"--spice", "-", "--svg", "nacrt.svg"}, "", 2, "",
         "acnet-mreza: --nacrt, --polja, --svg -, --fazori - i --spice - ne idu zajedno\n"
         "Pokusajte 'acnet-mreza --help'.\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        run_result r = mreza(row.args, row.input);
        EXPECT_EQ(row.status, r.status);
        EXPECT_EQ(as_written(row.out), r.out);
        EXPECT_EQ(as_written(row.err), r.err);
    }

    // The drawing while a value is missing: every element's box, the value
    // only of the one given.
    run_result sketch = mreza({"--mreza", "R1 + L2 || C3", "--nacrt"}, "R1: 10\n");
    EXPECT_EQ(0, sketch.status) << sketch.err;
    for (const char* name : {"R1", "L2", "C3"})
        EXPECT_NE(std::string::npos, sketch.out.find(std::string("data-element=\"") + name + "\"")) << name;
    EXPECT_NE(std::string::npos, sketch.out.find(">10 ohm<"));
    EXPECT_EQ(std::string::npos, sketch.out.find(" H<"));
    // The report with the drawing and the arrows beside it, in one run.
    char dir[] = "/tmp/acnet-mreza-pageXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    const std::string svg = std::string(dir) + "/nacrt.svg", arrows = std::string(dir) + "/fazori.txt";
    run_result all = mreza({"--mreza", "R1 + R2 || R3", "--svg", svg, "--fazori", arrows}, values);
    EXPECT_EQ(0, all.status) << all.err;
    EXPECT_TRUE(same_text(as_written(report_resistors), all.out));
    std::ifstream file(arrows, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    EXPECT_EQ(mreza({"--mreza", "R1 + R2 || R3", "--fazori", "-"}, values).out, as_written(content.str()));
    EXPECT_EQ(mreza({"--mreza", "R1 + R2 || R3", "--svg", "-"}, values).status, 0);
    std::remove(svg.c_str());
    std::remove(arrows.c_str());
    rmdir(dir);
    // --svg - still wants them all.
    EXPECT_EQ(1, mreza({"--mreza", "R1 + L2 || C3", "--svg", "-"}, "R1: 10\n").status);
}

// Standard output that cannot be written, full or closed: a report that
// never arrived must not pass for one.
TEST(Mreza, FullStandardOutputIsAFailure)
{
    run_result r = mreza({}, exercise_B, stdout_goes::full_device);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(as_written("Greska: ispis nije uspio\n"), r.err);
}

TEST(Mreza, ClosedStandardOutputIsAFailure)
{
    run_result r = mreza({"--format", "csv"}, exercise_B, stdout_goes::closed);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(as_written("Greska: ispis nije uspio\n"), r.err);
}

// Another build (the software extended arithmetic, another platform)
// writes the same bytes: reports, CSV rows and drawings.
TEST(Mreza, SameOutputAsAnotherBuild)
{
    const char* other = std::getenv("ACNET_MREZA_COMPARE_WITH");
    if (other == nullptr || *other == '\0')
        GTEST_SKIP() << "set ACNET_MREZA_COMPARE_WITH to the program to compare with";
    const std::vector<std::string> descriptions = {
        exercise_B,
        resistors,
        "mreza: R1 + L2 + C3\nR1: 10\nL2: 20m\nC3: 100u\nf: 50\n",
        "mreza: R1 + (L2 || (C3 + R4)) + (Z5 || Z6 || Z7) + (R8 + L9) || C10\nR1: 4,7k\nL2: 20m\nC3: 100u\n"
        "R4: 10\nZ5: 3 -4\nZ6: 10 < 30\nZ7: 5 5\nR8: 1\nL9: 1m\nC10: 2,2n\nf: 50\nizvor: 230 < -15\n",
        "mreza: Z12 || Z3 + Z45\nZ12: 1e-30 < 720.5\nZ3: 7,5 < -123.4\nZ45: 1e30 < 1e30\nizvor: 1 < 1e-30\n",
        "mreza: Z1 + Z2 || Z3\nZ1: 1 0\nZ2: 1 1\nZ3: -1 -1\n",
    };
    for (const std::string& d : descriptions) {
        for (const std::vector<std::string>& options :
             {std::vector<std::string>{}, {"--format", "csv"}, {"--svg", "-"}, {"--spice", "-"}, {"--fazori", "-"}}) {
            std::vector<std::string> command = {other};
            command.insert(command.end(), options.begin(), options.end());
            run_result expected = run_program(command, d);
            run_result actual = mreza(options, d);
            EXPECT_TRUE(same_text(as_written(expected.out), actual.out)) << d;
            EXPECT_EQ(as_written(expected.err), actual.err);
            EXPECT_EQ(expected.status, actual.status);
        }
    }
}

// At a terminal, with no file: which form, then the line and each
// element's value in the order written, re-asking a slip as acnet does;
// the report is worked input B's.
// With the line on the command line: at a terminal only the values are
// asked for, and a form's fields or drawing wait for nothing.
TEST(Terminal, MrezaWithTheLineGivenAsksOnlyForValues)
{
    std::vector<std::string> command = mreza_command();
    command.insert(command.end(), {"--mreza", "Z1 + Z4 || (Z5 + Z2 || Z3)"});
    terminal_run run(false, command);
    ASSERT_GE(run.child, 0);
    std::string expected = "Unesi Z1 - realni dio ";
    ASSERT_TRUE(screen_shows(run.screen, run.seen, expected));
    // Worked input B, in the order the elements appear.
    run.type("5 5\n15 0\n3 4\n10 -20\n8 6\n");
    expected += "Unesi Z1 - imaginarni dio Unesi Z4 - realni dio Unesi Z4 - imaginarni dio "
                "Unesi Z5 - realni dio Unesi Z5 - imaginarni dio Unesi Z2 - realni dio "
                "Unesi Z2 - imaginarni dio Unesi Z3 - realni dio Unesi Z3 - imaginarni dio " +
                with_crlf(report_B);
    EXPECT_TRUE(screen_shows(run.screen, run.seen, expected));
    EXPECT_EQ(0, run.status());

    command = mreza_command();
    command.insert(command.end(), {"--mreza", "R1 + R2 || R3", "--polja"});
    terminal_run fields(false, command);
    ASSERT_GE(fields.child, 0);
    EXPECT_TRUE(screen_shows(fields.screen, fields.seen,
                             with_crlf("R1\tR1 (ohm)\nR2\tR2 (ohm)\nR3\tR3 (ohm)\nU\tU (V)\n"
                                       "U_kut\tU - kut (stupnjevi)\n")));
    EXPECT_EQ(0, fields.status());
}

TEST(Terminal, MrezaAsksForTheLineAndEachValue)
{
    terminal_run run(false, mreza_command());
    ASSERT_GE(run.child, 0);
    const std::string kind_prompt = "Unesi vrstu mreze (1 = jedan redak, 2 = elementi s cvorovima) ";
    ASSERT_TRUE(screen_shows(run.screen, run.seen, kind_prompt));
    run.type("1\n");
    const std::string line_prompt = "Unesi mrezu (npr. R1 + L2 || C3) ";
    std::string expected = kind_prompt + line_prompt;
    ASSERT_TRUE(screen_shows(run.screen, run.seen, expected));
    run.type("Z1 + Z4 || (Z5 + Z2 || Z3\n");
    expected += with_crlf("Greska: stupac 26: ocekujem ')' (zagrada iz stupca 12 nije zatvorena)\n"
                          "  Z1 + Z4 || (Z5 + Z2 || Z3\n                           ^\n") +
                line_prompt;
    ASSERT_TRUE(screen_shows(run.screen, run.seen, expected));
    run.type("Z1 + Z4 || (Z5 + Z2 || Z3)\n");
    expected += "Unesi Z1 - realni dio ";
    ASSERT_TRUE(screen_shows(run.screen, run.seen, expected));
    // Z1 is read, Z1's imaginary part asked for at once and refused, the
    // rest of the line dropped, the same part asked for again.
    run.type("5 5O 15\n");
    expected += "Unesi Z1 - imaginarni dio " +
                with_crlf("Greska: unos za Z1 - imaginarni dio \"5O\" ima nepoznat predmetak (poznati su p n u "
                          "m k M)\n") +
                "Unesi Z1 - imaginarni dio ";
    ASSERT_TRUE(screen_shows(run.screen, run.seen, expected));
    // In the order the elements appear: Z1, Z4, Z5, Z2, Z3.
    run.type("5\n15 0\n3 4\n10 -20\n8 6\n");
    expected += "Unesi Z4 - realni dio Unesi Z4 - imaginarni dio Unesi Z5 - realni dio "
                "Unesi Z5 - imaginarni dio Unesi Z2 - realni dio Unesi Z2 - imaginarni dio "
                "Unesi Z3 - realni dio Unesi Z3 - imaginarni dio " +
                with_crlf(report_B);
    EXPECT_TRUE(screen_shows(run.screen, run.seen, expected));
    EXPECT_EQ(0, run.status());
}

}  // namespace
