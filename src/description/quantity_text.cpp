#include "quantity_text.h"

#include <cmath>
#include <cstdlib>

#include "si_prefix.h"

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

quantity_reading read_quantity(const std::string& text, Real& x)
{
    std::size_t at = 0;
    std::string number;  // the same decimal in C's form: sign, digits, point
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        number += text[at++];
    std::size_t digits = 0;
    for (; at < text.size() && is_digit(text[at]); ++at, ++digits)
        number += text[at];
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        number += '.';
        for (++at; at < text.size() && is_digit(text[at]); ++at, ++digits)
            number += text[at];
    }
    if (digits == 0)
        return quantity_reading::not_a_number;
    // The exponent, clamped far beyond any Real so that no digit count
    // overflows it: 1e999999999999 is simply out of range.
    long exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t after = at + 1;
        bool negative = false;
        if (after < text.size() && (text[after] == '+' || text[after] == '-'))
            negative = text[after++] == '-';
        std::size_t exponent_digits = 0;
        for (; after < text.size() && is_digit(text[after]); ++after, ++exponent_digits)
            if (exponent < 100000000)
                exponent = exponent * 10 + (text[after] - '0');
        if (exponent_digits == 0)
            return quantity_reading::not_a_number;
        if (negative)
            exponent = -exponent;
        at = after;
    }
    if (at < text.size()) {
        int power = 0;
        if (!prefix_power(text.substr(at), power)) {
            // A letter after a number is taken for a prefix it does not
            // know; anything else makes it no number.
            const unsigned char c = static_cast<unsigned char>(text[at]);
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
            return letter ? quantity_reading::unknown_prefix : quantity_reading::not_a_number;
        }
        exponent += power;
    }
    // strtof rounds the exact decimal once; the prefix only moves the
    // exponent, so nothing is rounded before it.
    number += 'e' + std::to_string(exponent);
    const float value = std::strtof(number.c_str(), nullptr);
    if (std::isinf(value))
        return quantity_reading::out_of_range;
    x = value;
    return quantity_reading::number;
}
