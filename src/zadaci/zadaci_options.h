#pragma once
// What acnet-zadaci is asked to do: where the networks come from, which
// file it writes and how.

#include <cstdint>
#include <string>
#include <vector>

#include "grid_numbers.h"

enum class table_format { csv, excel, moodle, html };

// The values a generated variant's parts are drawn from: low, low + step,
// ..., up to high, each held as an integer count of 10^-decimals, so that
// every value of the grid is an exact decimal.
struct variant_grid {
    int decimals = 0;
    long long re_low = 1, re_high = 20;
    long long im_low = -20, im_high = 20;
    long long step = 1;
};

// One quantity a question asks for: one blank, or two (the parts of a
// complex value, or a polar form's modulus and angle), each an index into
// quantity_names.
struct asked_quantity {
    std::string name;
    int column[2] = {-1, -1};
    int count = 0;
};

struct zadaci_options {
    // The networks: a CSV file ("-" is standard input), or count variants.
    std::string input;
    long count = 0;
    std::uint64_t seed = 1;
    variant_grid grid;
    // Any network: its description's file; the ranges of its R, L and C
    // (ohms 1 to 100, henries 10m to 500m, farads 10u to 1000u, each by one
    // unit of its prefix).
    std::string network;
    prefixed_grid r{1, 100, 1, 0, 0}, l{10, 500, 1, -3, -3}, c{10, 1000, 1, -6, -6};

    table_format format = table_format::csv;
    // 0 to 10; -1 until chosen: then 10 for the CSV outputs, 2 for the rest.
    int decimals = -1;
    std::vector<asked_quantity> asked;
    // Multiple choice: the choices a question offers, 2 to 6; 0 for none
    // (a Cloze quiz, a sheet with blanks).
    int choices = 0;
    // --ask as given, empty for the default; any network's names are known
    // only once its description is read.
    std::string ask_list;
    std::string category = "acnet";
    // Empty: standard output.
    std::string output;

    bool help = false;
    bool version = false;
};

// Reads the command line (GNU long options, "--name value" or
// "--name=value", a unique prefix of a name standing for it) into o. On a
// usage error writes the message and a hint to standard error and returns
// false.
bool parse_options(int argc, char** argv, zadaci_options& o);

// The quantities a question asks for, by default: the exercise's own.
extern const char* const default_asked;

// Fills asked from a comma-separated list of names: Zekv or I1 (both
// parts), I1_pol (modulus and angle), or one column as quantity_names has
// it (I1re, I1_ef, cos_fi). False, with the unknown name, when one is not.
bool parse_asked(const std::string& list, const std::vector<std::string>& names, std::vector<asked_quantity>& asked,
                 std::string& unknown);

// The exercise's quantity_names, as the writers take names.
const std::vector<std::string>& exercise_quantity_names();

// The text of --help and --version.
extern const char* const zadaci_help;
void print_zadaci_version();
