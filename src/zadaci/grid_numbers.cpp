#include "grid_numbers.h"

#include "si_prefix.h"

std::string grid_text(long long units, int decimals)
{
    std::string digits = std::to_string(units < 0 ? -units : units);
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    std::string text = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    std::string fraction = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += "." + fraction;
    return (units < 0 ? "-" : "") + text;
}

bool read_grid_number(const std::string& text, grid_number& n)
{
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    long long units = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        if (point && ++decimals > 6)
            return false;
        if (++digits > 13)
            return false;
        units = units * 10 + (c - '0');
    }
    if (digits == 0 || (point && decimals == 0))
        return false;
    long long scale = 1;
    for (int k = 0; k < decimals; ++k)
        scale *= 10;
    if (units > 1000000 * scale)
        return false;
    n.units = negative ? -units : units;
    n.decimals = decimals;
    return true;
}

long long scaled(const grid_number& n, int decimals)
{
    long long units = n.units;
    for (int k = n.decimals; k < decimals; ++k)
        units *= 10;
    return units;
}

bool read_range(const std::string& text, grid_number& low, grid_number& high)
{
    const std::size_t colon = text.find(':');
    return colon != std::string::npos && read_grid_number(text.substr(0, colon), low) &&
           read_grid_number(text.substr(colon + 1), high);
}

bool read_prefixed_number(const std::string& text, long long& units, int& exponent, int& prefix_power)
{
    std::string number, letter;
    split_prefix(text, number, prefix_power, letter);
    for (char& c : number)
        if (c == ',')
            c = '.';
    grid_number g;
    if (!read_grid_number(number, g))
        return false;
    units = g.units;
    exponent = prefix_power - g.decimals;
    return true;
}

bool read_prefixed_grid(const std::string& range, const std::string& step, prefixed_grid& g)
{
    const std::size_t colon = range.find(':');
    long long units[3] = {0, 0, 0};
    int exponents[3] = {0, 0, 0}, powers[3] = {0, 0, 0};
    if (colon == std::string::npos ||
        !read_prefixed_number(range.substr(0, colon), units[0], exponents[0], powers[0]) ||
        !read_prefixed_number(range.substr(colon + 1), units[1], exponents[1], powers[1]) ||
        !read_prefixed_number(step, units[2], exponents[2], powers[2]))
        return false;
    int exponent = exponents[0];
    for (int e : exponents)
        exponent = e < exponent ? e : exponent;
    for (int k = 0; k < 3; ++k)
        for (int e = exponents[k]; e > exponent; --e) {
            if (units[k] > 100000000000000LL || units[k] < -100000000000000LL)
                return false;  // beyond what a grid of long long keeps exactly
            units[k] *= 10;
        }
    g = {units[0], units[1], units[2], exponent, powers[0]};
    return true;
}

std::string prefixed_text(long long units, const prefixed_grid& g)
{
    return grid_text(units, g.prefix_power - g.exponent) + prefix_letter(g.prefix_power);
}
