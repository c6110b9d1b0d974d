// acnet-zadaci as a teacher runs it: tables in, answer keys out, bad rows
// reported without costing the others. The expected numbers are the
// worked examples' (the exercise's own inputs A and B), and roundings
// worked out by hand; the exact reference checks every value of every
// format on many more networks (tests/reference/check_zadaci.py).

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
#include "worked_examples.h"

namespace {

using namespace worked;

run_result zadaci(const std::vector<std::string>& args, const std::string& input = "",
                  stdout_goes output = stdout_goes::pipe, long file_size_limit = 0)
{
    std::vector<std::string> command = zadaci_command();
    command.insert(command.end(), args.begin(), args.end());
    return run_program(command, input, stderr_goes::apart, 60, output, file_size_limit);
}

// The numbers of a worked report in the order it prints them, without
// their padding: on each line, what follows its label.
std::vector<std::string> report_numbers(const std::string& report)
{
    std::vector<std::string> numbers;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        std::size_t at = line.find(" = "), skip = 3;
        if (at == std::string::npos) {
            at = line.find(" je ");
            skip = 4;
        }
        if (at == std::string::npos)
            continue;  // a section's title
        std::istringstream words(line.substr(at + skip));
        for (std::string word; words >> word;) {
            if (word == "+" || word == "pod" || word == "kutem" || word == "stupnjeva")
                continue;
            if (word.back() == 'i')
                word.pop_back();
            numbers.push_back(word);
        }
    }
    return numbers;
}

// The quantity columns' names, as the issue of the program names them: in
// the order of acnet-fazori's report.
std::string quantity_header()
{
    std::string header;
    for (const char* z : {"Z23", "Z235", "Z2345", "Zekv", "I1", "I2", "I4", "I5", "I3", "Iab"})
        header += std::string(",") + z + "re," + z + "im";
    for (const char* i : {"Iab", "I4", "I5", "I1", "I3", "I2"})
        header += std::string(",") + i + "_ef";
    for (const char* u : {"U1", "U2", "U3", "U4", "U5"})
        header += std::string(",") + u + "re," + u + "im";
    for (const char* p : {"Z1", "Z2", "Z3", "Z4", "Z5", "Z23", "Z235", "Z2345", "Zekv", "I1", "I2", "I3",
                          "I4", "I5", "Iab", "U1", "U2", "U3", "U4", "U5"})
        header += std::string(",") + p + "_mod," + p + "_kut";
    for (const char* k : {"1", "2", "3", "4", "5"})
        header += std::string(",P") + k + ",Q" + k;
    return header + ",P,Q,S,cos_fi,P_sum,Q_sum";
}

const std::string entries_header = "Z1re,Z1im,Z2re,Z2im,Z3re,Z3im,Z4re,Z4im,Z5re,Z5im";

// One output row: the carried cells, then the worked report's numbers.
std::string answer_row(const std::string& cells, const std::string& report, char separator = ',')
{
    std::string row = cells;
    for (const std::string& number : report_numbers(report))
        row += separator + number;
    if (separator == ';')
        for (char& c : row)
            if (c == '.')
                c = ',';
    return row + "\r\n";
}

// The worked inputs A, B and the zero sum, named, in the page's order.
const std::string table_ABN = "ime," + entries_header + "\n"
                              "A,10,0,10,0,10,0,10,0,10,0\n"
                              "B,5,5,10,-20,8,6,15,0,3,4\n"
                              "nula,10,0,1,1,-1,-1,10,0,10,0\n";

const std::string answers_ABN = "ime," + entries_header + quantity_header() + "\r\n" +
                                answer_row("A,10,0,10,0,10,0,10,0,10,0", report_A + phasor_report_A) +
                                answer_row("B,5,5,10,-20,8,6,15,0,3,4", report_B + phasor_report_B) +
                                answer_row("nula,10,0,1,1,-1,-1,10,0,10,0", report_nan + phasor_report_nan);

// Both dialects of a table give the same answers: ',' with a decimal
// point, or ';' with a decimal comma as a Croatian spreadsheet saves it,
// with its byte order mark and "\r\n"; quoted or not; the entries carried
// as typed, their decimal comma turned into a point.
TEST(Zadaci, WorkedInputsInEitherDialect)
{
    const struct {
        const char* name;
        std::string input;
        std::string out;
    } rows[] = {
        {"',' and '.'", table_ABN, answers_ABN},
        {"';' and ',', a byte order mark, CRLF, quoted cells, blank lines",
         "\xEF\xBB\xBF\"ime\";Z1re;Z1im;Z2re;Z2im;Z3re;Z3im;Z4re;Z4im;Z5re;Z5im\r\n"
         "A;10,0;0;10;0;10;0;10;0;10;0\r\n\r\n"
         "\"B\";5;5;10;-20;8;6;\"15\";0;3;4\r\n"
         "nula;10;0;1;1;-1;-1;10;0;10;0\r\n;;;;;;;;;;\r\n",
         "ime," + entries_header + quantity_header() + "\r\n" +
             answer_row("A,10.0,0,10,0,10,0,10,0,10,0", report_A + phasor_report_A) +
             answer_row("B,5,5,10,-20,8,6,15,0,3,4", report_B + phasor_report_B) +
             answer_row("nula,10,0,1,1,-1,-1,10,0,10,0", report_nan + phasor_report_nan)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        run_result r = zadaci({"-"}, row.input);
        EXPECT_TRUE(same_text(row.out, r.out));
        EXPECT_EQ("", r.err);
        EXPECT_EQ(0, r.status);
    }
}

// The spreadsheet's CSV: a byte order mark, ';', decimal commas, "\r\n".
TEST(Zadaci, SpreadsheetCsvOfTheWorkedInputs)
{
    std::string header = "ime;" + entries_header + quantity_header() + "\r\n";
    for (char& c : header)
        if (c == ',')
            c = ';';
    const std::string expected = "\xEF\xBB\xBF" + header +
                                 answer_row("A;10;0;10;0;10;0;10;0;10;0", report_A + phasor_report_A, ';') +
                                 answer_row("B;5;5;10;-20;8;6;15;0;3;4", report_B + phasor_report_B, ';') +
                                 answer_row("nula;10;0;1;1;-1;-1;10;0;10;0", report_nan + phasor_report_nan, ';');
    run_result r = zadaci({"--format", "excel", "-"}, table_ABN);
    EXPECT_TRUE(same_text(expected, r.out));
    EXPECT_EQ(0, r.status);
}

// The cell of the named column in a CSV row of the output.
std::string cell(const std::string& out, int row, const std::string& column)
{
    std::vector<std::vector<std::string>> table;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');)
            cells.push_back(field);
        table.push_back(cells);
    }
    for (std::size_t k = 0; k < table.at(0).size(); ++k)
        if (table[0][k] == column)
            return table.at(static_cast<std::size_t>(row)).at(k);
    return "(no column " + column + ")";
}

// --decimals D rounds each value's exact value once, ties to even, never
// the ten-decimal text again.
TEST(Zadaci, DecimalsRoundTheExactValueOnce)
{
    // Input A's values are exact, many of them ties: 13.75, 8.25, 137.5,
    // 82.5, 1890.625; I1.im is a negative zero.
    // Z1 = 7197779 / 2^20 and Z5 = 8491903 / 2^20 (written out exactly),
    // both real, so Z1_mod and Z5_mod are those values: 6.864336967468...
    // and 8.098509788513.... Their ten-decimal texts, 6.8643369675 and
    // 8.0985097885, end in a 5 that a second rounding would take for a
    // tie: 6.864336968 and 8.098509788, where the values round to
    // 6.864336967 and 8.098509789.
    const std::string input = "ime," + entries_header + "\n"
                              "A,10,0,10,0,10,0,10,0,10,0\n"
                              "C,6.86433696746826171875,0,10,-20,8,6,15,0,8.09850978851318359375,0\n";
    const struct {
        const char* decimals;
        int row;
        const char* column;
        const char* text;
    } rows[] = {
        {"1", 1, "I1re", "13.8"},  {"0", 1, "I1re", "14"},      {"2", 1, "I1im", "-0.00"},
        {"0", 1, "I1im", "-0"},    {"1", 1, "I4re", "8.2"},     {"1", 1, "I3re", "2.8"},
        {"0", 1, "U1re", "138"},   {"0", 1, "U4re", "82"},      {"2", 1, "P1", "1890.62"},
        {"1", 1, "P1", "1890.6"},  {"2", 1, "P4", "680.62"},    {"0", 1, "P5", "302"},
        {"10", 1, "P1", "1890.6250000000"},
        {"9", 2, "Z1_mod", "6.864336967"}, {"9", 2, "Z5_mod", "8.098509789"},
        {"10", 2, "Z1_mod", "6.8643369675"}, {"10", 2, "Z5_mod", "8.0985097885"},
        {"2", 2, "Z1_kut", "0.00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.column) + " at " + row.decimals + " decimals");
        run_result r = zadaci({"--decimals", row.decimals, "-"}, input);
        EXPECT_EQ(row.text, cell(r.out, row.row, row.column));
        EXPECT_EQ(0, r.status);
    }
}

// A bad row costs that row only: its message names the line (where the
// row begins), the column and the text; every other row is written, and
// the status says that something was left out.
TEST(Zadaci, BadRowsAreReportedAndTheOthersWritten)
{
    const std::string input = "ime," + entries_header + "\n"   // 1
                              "B,5,5,10,-20,8,6,15,0,3,4\n"      // 2
                              "krivo,5,5,10,-20,8,1.5.2,15,0,3,4\n"
                              "kratko,5,5,10\n"
                              "\"dva\nretka, s zarezom\",10,0,10,0,10,0,10,0,10,0\n"  // 5 and 6
                              "prazno, ,5,10,x,8,6,15,0,3,4\n"
                              "A,10,0,10,0,10,0,10,0,10,0\n"
                              "dugo,5,5,10,-20,8,6,15,0,3,4,3.b\n"
                              "\"nezatvoren,5,5,10,-20,8,6,15,0,3,4\n";  // 10
    const std::string expected_out =
        "ime," + entries_header + quantity_header() + "\r\n" +
        answer_row("B,5,5,10,-20,8,6,15,0,3,4", report_B + phasor_report_B) +
        answer_row("\"dva\nretka, s zarezom\",10,0,10,0,10,0,10,0,10,0", report_A + phasor_report_A) +
        answer_row("A,10,0,10,0,10,0,10,0,10,0", report_A + phasor_report_A);
    const std::string expected_err =
        "Greska: redak 3, Z3im: \"1.5.2\" nije broj\n"
        "Greska: redak 4: 4 polja, a zaglavlje ima 11; redak je izostavljen\n"
        "Greska: redak 7, Z1re: \" \" nije broj\n"
        "Greska: redak 7, Z2im: \"x\" nije broj\n"
        "Greska: redak 9: 12 polja, a zaglavlje ima 11; redak je izostavljen\n"
        "Greska: redak 10: navodnik nije zatvoren do kraja ulaza, redak je izostavljen\n";
    run_result r = zadaci({"-"}, input);
    EXPECT_TRUE(same_text(expected_out, r.out));
    EXPECT_EQ(as_written(expected_err), r.err);
    EXPECT_EQ(1, r.status);
}

// With ';' the decimal separator is the comma; a point, which a Croatian
// spreadsheet writes only between thousands (1.500 is fifteen hundred),
// is refused, never read as a decimal point.
TEST(Zadaci, SemicolonTablesRefuseAPoint)
{
    const std::string input = "ime;" + std::string("Z1re;Z1im;Z2re;Z2im;Z3re;Z3im;Z4re;Z4im;Z5re;Z5im") + "\n"
                              "B;5;5;10;-20;8;6;1.500;0;3;4\n"
                              "A;10;0;10;0;10;0;10;0;10;0\n";
    run_result r = zadaci({"-"}, input);
    EXPECT_TRUE(same_text("ime," + entries_header + quantity_header() + "\r\n" +
                              answer_row("A,10,0,10,0,10,0,10,0,10,0", report_A + phasor_report_A),
                          r.out));
    EXPECT_EQ(as_written("Greska: redak 2, Z4re: \"1.500\" nije broj\n"), r.err);
    EXPECT_EQ(1, r.status);
}

// A header without every entry column: nothing is written.
TEST(Zadaci, HeaderWithoutTheEntriesWritesNothing)
{
    const struct {
        const char* name;
        std::string input;
        std::string err;
    } rows[] = {
        {"a column missing, one twice",
         "Z1re,Z1im,Z2re,Z2im,Z3re,Z4re,Z4im,Z5re,Z5im,Z1re\n5,5,10,-20,8,15,0,3,4,5\n",
         "Greska: redak 1: stupac Z1re je naveden dvaput\nGreska: redak 1: nema stupca Z3im\n"},
        {"the entries with a decimal comma as names", "ime;Z1 re\nx;1\n",
         "Greska: redak 1: nema stupca Z1re\nGreska: redak 1: nema stupca Z1im\n"
         "Greska: redak 1: nema stupca Z2re\nGreska: redak 1: nema stupca Z2im\n"
         "Greska: redak 1: nema stupca Z3re\nGreska: redak 1: nema stupca Z3im\n"
         "Greska: redak 1: nema stupca Z4re\nGreska: redak 1: nema stupca Z4im\n"
         "Greska: redak 1: nema stupca Z5re\nGreska: redak 1: nema stupca Z5im\n"},
        {"empty input", "", "Greska: ulaz je prazan, nema retka zaglavlja\n"},
        {"only blank lines", "\n\r\n\n", "Greska: ulaz je prazan, nema retka zaglavlja\n"},
        {"a header that never ends its quote", "\"ime," + entries_header + "\n",
         "Greska: redak 1: navodnik nije zatvoren do kraja ulaza\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        run_result r = zadaci({"-"}, row.input);
        EXPECT_EQ("", r.out);
        EXPECT_EQ(as_written(row.err), r.err);
        EXPECT_EQ(1, r.status);
    }
}

std::string file_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : "(no file)";
}

bool file_exists(const std::string& path)
{
    return std::ifstream(path).good();
}

// --output FILE: written to a temporary file beside it and renamed only
// when complete. A failed write, or a table that cannot be read, leaves
// the file as it was and no temporary file behind.
TEST(Zadaci, OutputFileIsReplacedOnlyWhenComplete)
{
    char folder[] = "/tmp/acnet-zadaci-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string path = std::string(folder) + "/kljuc.csv";
    const std::string old_text = "stari kljuc\n";
    const struct {
        const char* name;
        std::string input;
        long size_limit;  // 0: none
        std::string err;
        int status;
        bool replaced;
    } rows[] = {
        {"complete", table_ABN, 0, "", 0, true},
        {"the header refused", "ime,Z1re\nA,5\n", 0,
         "Greska: redak 1: nema stupca Z1im\nGreska: redak 1: nema stupca Z2re\n"
         "Greska: redak 1: nema stupca Z2im\nGreska: redak 1: nema stupca Z3re\n"
         "Greska: redak 1: nema stupca Z3im\nGreska: redak 1: nema stupca Z4re\n"
         "Greska: redak 1: nema stupca Z4im\nGreska: redak 1: nema stupca Z5re\n"
         "Greska: redak 1: nema stupca Z5im\n",
         1, false},
        {"the disk full half way", table_ABN, 1000,
         "Greska: datoteka \"" + path + "\" nije zapisana\n", 1, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::ofstream(path, std::ios::binary) << old_text;
        run_result r = row.size_limit > 0
                           ? zadaci({"--output", path, "-"}, row.input, stdout_goes::size_limited_file,
                                    row.size_limit)
                           : zadaci({"--output", path, "-"}, row.input);
        EXPECT_EQ(as_written(row.err), r.err);
        EXPECT_EQ(row.status, r.status);
        EXPECT_EQ("", r.out);
        EXPECT_EQ(row.replaced ? answers_ABN : old_text, file_text(path));
        EXPECT_FALSE(file_exists(path + ".tmp"));
    }
    const std::string nowhere = std::string(folder) + "/nema/kljuc.csv";
    run_result r = zadaci({"--output", nowhere, "-"}, table_ABN);
    EXPECT_EQ(as_written("Greska: datoteka \"" + nowhere + "\" se ne moze zapisati\n"), r.err);
    EXPECT_EQ(1, r.status);
    std::remove(path.c_str());
    rmdir(folder);
}

// Standard output that cannot be written, full or closed: the program's
// message and status 1, never a success.
TEST(Zadaci, FailedWriteToStandardOutputIsReported)
{
    run_result r = zadaci({"--count", "30", "--format", "html"}, "", stdout_goes::full_device);
    EXPECT_EQ(as_written("Greska: ispis nije uspio\n"), r.err);
    EXPECT_EQ(1, r.status);
}

TEST(Zadaci, ClosedStandardOutputIsReported)
{
    run_result r = zadaci({"--count", "3"}, "", stdout_goes::closed);
    EXPECT_EQ(as_written("Greska: ispis nije uspio\n"), r.err);
    EXPECT_EQ(1, r.status);
}

// The command line: GNU long options; a mistake gets one message, a hint
// and status 2.
TEST(Zadaci, CommandLine)
{
    const std::string hint = "Pokusajte 'acnet-zadaci --help'.\n";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } rows[] = {
        {{}, "acnet-zadaci: nema ulaza: navedite datoteku (- za standardni ulaz) ili --count N\n"},
        {{"--bogus", "-"}, "acnet-zadaci: nepoznata opcija '--bogus'\n"},
        {{"-x"}, "acnet-zadaci: nepoznata opcija '-x'\n"},
        {{"--s", "3"}, "acnet-zadaci: nejasna opcija '--s'\n"},
        // The ranges of R, L and C belong to --mreza.
        {{"--c", "1u:2u", "-"}, "acnet-zadaci: opcija vrijedi samo uz --mreza: '--c'\n"},
        {{"--l-step=1m", "-"}, "acnet-zadaci: opcija vrijedi samo uz --mreza: '--l-step'\n"},
        {{"--mreza", "m.txt", "--l", "0:1", "-"}, "acnet-zadaci: L i C moraju biti veci od 0: '--l 0:1'\n"},
        {{"--mreza", "m.txt", "--r", "-1:1", "-"}, "acnet-zadaci: R ne smije biti manji od 0: '--r -1:1'\n"},
        {{"--mreza", "m.txt", "--c", "1u:2x", "-"},
         "acnet-zadaci: raspon se pise MIN:MAX, npr. 10m:200m (predmeci p n u m k M, najvise 9 decimala): "
         "'--c 1u:2x'\n"},
        {{"--mreza", "m.txt", "--c", "1u:2u", "--c-step", "0n", "-"},
         "acnet-zadaci: korak mora biti pozitivan broj: '--c-step 0n'\n"},
        {{"--count", "0"}, "acnet-zadaci: broj varijanti mora biti od 1 do 100000: '--count 0'\n"},
        {{"--count=100001"}, "acnet-zadaci: broj varijanti mora biti od 1 do 100000: '--count 100001'\n"},
        {{"--count", "3", "--seed", "-1"},
         "acnet-zadaci: sjeme mora biti cijeli broj od 0 do 18446744073709551615: '--seed -1'\n"},
        {{"--count", "3", "--seed", "18446744073709551616"},
         "acnet-zadaci: sjeme mora biti cijeli broj od 0 do 18446744073709551615: "
         "'--seed 18446744073709551616'\n"},
        {{"--decimals", "11", "-"}, "acnet-zadaci: broj decimala mora biti od 0 do 10: '--decimals 11'\n"},
        {{"--format", "pdf", "-"}, "acnet-zadaci: format je csv, excel, moodle ili html: '--format pdf'\n"},
        {{"--ask", "Zekv,I9", "-"}, "acnet-zadaci: nepoznata velicina u --ask: 'I9'\n"},
        {{"--ask", "", "-"}, "acnet-zadaci: nepoznata velicina u --ask: ''\n"},
        {{"--count", "3", "--re", "5:1"}, "acnet-zadaci: u rasponu MIN:MAX, MIN ne smije biti veci od MAX\n"},
        {{"--count", "3", "--im", "1,5:2"},
         "acnet-zadaci: raspon se pise MIN:MAX, najvise 6 decimala, do 1000000: '--im 1,5:2'\n"},
        {{"--count", "3", "--step", "0"}, "acnet-zadaci: korak mora biti pozitivan broj, najvise 6 decimala: '--step 0'\n"},
        {{"tablica.csv", "--count", "3"}, "acnet-zadaci: ili tablica ili --count, ne oboje\n"},
        // Multiple choice: 2 to 6 choices, after "=", in a quiz or a sheet;
        // "--i" no longer stands for --im alone.
        {{"--count", "3", "--format", "moodle", "--izbor=7"},
         "acnet-zadaci: broj ponudenih odgovora mora biti od 2 do 6: '--izbor=7'\n"},
        {{"--count", "3", "--format", "moodle", "--izbor=1"},
         "acnet-zadaci: broj ponudenih odgovora mora biti od 2 do 6: '--izbor=1'\n"},
        {{"--count", "3", "--format", "moodle", "--izbor="},
         "acnet-zadaci: broj ponudenih odgovora mora biti od 2 do 6: '--izbor='\n"},
        {{"--count", "3", "--izbor"}, "acnet-zadaci: --izbor vrijedi samo uz --format moodle ili html\n"},
        {{"--count", "3", "--format", "html", "--izbor", "5"},
         "acnet-zadaci: broj ponudenih odgovora pise se uz znak =: '--izbor=5'\n"},
        {{"--count", "3", "--i", "1:2"}, "acnet-zadaci: nejasna opcija '--i'\n"},
        {{"a.csv", "b.csv"}, "acnet-zadaci: suvisan argument 'b.csv'\n"},
        {{"--output"}, "acnet-zadaci: opciji nedostaje vrijednost: '--output'\n"},
        {{"--help=da"}, "acnet-zadaci: opcija ne prima vrijednost: '--help'\n"},
    };
    for (const auto& row : rows) {
        std::string shown;
        for (const std::string& a : row.args)
            shown += a + " ";
        SCOPED_TRACE(shown);
        run_result r = zadaci(row.args);
        EXPECT_EQ("", r.out);
        EXPECT_EQ(as_written(row.err + hint), r.err);
        EXPECT_EQ(2, r.status);
    }

    run_result help = zadaci({"--help"});
    EXPECT_EQ(0, help.status);
    EXPECT_EQ(0u, help.out.find("Upotreba: acnet-zadaci [OPCIJA]... DATOTEKA"));
    run_result version = zadaci({"--vers"});
    EXPECT_EQ(as_written("acnet-zadaci (acnet) " ACNET_VERSION "\n"), version.out);
    EXPECT_EQ(0, version.status);
    // A unique prefix stands for its option, "--name=value" for "--name
    // value", and "--" ends the options.
    run_result a = zadaci({"--co=2", "--se", "9", "--form", "csv"});
    run_result b = zadaci({"--count", "2", "--seed=9"});
    EXPECT_EQ(0, a.status);
    EXPECT_EQ(b.out, a.out);
    run_result c = zadaci({"--", "-"}, table_ABN);
    EXPECT_EQ(answers_ABN, c.out);
}

// A grid with fewer acceptable variants than asked: those it has, then a
// message and status 1.
// A network whose asked value is no number cannot be graded: the quiz
// leaves its question out, and so does the sheet with multiple choice
// (no choice of it would be right), each with its line's message; the
// plain sheet writes nan in its key.
TEST(Zadaci, ValueThatIsNoNumberLeavesItsQuestionOut)
{
    const std::string message = "Greska: redak 4: neka trazena velicina nije konacan broj, pitanje je izostavljeno\n";
    const struct {
        std::vector<std::string> args;
        const char* counted;
        int count;
        std::string err;
        int status;
    } rows[] = {
        {{"--format", "moodle", "-"}, "<question type=\"cloze\">", 2, message, 1},
        {{"--format", "moodle", "--izbor=3", "--ask", "Zekv,S", "-"}, "<question type=\"multichoice\">", 4, message, 1},
        {{"--format", "html", "--izbor", "-"}, "<section class=\"zadatak\">", 2, message, 1},
        {{"--format", "html", "-"}, "<section class=\"zadatak\">", 3, "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.args[1] + " " + row.args[2]);
        run_result r = zadaci(row.args, table_ABN);
        int count = 0;
        for (std::size_t at = r.out.find(row.counted); at != std::string::npos; at = r.out.find(row.counted, at + 1))
            ++count;
        EXPECT_EQ(row.count, count);
        EXPECT_EQ(as_written(row.err), r.err);
        EXPECT_EQ(row.status, r.status);
    }
}

TEST(Zadaci, VariantsRunOut)
{
    // Z1 to Z5 each 1 + 0i or 1 + 1i: 32 variants, none near resonance.
    run_result r = zadaci({"--count", "40", "--re", "1:1", "--im", "0:1"});
    EXPECT_EQ(as_written("Greska: u zadanom rasponu nema vise prihvatljivih varijanti (napravljeno 32 od 40)\n"),
              r.err);
    EXPECT_EQ(1, r.status);
    std::size_t lines = 0;
    for (char c : r.out)
        lines += c == '\n';
    EXPECT_EQ(33u, lines);
}

// Another build (software arithmetic, another processor, another C
// library) writes the same bytes for the same seed and the same table, in
// every format.
TEST(Zadaci, SameOutputAsAnotherBuild)
{
    const char* other = std::getenv("ACNET_ZADACI_COMPARE_WITH");
    if (other == nullptr || *other == '\0')
        GTEST_SKIP() << "set ACNET_ZADACI_COMPARE_WITH to the program to compare with";
    std::string table = "ime," + entries_header + "\n";
    for (int n = 0; n < 200; ++n) {
        table += "mreza " + std::to_string(n);
        for (int k = 0; k < 10; ++k) {
            char number[32];
            std::snprintf(number, sizeof number, ",%.7ge%d", ((n * 37 + k * 11) % 199 - 99) / 9.7,
                          (n + k) % 5 - 2);
            table += number;
        }
        table += "\n";
    }
    const std::vector<std::vector<std::string>> runs = {
        {"--count", "60", "--seed", "12345"},
        {"--count", "20", "--seed", "7", "--re", "0.5:3", "--im", "-2.5:2.5", "--step", "0.25", "--decimals", "4"},
        {"--count", "15", "--format", "excel"},
        {"--count", "15", "--format", "moodle", "--ask", "Zekv,I1_pol,cos_fi"},
        {"--count", "15", "--format", "html"},
        // Multiple choice: the slips' and near values' digits, the sheet's
        // order from the seed.
        {"--count", "15", "--format", "moodle", "--izbor=6", "--ask", "Zekv,I4,I2_ef,U3_pol,S"},
        {"--count", "15", "--format", "html", "--izbor", "--decimals", "1"},
        {"-"},
        {"--decimals", "3", "-"},
    };
    for (const std::vector<std::string>& args : runs) {
        std::string shown;
        for (const std::string& a : args)
            shown += a + " ";
        SCOPED_TRACE(shown);
        std::vector<std::string> command = {other};
        command.insert(command.end(), args.begin(), args.end());
        run_result expected = run_program(command, table);
        run_result actual = zadaci(args, table);
        ASSERT_FALSE(expected.out.empty());
        EXPECT_TRUE(same_text(expected.out, actual.out));
        EXPECT_EQ(expected.status, actual.status);
    }
}

}  // namespace

namespace {

// The cells of a CSV line (no quotes in these).
std::vector<std::string> csv_cells(const std::string& line, char separator = ',')
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, separator);)
        cells.push_back(cell);
    if (!cells.empty() && !cells.back().empty() && cells.back().back() == '\r')
        cells.back().pop_back();
    return cells;
}

// The value of a named column in a key of one header and rows counted
// from 1.
std::string column_value(const std::string& key, int row, const std::string& name, char separator = ',')
{
    std::stringstream lines(key);
    std::string header, line;
    std::getline(lines, header);
    for (int k = 0; k < row; ++k)
        std::getline(lines, line);
    const std::vector<std::string> names = csv_cells(header, separator), cells = csv_cells(line, separator);
    for (std::size_t k = 0; k < names.size() && k < cells.size(); ++k)
        if (names[k] == name)
            return cells[k];
    return "(none)";
}

}  // namespace

// The exercise described for acnet-mreza, its values from a table of
// either dialect, one column left to the file's value: the key holds the
// worked inputs' values (acnet's and acnet-fazori's worked examples), under
// the general names (the source's current I, the branch Z5 + Z23's I235),
// and the value columns as the Reals used.
TEST(Zadaci, MrezaTableOfTheExercise)
{
    temporary_file exercise("mreza: Z1 + Z4 || (Z5 + Z2 || Z3)\nZ1: 5 5\nZ2: 1 1\nZ3: 8 6\nZ4: 15 0\nZ5: 3 4\n");
    const struct {
        const char* name;
        std::string table;
    } rows[] = {
        {"a decimal point", "ime,Z2re,Z2im,Z1re\nB,10,-20,5\n"},
        {"a decimal comma", "\xEF\xBB\xBFime;Z2re;Z2im;Z1re\r\nB;10;-20;5,0\r\n"},
    };
    const struct {
        const char* column;
        const char* value;
    } worked[] = {
        {"Z2re", "10.0000000000"},   {"Z2im", "-20.0000000000"},  {"Z1re", "5.0000000000"},
        {"Z23re", "9.6153850555"},   {"Zekvim", "6.6706843376"},  {"Ire", "13.8758487701"},
        {"I1im", "-7.5803499222"},   {"I235re", "6.3612480164"},  {"I5im", "-5.4818501472"},
        {"I3im", "-7.5406260490"},   {"I2_ef", "3.6824989319"},   {"U4re", "112.7190093994"},
        {"Q4", "0.0000000000"},       {"P", "3052.6867675781"},    {"cos_fi", "0.8775841594"},
        {"U2_kut", "-29.4434165955"}, {"Zekv_kut", "28.6476955414"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        run_result r = zadaci({"--mreza", exercise.path, "-"}, row.table);
        EXPECT_EQ("", r.err);
        EXPECT_EQ(0, r.status);
        EXPECT_EQ("B", column_value(r.out, 1, "ime"));
        for (const auto& w : worked)
            EXPECT_EQ(w.value, column_value(r.out, 1, w.column)) << w.column;
    }
}

TEST(Zadaci, MrezaRefusesBadCellsDescriptionsAndNames)
{
    temporary_file rlc("mreza: R1 + L2 || C3\nR1: 10\nL2: 20m\nC3: 100u\nf: 50\n");
    // A bad cell costs its row; the others are written.
    run_result cells = zadaci({"--mreza", rlc.path, "-"}, "ime,R1,L2,C3\na,x,1m,1u\nb,-1,1m,1u\nc,1,0,1u\nd,,,\n");
    EXPECT_EQ(1, cells.status);
    EXPECT_EQ(as_written("Greska: redak 2, R1: \"x\" nije broj\n"
                         "Greska: redak 3, R1: mora biti najmanje 0\n"
                         "Greska: redak 4, L2: mora biti veci od 0\n"),
              cells.err);
    // The empty cells take the description's values, shown as the Reals
    // used: 20m is 0.0199999995529651641845703125.
    EXPECT_EQ("d", column_value(cells.out, 1, "ime"));
    EXPECT_EQ("0.0199999996", column_value(cells.out, 1, "L2"));
    EXPECT_EQ("(none)", column_value(cells.out, 2, "ime"));
    // An --ask name the network does not have.
    run_result ask = zadaci({"--mreza", rlc.path, "--count", "2", "--ask", "Zekv,I4"});
    EXPECT_EQ(2, ask.status);
    EXPECT_EQ(as_written("acnet-zadaci: nepoznata velicina u --ask: 'I4'\nPokusajte 'acnet-zadaci --help'.\n"),
              ask.err);
    EXPECT_EQ("", ask.out);
    // A description that does not read: acnet-mreza's message.
    temporary_file broken("mreza: R1 + (L2\nR1: 1\n");
    run_result description = zadaci({"--mreza", broken.path, "--count", "2"});
    EXPECT_EQ(1, description.status);
    EXPECT_EQ(as_written("Greska: redak 1, stupac 16: ocekujem ')' (zagrada iz stupca 13 nije zatvorena)\n"
                         "  mreza: R1 + (L2\n                 ^\n"),
              description.err);
    // Variants draw every element's value: a description without them
    // gives the same key as one with them; f it still needs.
    temporary_file line_only("mreza: R1 + L2 || C3\nf: 50\n");
    run_result drawn = zadaci({"--mreza", line_only.path, "--count", "3", "--seed", "9"});
    EXPECT_EQ(0, drawn.status) << drawn.err;
    EXPECT_EQ(zadaci({"--mreza", rlc.path, "--count", "3", "--seed", "9"}).out, drawn.out);
    temporary_file no_f("mreza: R1 + L2\n");
    run_result without_f = zadaci({"--mreza", no_f.path, "--count", "3"});
    EXPECT_EQ(1, without_f.status);
    EXPECT_EQ(as_written("Greska: nedostaje f (mreza ima L ili C)\n"), without_f.err);
    EXPECT_EQ("", without_f.out);
}

// A network with nodes by hand: V1 = E1 = 10; node 2's equation
// (V2 - V1) / R2 + V2 / R3 = J4 gives V2 = (E1 / R2 + J4) / (1 / R2 + 1 / R3).
// A table's cells replace the file's values, a source's modulus and angle
// apart; a row a network has no meaning for is refused, the others written.
TEST(Zadaci, NodesTableByHand)
{
    temporary_file network("E1: 1 0 10\nR2: 1 2 1\nR3: 2 0 1\nJ4: 0 2 2\n");
    const std::string table = "ime,E1,J4_kut,R3,R2,f\n"
                              "file,,,,,\n"          // V2 = (10 + 2) / 2
                              "E20,20,,,,\n"         // (20 + 2) / 2
                              "J turned,,180,,,\n"   // (10 - 2) / 2
                              "R3 half,,,0.5,,\n"    // 12 / 3
                              "wire,,,,0,\n"
                              "word,x,,,,\n"
                              "no f,,,,,0\n";
    run_result r = zadaci({"--mreza", network.path, "-"}, table);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(as_written("Greska: redak 6: R2 ima impedanciju 0 (zica nije element)\n"
                         "Greska: redak 7, E1: \"x\" nije broj\n"
                         "Greska: redak 8, f: mora biti veci od 0\n"),
              r.err);
    const struct {
        const char* name;
        const char* V1re;  // E1
        const char* V2re;
        const char* I2re;  // (V1 - V2) / R2
        const char* P1;    // what E1 delivers: E1 I2
    } rows[] = {
        {"file", "10.0000000000", "6.0000000000", "4.0000000000", "40.0000000000"},
        {"E20", "20.0000000000", "11.0000000000", "9.0000000000", "180.0000000000"},
        {"J turned", "10.0000000000", "4.0000000000", "6.0000000000", "60.0000000000"},
        {"R3 half", "10.0000000000", "4.0000000000", "6.0000000000", "60.0000000000"},
    };
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        SCOPED_TRACE(rows[k].name);
        EXPECT_EQ(rows[k].name, column_value(r.out, int(k) + 1, "ime"));
        EXPECT_EQ(rows[k].V1re, column_value(r.out, int(k) + 1, "V1re"));
        EXPECT_EQ(rows[k].V2re, column_value(r.out, int(k) + 1, "V2re"));
        EXPECT_EQ(rows[k].I2re, column_value(r.out, int(k) + 1, "I2re"));
        EXPECT_EQ(rows[k].P1, column_value(r.out, int(k) + 1, "P1"));
    }
    EXPECT_EQ("(none)", column_value(r.out, 5, "ime"));

    // The sheet states the sources as the row gives them, and asks by
    // default for the node voltages, the currents, their effective values,
    // P and Q.
    run_result sheet = zadaci({"--mreza", network.path, "--format", "html", "-"}, "ime,E1,J4_kut\nA,20,90\n");
    EXPECT_EQ(0, sheet.status) << sheet.err;
    EXPECT_NE(std::string::npos, sheet.out.find("Izvori: E1 20 V pod kutem 0 stupnjeva, J4 2 A pod kutem 90 stupnjeva."));
    EXPECT_NE(std::string::npos, sheet.out.find("data-element=\"J4\""));
    const std::size_t key = sheet.out.find("<table class=\"kljuc\">");
    ASSERT_NE(std::string::npos, key);
    std::string asked;
    for (std::size_t at = sheet.out.find("<tr><td>", key); at != std::string::npos;
         at = sheet.out.find("<tr><td>", at + 1))
        asked += sheet.out.substr(at + 8, sheet.out.find("</td>", at) - at - 8) + " ";
    EXPECT_EQ("V1 V2 I1 I2 I3 I4 I1_ef I2_ef I3_ef I4_ef P Q ", asked);

    // A node voltage's unit and an admittance's.
    run_result units = zadaci({"--mreza", network.path, "--format", "html", "--ask", "V2,Y2_2", "-"}, "ime\nA\n");
    EXPECT_NE(std::string::npos, units.out.find("<li>V2 = <span class=\"praznina\"></span> + "
                                                "<span class=\"praznina\"></span>i V</li>\n<li>Y2_2 = "));
    EXPECT_NE(std::string::npos, units.out.find("<span class=\"praznina\"></span>i S</li>"));

    // The node form's names, not the series-parallel one's.
    run_result ask = zadaci({"--mreza", network.path, "--count", "2", "--ask", "V2,Zekv"});
    EXPECT_EQ(2, ask.status);
    EXPECT_EQ(as_written("acnet-zadaci: nepoznata velicina u --ask: 'Zekv'\nPokusajte 'acnet-zadaci --help'.\n"),
              ask.err);
}

// Another build draws the same variants of any network and writes the same
// bytes in every format.
TEST(Zadaci, MrezaSameOutputAsAnotherBuild)
{
    const char* other = std::getenv("ACNET_ZADACI_COMPARE_WITH");
    if (other == nullptr || *other == '\0')
        GTEST_SKIP() << "set ACNET_ZADACI_COMPARE_WITH to the program to compare with";
    temporary_file network("mreza: R1 + (L2 || (C3 + Z4)) + Z5 || Z6\nR1: 4,7k\nL2: 20m\nC3: 100u\n"
                           "Z4: 10 < 30\nZ5: 3 -4\nZ6: 1 1\nf: 50\nizvor: 230 < -15\n");
    // Two sources, every kind of element, Thevenin and the shares.
    temporary_file nodes("E1: 1 0 230 < -15\nR2: 1 2 4,7k\nL3: 2 0 20m\nC4: 2 3 100u\nZ5: 3 0 10 < 30\n"
                         "J6: 0 3 2 < 90\nZ7: 1 3 3 -4\nf: 50\nthevenin: C4\nsuperpozicija: da\n");
    const struct {
        const temporary_file& description;
        std::vector<std::vector<std::string>> runs;
        std::string table;
    } networks[] = {
        {network,
         {
             {"--count", "40", "--seed", "12345"},
             {"--count", "10", "--r", "1k:10k", "--r-step", "100", "--l", "1m:1", "--c", "1n:100n", "--decimals", "4"},
             {"--count", "8", "--format", "excel"},
             {"--count", "8", "--format", "moodle", "--ask", "Zekv,I2_pol,U4,cos_fi"},
             {"--count", "8", "--format", "html"},
             {"--count", "8", "--format", "moodle", "--izbor=5", "--ask", "Z2,Z3,I,I2,U1,Q1,S,Zekv_pol"},
             {"-"},
         },
         "ime,R1,L2,C3,Z4re,f,U_kut\nAna,10,30m,47u,1,60,0\nIvo,2k,1,2,2n,-3,400,45\nMia,1,2,3,4,5,6\n"},
        {nodes,
         {
             {"--count", "30", "--seed", "2026"},
             {"--count", "8", "--format", "excel", "--re", "-5:5", "--step", "0.5"},
             {"--count", "8", "--format", "moodle", "--ask", "Y2_3,V3_pol,U_th,I4_E1,P_max"},
             {"--count", "8", "--format", "html"},
             {"--count", "8", "--format", "html", "--izbor=3", "--ask", "Z4,Y2_2,Ic3,V1,I6,U1,P6,Z_th,I2_E1"},
             {"-"},
         },
         "ime,E1,E1_kut,J6_kut,R2,Z7im,f\nAna,220,,45,1k,2,60\nIvo,,30,,0,,\nMia,10,20,30,40,50,60\n"},
    };
    for (const auto& n : networks) {
        for (std::vector<std::string> args : n.runs) {
            args.insert(args.begin(), {"--mreza", n.description.path});
            std::string shown;
            for (const std::string& a : args)
                shown += a + " ";
            SCOPED_TRACE(shown);
            std::vector<std::string> command = {other};
            command.insert(command.end(), args.begin(), args.end());
            run_result expected = run_program(command, n.table);
            run_result actual = zadaci(args, n.table);
            ASSERT_FALSE(expected.out.empty());
            EXPECT_TRUE(same_text(expected.out, actual.out));
            // The messages are text: "\r\n" where the program is a Windows one.
            EXPECT_EQ(as_written(expected.err), actual.err);
            EXPECT_EQ(expected.status, actual.status);
        }
    }
}
