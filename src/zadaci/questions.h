#pragma once
// What a quiz question and a printed sheet show of one network: its name,
// its values, and each asked quantity with its blanks.

#include <string>
#include <vector>

#include "network_row.h"
#include "zadaci_options.h"

// Whether text ends with end: a quantity's name with "_kut", "_ef".
bool ends_with(const std::string& text, const char* end);

// The text of cell k without the white space around it, its decimal comma
// (a spreadsheet's) turned into a point when k holds an entry.
std::string cell_text(const network_row& row, const table_columns& columns, std::size_t k);

// Whether cell k holds one of the ten entries.
bool is_entry_cell(const table_columns& columns, std::size_t k);

// The row's own text cells (an id, a name, a class) joined by ", ", or
// "redak N" when it has none.
std::string row_label(const network_row& row, const table_columns& columns);

// Impedance z (0 for Z1 to 4 for Z5) as typed: "5 + 5i", "10 - 20i".
std::string impedance_text(const network_row& row, const table_columns& columns, int z);

// How an asked quantity reads around its blanks: "Zekv = ", then the first
// blank; between: " + " (a complex value, closed by "i") or the unit and
// " pod kutem " (a polar form, closed by " stupnjeva"); the unit as an HTML
// character reference where it needs one ("&#937;"), or empty.
struct question_text {
    std::string label;
    std::string between;
    std::string after;
};
question_text question_for(const asked_quantity& q, const std::vector<std::string>& names);

// What the rounding asks for, in words: "cijeli broj", "1 decimalu",
// "2 decimale", "5 decimala".
std::string rounding_words(int decimals);
