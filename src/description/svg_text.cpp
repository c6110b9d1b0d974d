#include "svg_text.h"

#include <algorithm>

#include "si_prefix.h"

namespace {

// A prefix stands before the unit: "20m" is 20 mH.
std::string number_with_unit(const std::string& text, const char* unit_name)
{
    std::string number, letter;
    int power = 0;
    split_prefix(text, number, power, letter);
    return number + " " + letter + unit_name;
}

}  // namespace

std::string passive_value_label(element_kind kind, const value_text& v)
{
    if (v.first.empty())
        return "";
    switch (kind) {
    case element_kind::impedance:
        if (v.polar)
            return v.first + " < " + v.second + " ohm";
        if (!v.second.empty() && v.second[0] == '-')
            return v.first + " - " + v.second.substr(1) + "i ohm";
        return v.first + " + " + (v.second[0] == '+' ? v.second.substr(1) : v.second) + "i ohm";
    case element_kind::resistor:
        return number_with_unit(v.first, "ohm");
    case element_kind::inductor:
        return number_with_unit(v.first, "H");
    case element_kind::capacitor:
        return number_with_unit(v.first, "F");
    }
    return "";
}

std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

int shown_length(const std::string& text)
{
    int count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

int text_units(int characters)
{
    return (characters * 72 + 99) / 100;
}

std::string svg_start(int width, int height, const std::string& title)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(width) + " " +
           std::to_string(height) + "\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" font-family=\"monospace\" font-size=\"12\">\n<title>" + escaped(title) +
           "</title>\n";
}

int box_units(const std::string& name, const std::string& label)
{
    return std::max(4, text_units(std::max(shown_length(name), shown_length(label))) + 1);
}
