#include "zadaci_options.h"

#include <getopt.h>

#include <cstdio>
#include <cstring>

#include "exercise_solution.h"
#include "grid_numbers.h"
#include "si_prefix.h"
#include "variants.h"

#ifndef ACNET_VERSION
#define ACNET_VERSION "unknown"
#endif

const char* const default_asked =
    "Zekv,I1,I4,I5,I3,I2,Iab,I1_ef,I4_ef,I5_ef,I3_ef,I2_ef,Iab_ef,U1,U2,U3,U4,U5,P,Q,S,cos_fi";

const char* const zadaci_help =
    "Upotreba: acnet-zadaci [OPCIJA]... DATOTEKA\n"
    "  ili:    acnet-zadaci --count N [--seed S] [OPCIJA]...\n"
    "Rjesenja zadatka acnet za cijeli razred: za svaku mrezu iz tablice\n"
    "DATOTEKA (CSV; - je standardni ulaz) ili za N nasumicnih varijanti\n"
    "ispisuje sve velicine koje ispisuje acnet-fazori, tocno do zadnje znamenke.\n"
    "\n"
    "Tablica ima redak zaglavlja sa stupcima Z1re, Z1im, ... Z5im, bilo kojim\n"
    "redom; ostali stupci (ime, razred) prenose se kao tekst. Zarez u zaglavlju\n"
    "znaci decimalnu tocku, tocka-zarez decimalni zarez (CSV iz Excela).\n"
    "\n"
    "Ulaz:\n"
    "      --count N          N varijanti (1 do 100000) umjesto tablice\n"
    "      --seed S           sjeme generatora, 0 do 18446744073709551615 (zadano 1)\n"
    "      --re MIN:MAX       raspon realnih dijelova (zadano 1:20)\n"
    "      --im MIN:MAX       raspon imaginarnih dijelova (zadano -20:20)\n"
    "      --step KORAK       razmak susjednih vrijednosti (zadano 1)\n"
    "      --mreza OPIS       bilo koja mreza, opisana kao za acnet-mreza:\n"
    "                         serijsko-paralelna, ili s cvorovima (izvori i f\n"
    "                         iz opisa ili iz stupaca E1, E1_kut, J6_kut, f)\n"
    "      --r, --l, --c MIN:MAX  uz --mreza: rasponi R, L i C s predmecima\n"
    "                         (zadano 1:100, 10m:500m, 10u:1000u)\n"
    "      --r-step, --l-step, --c-step KORAK  (zadano 1 u predmetku MIN)\n"
    "Izlaz:\n"
    "      --format F         csv (zadano), excel, moodle ili html\n"
    "      --decimals D       decimala, 0 do 10 (zadano 10 za csv i excel,\n"
    "                         2 za moodle i html)\n"
    "      --ask POPIS        velicine u pitanjima, odvojene zarezom, npr.\n"
    "                         Zekv,I1,I1_ef,I1_pol,cos_fi (zadano Zekv, struje,\n"
    "                         efektivne vrijednosti, naponi, P, Q, S, cos_fi;\n"
    "                         uz mrezu s cvorovima naponi cvorova V, struje,\n"
    "                         efektivne vrijednosti, P, Q)\n"
    "      --izbor[=N]        pitanja s N ponudenih odgovora (2 do 6, zadano 4),\n"
    "                         uz moodle i html: pogresni su odgovori tipicne\n"
    "                         greske, svaka s koracima prije nje tocnima\n"
    "      --category IME     kategorija pitanja u Moodleu (zadano acnet)\n"
    "      --output DATOTEKA  zapisi u datoteku (zadano standardni izlaz)\n"
    "      --help             ova pomoc\n"
    "      --version          inacica programa\n"
    "\n"
    "Izlazni status: 0 kad je sve zapisano, 1 kad je neki redak izostavljen ili\n"
    "zapis nije uspio, 2 kad je naredba pogresna. Vise u man acnet-zadaci.\n";

void print_zadaci_version()
{
    std::printf("acnet-zadaci (acnet) %s\n", ACNET_VERSION);
}

namespace {

const char* const program = "acnet-zadaci";

bool usage_error(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "%s: %s%s\nPokusajte '%s --help'.\n", program, what, detail.c_str(), program);
    return false;
}

// A whole number from 0 to limit, digits only.
bool read_count(const std::string& text, unsigned long long limit, unsigned long long& value)
{
    if (text.empty() || text.size() > 20)
        return false;
    unsigned long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        const unsigned long long digit = static_cast<unsigned long long>(c - '0');
        if (v > (limit - digit) / 10)
            return false;
        v = v * 10 + digit;
    }
    value = v;
    return true;
}


// Every option takes a value but --help and --version.
const option long_options[] = {
    {"count", required_argument, nullptr, 'n'},   {"seed", required_argument, nullptr, 's'},
    {"re", required_argument, nullptr, 'r'},      {"im", required_argument, nullptr, 'i'},
    {"step", required_argument, nullptr, 'k'},    {"format", required_argument, nullptr, 'f'},
    {"decimals", required_argument, nullptr, 'd'}, {"ask", required_argument, nullptr, 'a'},
    {"category", required_argument, nullptr, 'c'}, {"output", required_argument, nullptr, 'o'},
    {"mreza", required_argument, nullptr, 'm'},    {"r", required_argument, nullptr, 'R'},
    {"l", required_argument, nullptr, 'L'},        {"c", required_argument, nullptr, 'C'},
    {"r-step", required_argument, nullptr, '1'},   {"l-step", required_argument, nullptr, '2'},
    {"c-step", required_argument, nullptr, '3'},   {"izbor", optional_argument, nullptr, 'z'},
    {"help", no_argument, nullptr, 'h'},          {"version", no_argument, nullptr, 'v'},
    {nullptr, 0, nullptr, 0},
};

// What getopt_long refused in word, in our words: getopt_long tells only
// that it refused, so the option names are matched here once more, as it
// matched them (a unique prefix, or the whole name).
bool refused_option(const std::string& word)
{
    if (word.compare(0, 2, "--") != 0)
        return usage_error("nepoznata opcija ", "'" + word + "'");
    const std::size_t equals = word.find('=');
    const std::string typed = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    const option* found = nullptr;
    int matches = 0;
    for (const option* o = long_options; o->name != nullptr; ++o) {
        if (typed == o->name) {
            found = o;
            matches = 1;
            break;
        }
        if (!typed.empty() && std::strncmp(o->name, typed.c_str(), typed.size()) == 0) {
            found = o;
            ++matches;
        }
    }
    if (matches != 1)
        return usage_error(matches == 0 ? "nepoznata opcija " : "nejasna opcija ", "'" + word + "'");
    if (found->has_arg == no_argument)
        return usage_error("opcija ne prima vrijednost: ", std::string("'--") + found->name + "'");
    return usage_error("opciji nedostaje vrijednost: ", std::string("'--") + found->name + "'");
}

}  // namespace

const std::vector<std::string>& exercise_quantity_names()
{
    static const std::vector<std::string> names(quantity_names, quantity_names + quantity_count);
    return names;
}

bool parse_asked(const std::string& list, const std::vector<std::string>& names, std::vector<asked_quantity>& asked,
                 std::string& unknown)
{
    // The index of the quantity called name, or -1.
    const auto index = [&names](const std::string& name) {
        for (std::size_t k = 0; k < names.size(); ++k)
            if (names[k] == name)
                return static_cast<int>(k);
        return -1;
    };
    asked.clear();
    std::size_t from = 0;
    while (from <= list.size()) {
        std::size_t comma = list.find(',', from);
        if (comma == std::string::npos)
            comma = list.size();
        const std::string name = list.substr(from, comma - from);
        from = comma + 1;
        asked_quantity q;
        q.name = name;
        const std::size_t pol = name.size() > 4 ? name.size() - 4 : 0;
        if (index(name) >= 0) {
            q.column[0] = index(name);
            q.count = 1;
        } else if (index(name + "re") >= 0) {
            q.column[0] = index(name + "re");
            q.column[1] = index(name + "im");
            q.count = 2;
        } else if (pol > 0 && name.compare(pol, 4, "_pol") == 0 && index(name.substr(0, pol) + "_mod") >= 0) {
            q.column[0] = index(name.substr(0, pol) + "_mod");
            q.column[1] = index(name.substr(0, pol) + "_kut");
            q.count = 2;
        } else {
            unknown = name;
            return false;
        }
        asked.push_back(q);
    }
    return true;
}

bool parse_options(int argc, char** argv, zadaci_options& o)
{
    grid_number re_low{1, 0}, re_high{20, 0}, im_low{-20, 0}, im_high{20, 0}, step{1, 0};
    std::string ask = default_asked;
    // The ranges and steps of R, L and C as typed, read once all are known;
    // a step defaults to one unit of its MIN's prefix.
    struct kind_range {
        const char* option;
        std::string range, step;
        prefixed_grid* grid;
    };
    kind_range kinds[3] = {{"r", "", "", &o.r}, {"l", "", "", &o.l}, {"c", "", "", &o.c}};
    bool ask_given = false;
    bool bare_choices = false;
    // Messages are ours, in Croatian: getopt_long's own stay silent, and a
    // missing value is told apart from an unknown option (the leading ':').
    opterr = 0;
    optind = 1;
    for (;;) {
        const int c = getopt_long(argc, argv, ":", long_options, nullptr);
        if (c == -1)
            break;
        if (c == '?' || c == ':') {
            // optind has passed the refused word, or stands on a short
            // option's letters.
            const std::string word = optopt > 0 && optopt < 128 && c == '?' && optind <= argc &&
                                             std::strncmp(argv[optind - 1], "--", 2) != 0
                                         ? std::string("-") + char(optopt)
                                         : std::string(argv[optind - 1]);
            return refused_option(word);
        }
        if (c == 'h' || c == 'v') {
            (c == 'h' ? o.help : o.version) = true;
            continue;
        }
        if (c == 'z') {
            // --izbor alone asks for four choices; a count goes after "=".
            unsigned long long n = 4;
            if (optarg != nullptr && (!read_count(optarg, 99, n) || n < 2 || n > 6))
                return usage_error("broj ponudenih odgovora mora biti od 2 do 6: ",
                                   "'--izbor=" + std::string(optarg) + "'");
            o.choices = static_cast<int>(n);
            bare_choices = optarg == nullptr;
            continue;
        }
        const std::string value = optarg;
        if (c == 'm' || c == 'R' || c == 'L' || c == 'C' || c == '1' || c == '2' || c == '3') {
            const std::string value = optarg;
            if (c == 'm' && value.empty())
                return usage_error("prazno ime datoteke: ", "'--mreza " + value + "'");
            if (c == 'm')
                o.network = value;
            else if (c == 'R' || c == 'L' || c == 'C')
                kinds[c == 'R' ? 0 : c == 'L' ? 1 : 2].range = value;
            else
                kinds[c - '1'].step = value;
            continue;
        }
        const std::string option_name = c == 'n'   ? "count"
                                        : c == 's' ? "seed"
                                        : c == 'r' ? "re"
                                        : c == 'i' ? "im"
                                        : c == 'k' ? "step"
                                        : c == 'f' ? "format"
                                        : c == 'd' ? "decimals"
                                        : c == 'a' ? "ask"
                                        : c == 'c' ? "category"
                                                   : "output";
        const std::string shown = "'--" + option_name + " " + value + "'";
        unsigned long long number = 0;
        if (c == 'n') {
            if (!read_count(value, 100000, number) || number == 0)
                return usage_error("broj varijanti mora biti od 1 do 100000: ", shown);
            o.count = static_cast<long>(number);
        } else if (c == 's') {
            if (!read_count(value, 18446744073709551615ull, number))
                return usage_error("sjeme mora biti cijeli broj od 0 do 18446744073709551615: ", shown);
            o.seed = number;
        } else if (c == 'r' || c == 'i') {
            grid_number low, high;
            if (!read_range(value, low, high))
                return usage_error("raspon se pise MIN:MAX, najvise 6 decimala, do 1000000: ", shown);
            (c == 'r' ? re_low : im_low) = low;
            (c == 'r' ? re_high : im_high) = high;
        } else if (c == 'k') {
            if (!read_grid_number(value, step) || step.units <= 0)
                return usage_error("korak mora biti pozitivan broj, najvise 6 decimala: ", shown);
        } else if (c == 'f') {
            if (value == "csv")
                o.format = table_format::csv;
            else if (value == "excel")
                o.format = table_format::excel;
            else if (value == "moodle")
                o.format = table_format::moodle;
            else if (value == "html")
                o.format = table_format::html;
            else
                return usage_error("format je csv, excel, moodle ili html: ", shown);
        } else if (c == 'd') {
            if (!read_count(value, 10, number))
                return usage_error("broj decimala mora biti od 0 do 10: ", shown);
            o.decimals = static_cast<int>(number);
        } else if (c == 'a') {
            ask = value;
            ask_given = true;
        } else if (c == 'c') {
            o.category = value;
        } else {
            if (value.empty())
                return usage_error("prazno ime datoteke: ", shown);
            o.output = value;
        }
    }
    const bool have_input = optind < argc;
    if (optind + 1 < argc)
        return usage_error("suvisan argument ", "'" + std::string(argv[optind + 1]) + "'");
    if (have_input)
        o.input = argv[optind];
    if (o.help || o.version)
        return true;

    for (kind_range& k : kinds) {
        if (k.range.empty() && k.step.empty())
            continue;
        if (o.network.empty())
            return usage_error("opcija vrijedi samo uz --mreza: ", "'--" + std::string(k.option) +
                                                                     (k.range.empty() ? "-step" : "") + "'");
        std::string range = k.range, step = k.step;
        const prefixed_grid& d = *k.grid;
        if (range.empty())
            range = prefixed_text(d.low, d) + ":" + prefixed_text(d.high, d);
        if (step.empty()) {
            // One unit of the prefix MIN is written with.
            long long units = 0;
            int exponent = 0, power = 0;
            read_prefixed_number(range.substr(0, range.find(':')), units, exponent, power);
            step = std::string("1") + prefix_letter(power);
        }
        prefixed_grid g;
        const std::string shown = "'--" + std::string(k.option) + " " + range + "'";
        if (!read_prefixed_grid(range, step, g))
            return usage_error("raspon se pise MIN:MAX, npr. 10m:200m (predmeci p n u m k M, najvise 9 decimala): ",
                               shown);
        if (g.step <= 0)
            return usage_error("korak mora biti pozitivan broj: ", "'--" + std::string(k.option) + "-step " + step + "'");
        if (g.low > g.high)
            return usage_error("u rasponu MIN:MAX, MIN ne smije biti veci od MAX", "");
        if (k.grid == &o.r ? g.low < 0 : g.low <= 0)
            return usage_error(k.grid == &o.r ? "R ne smije biti manji od 0: " : "L i C moraju biti veci od 0: ",
                               shown);
        *k.grid = g;
    }
    if (!o.network.empty()) {
        // The names come with the network: --ask is read with it.
        o.ask_list = ask_given ? ask : "";
        if (o.decimals < 0)
            o.decimals = o.format == table_format::csv || o.format == table_format::excel ? 10 : 2;
    }

    std::string unknown;
    if (o.network.empty() && !parse_asked(ask, exercise_quantity_names(), o.asked, unknown))
        return usage_error("nepoznata velicina u --ask: ", "'" + unknown + "'");
    if (o.decimals < 0)
        o.decimals = o.format == table_format::csv || o.format == table_format::excel ? 10 : 2;

    if (o.choices > 0 && o.format != table_format::moodle && o.format != table_format::html)
        return usage_error("--izbor vrijedi samo uz --format moodle ili html", "");
    if (have_input && o.count > 0 && bare_choices && o.input.find_first_not_of("0123456789") == std::string::npos)
        return usage_error("broj ponudenih odgovora pise se uz znak =: ", "'--izbor=" + o.input + "'");
    if (have_input && o.count > 0)
        return usage_error("ili tablica ili --count, ne oboje", "");
    if (!have_input && o.count == 0)
        return usage_error("nema ulaza: navedite datoteku (- za standardni ulaz) ili --count N", "");

    int decimals = 0;
    for (const grid_number* n : {&re_low, &re_high, &im_low, &im_high, &step})
        decimals = n->decimals > decimals ? n->decimals : decimals;
    o.grid.decimals = decimals;
    o.grid.re_low = scaled(re_low, decimals);
    o.grid.re_high = scaled(re_high, decimals);
    o.grid.im_low = scaled(im_low, decimals);
    o.grid.im_high = scaled(im_high, decimals);
    o.grid.step = scaled(step, decimals);
    if (o.grid.re_low > o.grid.re_high || o.grid.im_low > o.grid.im_high)
        return usage_error("u rasponu MIN:MAX, MIN ne smije biti veci od MAX", "");
    return true;
}
