#include "si_prefix.h"

#include <cstring>

namespace {

struct si_prefix {
    const char* text;
    int power;
    const char* letter;  // as written back
};

const si_prefix prefixes[] = {
    {"p", -12, "p"}, {"n", -9, "n"}, {"u", -6, "u"}, {"\xC2\xB5", -6, "u"}, {"\xCE\xBC", -6, "u"},
    {"m", -3, "m"},  {"k", 3, "k"},  {"M", 6, "M"},
};

}  // namespace

bool prefix_power(const std::string& text, int& power)
{
    for (const si_prefix& p : prefixes) {
        if (text == p.text) {
            power = p.power;
            return true;
        }
    }
    return false;
}

void split_prefix(const std::string& text, std::string& number, int& power, std::string& letter)
{
    number = text;
    power = 0;
    letter.clear();
    // No prefix's text ends another's, so the first that ends text is the one.
    for (const si_prefix& p : prefixes) {
        const std::size_t n = std::strlen(p.text);
        if (number.size() > n && number.compare(number.size() - n, n, p.text) == 0) {
            number.erase(number.size() - n);
            power = p.power;
            letter = p.letter;
            return;
        }
    }
}

const char* prefix_letter(int power)
{
    for (const si_prefix& p : prefixes)
        if (p.power == power)
            return p.letter;
    return "";
}
