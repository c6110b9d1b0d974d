/*
 * Splits a description's text into numbered "key: value" lines and supplies the small readers both
 * description forms build on: words with their columns, a value's one or two numbers, element
 * keys, node numbers and the single "f:" line. Columns are counted from 1 throughout, so that a
 * description_error can put its caret under the right place. Each reader returns false and fills a
 * message or an error instead of throwing.
 */
#include "key_lines.h"

#include <cctype>

#include "input_text.h"
#include "quantity_text.h"

bool split_key_lines(const std::string& content, std::vector<key_line>& lines, description_error& error)
{
    // number counts every line of content, blank and comment lines included, so a message names
    // the line as an editor numbers it.
    int number = 0;
    for (std::size_t at = 0; at < content.size();) {
        std::size_t end = content.find('\n', at);
        if (end == std::string::npos)
            end = content.size();
        std::string text = content.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (number == 1 && text.compare(0, 3, "\xEF\xBB\xBF") == 0)
            text.erase(0, 3);  // a byte order mark, as editors on Windows write
        // Everything from '#' on is a comment, so neither a key nor a value can hold '#'.
        const std::string kept = text.substr(0, text.find('#'));
        if (trimmed(kept).empty())
            continue;
        const std::size_t colon = kept.find(':');
        if (colon == std::string::npos) {
            error = {"ocekujem 'kljuc: vrijednost', npr. 'R1: 10'", number, 0, text};
            return false;
        }
        // value_column is counted from 1 and lies past the spaces and tabs after the colon: for
        // "R1: 10" the colon is at index 2, value_start becomes 4, and the column kept is 5, the
        // '1'.
        std::size_t value_start = colon + 1;
        while (value_start < kept.size() && (kept[value_start] == ' ' || kept[value_start] == '\t'))
            ++value_start;
        lines.push_back({number, text, trimmed(kept.substr(0, colon)), trimmed(kept.substr(value_start)),
                         value_start + 1});
    }
    return true;
}

std::vector<placed_word> placed_words(const std::string& text, std::size_t first_column)
{
    std::vector<placed_word> w;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        // Columns follow first_column: text "  R1  10" with first_column 5 gives "R1" at column 7
        // and "10" at column 11.
        const std::size_t start = at;
        while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        if (at > start)
            w.push_back({text.substr(start, at - start), first_column + start});
    }
    return w;
}

std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> w;
    for (const placed_word& p : placed_words(text))
        w.push_back(p.text);
    return w;
}

bool split_pair(const std::string& text, value_text& written, int& count)
{
    const std::size_t angle = text.find('<');
    if (angle != std::string::npos) {
        written.first = trimmed(text.substr(0, angle));
        written.second = trimmed(text.substr(angle + 1));
        written.polar = true;
        count = 2;
        // With '<' the count is always 2: "10 < 30" gives "10" and "30", while "10 5 < 30" fails
        // because its left side has two words.
        return words(written.first).size() == 1 && words(written.second).size() == 1;
    }
    // Without '<' the words are only counted, never refused: "5 -3" gives 2 and an empty text
    // gives 0, and each caller decides which counts it takes.
    const std::vector<std::string> w = words(text);
    count = int(w.size());
    written.polar = false;
    written.first = w.empty() ? "" : w[0];
    written.second = w.size() > 1 ? w[1] : "";
    return true;
}

bool read_one(const std::string& text, Real& x, std::string& message)
{
    switch (read_quantity(text, x)) {
    case quantity_reading::number:
        return true;
    case quantity_reading::not_a_number:
        message = "\"" + shown_in_message(text) + "\" nije broj (npr. 10, 4,7 ili 20m)";
        return false;
    case quantity_reading::unknown_prefix:
        message = "\"" + shown_in_message(text) + "\" ima nepoznat predmetak (poznati su p n u m k M)";
        return false;
    case quantity_reading::out_of_range:
        message = "\"" + shown_in_message(text) + "\" je izvan opsega broja";
        return false;
    }
    return false;
}

bool element_key(const std::string& key, const std::string& letters, int& kind, int& number)
{
    if (key.size() < 2 || key.size() > 3)
        return false;
    const std::size_t k = letters.find(key[0]);
    // A '0' right after the letter is refused, which rules out both "R0" and "R05"; "R10" gives
    // number 10 and, with letters "ZRLC", kind 1.
    if (k == std::string::npos || key[1] == '0')
        return false;
    for (std::size_t i = 1; i < key.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(key[i])))
            return false;
    kind = int(k);
    // Every character after the letter is a digit by now, so stoi cannot fail here.
    number = std::stoi(key.substr(1));
    return true;
}

bool read_node_number(const std::string& text, int& node)
{
    // "0" and "42" pass; "07" and "100" fail.
    if (text.empty() || text.size() > 2 || (text.size() == 2 && text[0] == '0'))
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    node = std::stoi(text);
    return true;
}

bool read_f_line(const key_line& l, int& f_line, Real& f, bool& has_f, std::string& f_text,
                 description_error& error)
{
    // Line numbers start at 1, so a nonzero f_line marks an earlier "f:" line; the repeat is
    // refused as a whole line, column 0.
    if (f_line) {
        error = {"f je vec zadan u retku " + std::to_string(f_line), l.number, 0, l.text};
        return false;
    }
    std::string message;
    // A value that does not read puts the caret at the value's column.
    if (!read_frequency(l.value, f, message)) {
        error = {message, l.number, l.value_column, l.text};
        return false;
    }
    has_f = true;
    f_text = l.value;
    f_line = l.number;
    return true;
}
