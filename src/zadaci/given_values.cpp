#include "given_values.h"

#include <cstdio>

#include "complex_value.h"
#include "input_text.h"
#include "quantity_text.h"
#include "si_prefix.h"

bool find_value_columns(const std::vector<std::string>& header, const std::vector<std::string>& names, long line,
                        std::vector<int>& column_of)
{
    column_of.assign(header.size(), -1);
    bool ok = true;
    for (std::size_t k = 0; k < header.size(); ++k) {
        for (std::size_t c = 0; c < names.size(); ++c) {
            if (trimmed(header[k]) != names[c])
                continue;
            for (std::size_t j = 0; j < k; ++j)
                if (column_of[j] == int(c)) {
                    std::fprintf(stderr, "Greska: redak %ld: stupac %s je naveden dvaput\n", line, names[c].c_str());
                    ok = false;
                }
            column_of[k] = int(c);
        }
    }
    return ok;
}

bool read_value_cell(const std::string& cell, char separator, Real& x, std::string& message)
{
    const std::string text = trimmed(cell);
    if ((separator == ';' && text.find('.') != std::string::npos) ||
        read_quantity(text, x) != quantity_reading::number) {
        message = "\"" + shown_in_message(cell) + "\" nije broj";
        return false;
    }
    return true;
}

bool amount_allowed(element_kind kind, Real x, std::string& message)
{
    if (kind == element_kind::resistor ? x < 0 : !(x > 0)) {
        message = kind == element_kind::resistor ? "mora biti najmanje 0" : "mora biti veci od 0";
        return false;
    }
    return true;
}

void set_impedance_part(complex_value& z, value_text& written, bool re, Real x, const std::string& text)
{
    (re ? z.re : z.im) = x;
    if (written.polar)
        written = {decimal_text(z.re, 10).text, decimal_text(z.im, 10).text, false};
    (re ? written.first : written.second) = text;
}

namespace {

// A rectangular value's text from its two parts' texts: "5 + 5i", "10 - 20i".
std::string rectangular_text(const std::string& re, const std::string& im)
{
    if (!im.empty() && im[0] == '-')
        return re + " - " + im.substr(1) + "i";
    return re + " + " + (!im.empty() && im[0] == '+' ? im.substr(1) : im) + "i";
}

// A number's text and its unit as a question shows them: "20" and " mH".
given_value with_unit(const std::string& name, const std::string& text, const char* unit)
{
    std::string number, letter;
    int power = 0;
    split_prefix(text, number, power, letter);
    return {name, number, " " + (power == -6 ? std::string("&#181;") : letter) + unit};
}

}  // namespace

given_value passive_given(element_kind kind, const std::string& name, const value_text& v)
{
    if (kind == element_kind::impedance && v.polar)
        return {name, v.first, " &#937; pod kutem " + v.second + "&#176;"};
    if (kind == element_kind::impedance)
        return {name, rectangular_text(v.first, v.second), " &#937;"};
    return with_unit(name, v.first,
                     kind == element_kind::resistor   ? "&#937;"
                     : kind == element_kind::inductor ? "H"
                                                      : "F");
}

given_value frequency_given(const std::string& text)
{
    return with_unit("f", text, "Hz");
}

void table_key_cells(const std::vector<std::string>& cells, const std::vector<int>& column_of, long line,
                     int decimals, const std::vector<Real>& value_of, network_key& k)
{
    k.label.clear();
    k.cells.clear();
    k.number_cell.clear();
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const bool value = column_of[c] >= 0;
        k.cells.push_back(value ? decimal_text(value_of[std::size_t(column_of[c])], decimals).text : cells[c]);
        k.number_cell.push_back(value);
        const std::string text = trimmed(cells[c]);
        if (!value && !text.empty())
            k.label += (k.label.empty() ? "" : ", ") + text;
    }
    if (k.label.empty())
        k.label = "redak " + std::to_string(line);
}

void draw_passive_value(const zadaci_options& o, element_kind kind, random_source& random,
                        std::vector<long long>& units, value_text& text, complex_value& Z, Real& amount)
{
    if (kind == element_kind::impedance) {
        const variant_grid& g = o.grid;
        const std::uint64_t re_count = static_cast<std::uint64_t>((g.re_high - g.re_low) / g.step) + 1;
        const std::uint64_t im_count = static_cast<std::uint64_t>((g.im_high - g.im_low) / g.step) + 1;
        units.push_back(g.re_low + static_cast<long long>(random_below(random, re_count)) * g.step);
        units.push_back(g.im_low + static_cast<long long>(random_below(random, im_count)) * g.step);
        text = {grid_text(units[units.size() - 2], g.decimals), grid_text(units.back(), g.decimals), false};
        read_quantity(text.first, Z.re);
        read_quantity(text.second, Z.im);
        return;
    }
    const prefixed_grid& p = kind == element_kind::resistor ? o.r : kind == element_kind::inductor ? o.l : o.c;
    const std::uint64_t count = static_cast<std::uint64_t>((p.high - p.low) / p.step) + 1;
    units.push_back(p.low + static_cast<long long>(random_below(random, count)) * p.step);
    text = {prefixed_text(units.back(), p), "", false};
    // The same reading as every other value's; a grid text is always a
    // number.
    read_quantity(text.first, amount);
}
