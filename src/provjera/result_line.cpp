// A result line as the student types it: the quantity's name, then one or
// two plain decimals.

#include <algorithm>
#include <cctype>
#include <vector>

#include "provjera.h"

bool read_written(const std::string& text, written_number& w)
{
    std::size_t at = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const bool negative = at == 1;
    const std::size_t first_digit = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        ++at;
    if (at == first_digit)
        return false;
    std::string digits = text.substr(first_digit, at - first_digit);
    int decimals = 0;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        const std::size_t point = ++at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            ++at;
        decimals = int(at - point);
        if (decimals < 1 || decimals > 10)
            return false;
        digits += text.substr(point, at - point);
    }
    if (at != text.size())
        return false;
    // Eighteen digits at a time fit in 64 bits.
    big_integer units;
    for (std::size_t from = 0; from < digits.size(); from += 18) {
        const std::size_t count = std::min<std::size_t>(18, digits.size() - from);
        std::int64_t chunk = 0, scale = 1;
        for (std::size_t k = from; k < from + count; ++k) {
            chunk = chunk * 10 + (digits[k] - '0');
            scale *= 10;
        }
        units = units * big(scale) + big(chunk);
    }
    w.units = negative ? -units : units;
    w.decimals = decimals;
    return true;
}

std::vector<std::string> result_words(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : line + " ") {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

bool read_result_values(const std::vector<std::string>& words, const std::string& name, int count,
                        student_result& r, std::string& reason)
{
    if (int(words.size()) != 1 + count) {
        reason = name + (count == 2 ? " ima dva broja" : " ima jedan broj");
        return false;
    }
    r.given = true;
    for (int n = 0; n < count; ++n) {
        if (!read_written(words[1 + n], r.part[n])) {
            reason = "\"" + words[1 + n] + "\" nije broj (npr. 9.62 ili -7,58, najvise 10 decimala)";
            return false;
        }
    }
    return true;
}

bool read_network_result_line(const std::string& line, network_work& work, std::string& reason)
{
    const std::vector<std::string> words = result_words(line);
    for (std::size_t k = 0; !words.empty() && k < work.checks.size(); ++k) {
        if (work.checks[k].name != words[0])
            continue;
        student_result r;
        if (!read_result_values(words, work.checks[k].name, part_count(work.checks[k].parts), r, reason))
            return false;
        // Given again, the later value stands: a correction.
        work.result[k] = r;
        return true;
    }
    reason = "nepoznato ime u ovoj mrezi (npr. Zekv, I, I1, I1_ef, I1_pol, cos_fi)";
    return false;
}

bool read_result_line(const std::string& line, student_work& work, std::string& reason)
{
    const std::vector<std::string> words = result_words(line);
    const int k = words.empty() ? -1 : checked_index(words[0].c_str());
    if (k < 0) {
        reason = "nepoznato ime (npr. Z23, I1, I1_ef, I1_pol, cos_fi)";
        return false;
    }
    const checked_quantity& q = checked_quantities[k];
    student_result r;
    if (!read_result_values(words, q.name, part_count(q.kind), r, reason))
        return false;
    // Given again, the later value stands: a correction.
    work.result[k] = r;
    return true;
}
